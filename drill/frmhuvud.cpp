// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmhuvud.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "accessiblerole.h"
#include "arrangement.h"
#include "assets.h"
#include "checkbox.h"
#include "levelmeter.h"
#include "messagebox.h"
#include "shapes.h"
#include "staff.h"
#include "staffview.h"
#include "textbox.h"
#include "windowkeys.h"

namespace {

// Makes a label that shows an asset at a fixed point. The label is sized to the pixmap's
// device-independent size, so a pixmap with a device pixel ratio of 2 and 64×64 pixels takes 32×32
// of the designed layout.
QLabel* picture(QWidget* parent, const char* name, const QString& asset, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    const QPixmap pixmap = assetPixmap(asset);
    label->setPixmap(pixmap);
    label->setGeometry(QRect(at, pixmap.deviceIndependentSize().toSize()));
    return label;
}

// In the top strip between the menu button and the title picture.
constexpr QRect MicrophoneLevelPlace{100, 10, 120, 5};

}  // namespace

// m_round is built from m_options, so m_options must come first among the members, as the header
// declares them. The controls are built before the menu, and the connections are made after both
// exist, because they need m_microphoneLevel and m_menu.
FrmHuvud::FrmHuvud(RandomSource random, MsClock clock)
    : KWindow(DesignedSize), m_round(m_options, std::move(random), std::move(clock)) {
    setWindowTitle(QStringLiteral("Klangvik"));
    setWindowIcon(programIcon());
    setAccessibleName(tr("Klangvik"));
    buildControls();
    m_menu = new MainMenu(m_options, this);

    connect(m_menu, &MainMenu::restartChosen, this, &FrmHuvud::NewExercise);
    connect(&m_round, &Round::finished, this, &FrmHuvud::showResult);
    connect(&m_options, &Options::instrumentChosen, this, &FrmHuvud::arrangeForInstrument);
    // A clef, a sign or a key chosen draws a new exercise for it.
    for (auto chosen : {&Options::clefChosen, &Options::signsChanged, &Options::keyChosen})
        connect(&m_options, chosen, this, [this] {
            // The boxes are set from the options as they now stand before the new exercise is
            // started from them.
            showBands();
            NewExercise();
        });
    connect(&m_options, &Options::neckRotatedChanged, this, &FrmHuvud::showNeck);
    // The meter is the connection's context, so the lambda goes with it. The level is reset to 0
    // so that an old reading does not show when the bar reappears.
    connect(&m_options, &Options::microphoneWantedChanged, m_microphoneLevel, [this](bool wanted) {
        m_microphoneLevel->setLevel(0);
        m_microphoneLevel->setVisible(wanted);
    });
    connect(&m_options, &Options::bandsChanged, this, &FrmHuvud::showBands);
    // The menu, the message boxes and hiding each pause and resume under their own ReadingPause
    // reason.
    connect(m_menu, &MainMenu::openChanged, this, [this](bool open) {
        open ? m_round.pauseReading(ReadingPause::Menu) : m_round.resumeReading(ReadingPause::Menu);
    });
    watchMessageBoxes(this, [this](bool open) {
        open ? m_round.pauseReading(ReadingPause::Box) : m_round.resumeReading(ReadingPause::Box);
    });
}

// In the order they stack, lowest first.
void FrmHuvud::buildControls() {
    // A control made later lies above the ones made before it, so the order of the steps below is
    // the stacking order.
    QWidget* w = client();
    picMenu = picture(w, "picMenu", QStringLiteral("menu.png"), {4, 4});
    QLabel* picTitle = picture(w, "picTitle", QStringLiteral("title.png"), {310, 1});
    picTitle->setToolTip(TitleText);
    dragBy(picTitle);
    picHelp = picture(w, "picHelp", QStringLiteral("help.png"), {417, 4});
    // These labels act as buttons through eventFilter, which acts on a left-button release.
    for (QLabel* button : {picMenu, picHelp}) {
        button->installEventFilter(this);
        setAccessibleRole(button, QAccessible::Button);
    }
    picMenu->setAccessibleName(tr("Meny"));
    picHelp->setAccessibleName(tr("Om Klangvik"));
    m_microphoneLevel = new LevelMeter(w);
    m_microphoneLevel->setObjectName(QStringLiteral("MicrophoneLevel"));
    m_microphoneLevel->setGeometry(MicrophoneLevelPlace);
    m_microphoneLevel->setAccessibleName(tr("Mikrofonnivå"));
    m_microphoneLevel->hide();

    // The boxes are 16 pixels apart from y 40, so box 5 sits at y 120. Each starts checked until
    // showBands sets it from the options.
    for (int k = 0; k < BandCount; ++k) {
        Check[k] = new CheckBox(w);
        Check[k]->setObjectName(QStringLiteral("Check%1").arg(k));
        Check[k]->setGeometry(24, 40 + 16 * k, 13, 13);
        Check[k]->setChecked(true);
        // Reached with Tab; a click leaves the focus where typing goes.
        Check[k]->setFocusPolicy(Qt::TabFocus);
        Check[k]->setAccessibleName(bandName(k));
        // showBands blocks this signal while it mirrors the options, so the options are written
        // back only on a user's toggle.
        connect(Check[k], &QCheckBox::toggled, this,
                [this, k](bool checked) { m_options.setBandChecked(k, checked); });
    }
    m_staff = new StaffView(m_round, m_options, w);

    // The note-name box and its caption stay hidden until arrangeForInstrument shows them for an
    // arrangement that has the box.
    txtNotnamn = new TextBox(w);
    txtNotnamn->setObjectName(QStringLiteral("txtNotnamn"));
    txtNotnamn->setGeometry(52, 168, 65, 33);
    txtNotnamn->hide();
    setAccessibleRole(txtNotnamn, QAccessible::EditableText);
    txtNotnamn->setAccessibleName(tr("Notnamn"));
    lblSvar = new QLabel(w);
    lblSvar->setObjectName(QStringLiteral("lblSvar"));
    lblSvar->move(132, 172);
    lblSvar->setAttribute(Qt::WA_TranslucentBackground);
    lblSvar->hide();
    // Filtered for its Show event, which sizes the caption deferred by setAnswerCaption.
    lblSvar->installEventFilter(this);

    // The turned copy gets the source's device pixel ratio set on it, so both pictures draw at one
    // size on the same 380×100 place.
    const QPixmap neck = assetPixmap(QStringLiteral("gitarr.png"));
    QPixmap turnedNeck = neck.transformed(QTransform().rotate(180));
    turnedNeck.setDevicePixelRatio(neck.devicePixelRatio());
    // Both pictures share one geometry; showNeck shows at most one. Mouse tracking delivers moves
    // without a button held.
    for (int k = 0; k < 2; ++k) {
        picGitarr[k] = new QLabel(w);
        picGitarr[k]->setObjectName(QStringLiteral("picGitarr%1").arg(k));
        picGitarr[k]->setPixmap(k == 0 ? neck : turnedNeck);
        picGitarr[k]->setGeometry(28, 148, 380, 100);
        picGitarr[k]->setAccessibleName(tr("Gitarrhals"));
        picGitarr[k]->hide();
        // The neck's pictures tell their mouse to whoever answers on them.
        picGitarr[k]->setMouseTracking(true);
        picGitarr[k]->installEventFilter(this);
    }

    // Made last, so it lies above every other control across the whole 440×254 client.
    auto* Shape1 = new RectShape(w, QColor(0, 0, 128), false);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, 440, 254);
}

void FrmHuvud::showMicrophoneLevel(double level) {
    m_microphoneLevel->setLevel(level);
}

// The blocker lasts for one pass of the loop and keeps the toggled handler from calling
// setBandChecked while the boxes mirror the options.
void FrmHuvud::showBands() {
    for (int k = 0; k < BandCount; ++k) {
        const QSignalBlocker quiet(Check[k]);
        Check[k]->setChecked(m_options.bandChecked(k));
        Check[k]->setVisible(m_options.bandShown(k));
    }
}

// The focus leaves the box before it is hidden. NewExercise runs before the box is shown, so the
// box is cleared and the caption is set first; showing lblSvar then sizes that caption through its
// Show event.
void FrmHuvud::arrangeForInstrument() {
    const Arrangement shown = arrangementFor(m_options.instrument(), m_options.neckRotated());
    showBands();
    showNeck();
    if (!shown.noteNameBox) {
        // The keys stay with the window, not with the next band box in line.
        if (txtNotnamn->hasFocus())
            setFocus();
        txtNotnamn->hide();
        lblSvar->hide();
    }
    NewExercise();
    if (shown.noteNameBox) {
        lblSvar->show();
        txtNotnamn->show();
        // Typed letters reach the box at once, even when the command came
        // from outside the main window.
        activateWindow();
        txtNotnamn->setFocus();
    }
}

void FrmHuvud::popUpMenu() {
    m_menu->popUp(QCursor::pos());
}

// Opens at the button's bottom-left corner in global coordinates, just below the button.
void FrmHuvud::popUpMenuAtButton() {
    m_menu->popUpWithFirstEntryActive(picMenu->mapToGlobal(picMenu->rect().bottomLeft()));
}

void FrmHuvud::takeKeyboardFocus() {
    activateWindow();
    if (txtNotnamn->isVisible())
        txtNotnamn->setFocus();
    else
        setFocus();
}

// Only keys that windowKeyOf maps to None go on to KWindow; the others are taken here.
void FrmHuvud::keyPressEvent(QKeyEvent* event) {
    switch (windowKeyOf(*event)) {
        case WindowKey::Menu:
            popUpMenuAtButton();
            break;
        case WindowKey::About:
            m_menu->triggerAbout();
            break;
        case WindowKey::NextWindow:
            emit nextWindowRequested();
            break;
        case WindowKey::Escape:
            takeKeyboardFocus();
            break;
        case WindowKey::None:
            KWindow::keyPressEvent(event);
    }
}

void FrmHuvud::showTypedAnswer(const QString& shown, const QString& caption) {
    txtNotnamn->setText(shown);
    setAnswerCaption(caption);
}

QWidget* FrmHuvud::noteNameBox() const {
    return txtNotnamn;
}

void FrmHuvud::NewExercise() {
    // The key is drawn with the exercise's own random source before the round starts, so one
    // seeded source fixes both the key and the notes.
    m_options.drawKey(m_round.exercise().random());
    m_round.start();
    setAnswerCaption(tr("Tryck på den bokstav som motsvarar rätt ton"));
    txtNotnamn->clear();
}

void FrmHuvud::showResult(int errorCount) {
    // The next exercise follows the result box.
    showMessageBox(this, tr("Resultat"), resultText(errorCount), MessageIcon::None);
    NewExercise();
}

// Measuring text costs the setting up of the fonts, which the first window
// does not need: a hidden caption is sized when it is shown.
void FrmHuvud::setAnswerCaption(const QString& caption) {
    // isHidden tests whether the label itself is hidden, so a label hidden only with its parent is
    // still measured. The screen reader hears the new caption in either case.
    lblSvar->setText(caption);
    if (!lblSvar->isHidden())
        sizeAnswerCaption();
    announceNameChange(lblSvar);
}

// Sized to its text on one line; a caption longer than the room to the
// window's right edge (a translation) wraps within it.
void FrmHuvud::sizeAnswerCaption() {
    // Wrapping is turned off first so that adjustSize measures one line. With the client 440 wide
    // and the label at x 132, room is 440 − 132 − 4 = 304; a wider text wraps to 304 and takes the
    // height heightForWidth gives for it.
    lblSvar->setWordWrap(false);
    lblSvar->adjustSize();
    const int room = client()->width() - lblSvar->x() - 4;
    if (lblSvar->width() > room) {
        lblSvar->setWordWrap(true);
        lblSvar->resize(room, lblSvar->heightForWidth(room));
    }
}

// A band box by the range of its notes, highest first: "E6–G5".
QString FrmHuvud::bandName(int band) {
    // Band 0 runs from step 0 to step 5; the two names are joined by an en dash.
    return spokenPitchName(WrittenNote{Bands[band].firstStep}) + QChar(0x2013) +
           spokenPitchName(WrittenNote{Bands[band].lastStep});
}

// Picture 0 is the turned neck, shown while "&Rotera gitarr" is checked.
void FrmHuvud::showNeck() {
    // Only the picture whose index equals neckPicture is visible, so a value other than 0 or 1
    // hides both.
    const Arrangement shown = arrangementFor(m_options.instrument(), m_options.neckRotated());
    for (int k = 0; k < 2; ++k)
        picGitarr[k]->setVisible(k == shown.neckPicture);
}

void FrmHuvud::setAway(bool away) {
    away ? m_round.pauseReading(ReadingPause::Hidden) : m_round.resumeReading(ReadingPause::Hidden);
}

void FrmHuvud::showNeckCursor(int picture, bool overString) {
    picGitarr[picture]->setCursor(overString ? Qt::CrossCursor : Qt::ArrowCursor);
}

QWidget* FrmHuvud::neckPicture(int picture) const {
    return picGitarr[picture];
}

// The close is always refused. Only a spontaneous close, one from the window system, becomes the
// exit command, and a close called from code does nothing.
void FrmHuvud::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (event->spontaneous())
        m_menu->triggerExit();
}

bool FrmHuvud::eventFilter(QObject* watched, QEvent* event) {
    // Positions are in the watched picture's own pixels. Events other than the mouse's are not
    // taken.
    for (int picture = 0; picture < 2; ++picture) {
        if (watched != picGitarr[picture])
            continue;
        switch (event->type()) {
            case QEvent::MouseMove:
                emit neckMouseMoved(picture, static_cast<QMouseEvent*>(event)->position());
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // Taken here, so that the release comes back to the neck and the
                // press never reaches the window beneath.
                return true;
            case QEvent::MouseButtonRelease:
                emit neckMouseReleased(picture, static_cast<QMouseEvent*>(event)->position());
                return true;
            default:
                return false;
        }
    }
    // This falls through to the base filter, so the Show event still reaches the label.
    if (watched == lblSvar && event->type() == QEvent::Show)
        sizeAnswerCaption();
    // A release acts only with the left button and inside the button, so pressing and moving off
    // cancels it. Every release over the buttons is taken, whether it acts or not.
    if ((watched == picMenu || watched == picHelp) && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint())) {
            if (watched == picMenu)
                popUpMenu();
            else
                m_menu->triggerAbout();
        }
        return true;
    }
    return KWindow::eventFilter(watched, event);
}
