// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmklavier.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "frmhuvud.h"
#include "placement.h"
#include "spokenline.h"

namespace {

const QColor KeyWhite(255, 255, 255);
const QColor KeyBlack(0, 0, 0);
const QColor KeyRed(255, 0, 0);

QColor mixed(const QColor& from, const QColor& to, double amount) {
    auto channel = [amount](int a, int b) { return int(a + (b - a) * amount); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The height the opening ends at.
double openedHeight() {
    SizeStep step{0, false};
    while (!step.done)
        step = keyboardOpeningStep(step.size);
    return step.size;
}

}  // namespace

PianoKey::PianoKey(QWidget* parent, const QRect& place, bool black)
    : QPushButton(parent), m_black(black), m_backColor(black ? KeyBlack : KeyWhite) {
    setGeometry(place);
    // The keys answer the mouse only: a focused key would answer Space.
    setFocusPolicy(Qt::NoFocus);
}

void PianoKey::setBackColor(const QColor& color) {
    m_backColor = color;
    update();
}

void PianoKey::setCursorFrame(bool shown) {
    m_cursor = shown;
    update();
}

void PianoKey::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    // Every button's press stays on the key: beneath it lies the window's grab surface.
    event->accept();
}

void PianoKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, -2, -0.5, -0.5);
    QPainterPath body;
    body.addRoundedRect(r, 2.5, 2.5);  // the top corners lie hidden above the key
    const QColor base = isDown() ? mixed(m_backColor, KeyBlack, 0.12) : m_backColor;

    if (!m_black) {
        // Ivory: the colour itself, shaded slightly towards the front edge.
        QLinearGradient face(0, 0, 0, height());
        face.setColorAt(0, mixed(base, KeyBlack, 0.10));
        face.setColorAt(0.06, base);
        face.setColorAt(0.90, base);
        face.setColorAt(1, mixed(base, KeyBlack, 0.16));
        painter.fillPath(body, face);
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        painter.drawPath(body);
        drawCursor(painter);
        return;
    }

    // Ebony: a dark body with a lighter top face and a sloped front lip.
    painter.fillPath(body, base);
    const QColor light = mixed(base, KeyWhite, 0.28);
    const double lip = isDown() ? 4 : 7;
    QLinearGradient face(0, 0, 0, height() - lip);
    face.setColorAt(0, mixed(base, KeyWhite, 0.06));
    face.setColorAt(1, mixed(base, KeyWhite, 0.20));
    painter.fillRect(QRectF(2.5, 0, width() - 5, height() - lip - 1), face);
    QLinearGradient front(0, height() - lip - 1, 0, height());
    front.setColorAt(0, light);
    front.setColorAt(1, mixed(base, KeyWhite, 0.10));
    QPainterPath lipPath;
    lipPath.addRoundedRect(QRectF(1.5, height() - lip - 1, width() - 3, lip - 0.5), 1.5, 1.5);
    painter.fillPath(lipPath, front);
    painter.setPen(QPen(mixed(base, KeyBlack, 0.5), 1));
    painter.drawPath(body);
    drawCursor(painter);
}

void PianoKey::drawCursor(QPainter& painter) const {
    if (!m_cursor)
        return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 2, 2);
}

FrmKlavier::FrmKlavier(FrmHuvud& main, MsClock clock)
    : CompanionFrame(DesignedSize, KeyBlack), m_main(main), m_clock(std::move(clock)) {
    setAccessibleName(tr("Klaviatur"));
    QWidget* w = client();
    for (int i = 0; i < WhiteKeyCount; ++i) {
        vit[i] = new PianoKey(w, whiteKeyRect(i), false);
        connectKey(vit[i], whiteKeyPitch(i));
    }
    // Created after the white keys, so they lie above them.
    for (int j = 0; j < BlackKeyCount; ++j) {
        svart[j] = new PianoKey(w, blackKeyRect(j), true);
        connectKey(svart[j], BlackKeys[j].code);
    }
    // The black margin round the keys is the grab surface; the keys take their own clicks.
    dragBy(w);

    TimerFelBlinkV = newTimer(100);
    TimerFelBlinkS = newTimer(100);
    connect(TimerFelBlinkV, &QTimer::timeout, this, &FrmKlavier::TimerFelBlinkV_Timer);
    connect(TimerFelBlinkS, &QTimer::timeout, this, &FrmKlavier::TimerFelBlinkS_Timer);

    // Hung directly below the main window, centred on it, as far as the
    // screen's free area allows, and grown open from nothing. Where the
    // screen is too short for both, the main window goes up with it rather
    // than be covered.
    const BelowPlace place =
        placeBelow(QRectF(m_main.Left(), m_main.Top(), m_main.Width(), m_main.Height()),
                   QSizeF(Width(), openedHeight()), availableTwips(m_main));
    if (place.mainTop != m_main.Top())
        m_main.setTop(place.mainTop);
    setLeft(place.left);
    setTop(place.top);
    setHeight(0);
    setOpenPlace(pixelsOf(QRectF(place.left, place.top, Width(), openedHeight())));
    startOpening();
}

void FrmKlavier::connectKey(PianoKey* key, PitchCode pitch) {
    key->setAccessibleName(spokenPitchName(pitch));
    connect(key, &QPushButton::pressed, this, [this, pitch] { emit keyPushed(pitch); });
    connect(key, &QPushButton::released, this, [this, pitch] { emit keyReleased(pitch); });
    connect(key, &QPushButton::clicked, this, [this, pitch] { answer(pitch); });
}

void FrmKlavier::answer(PitchCode key) {
    m_main.round().answer(key, [this](const Verdict& verdict) {
        if (!verdict.correct)
            ShowCorrectKey(verdict.right);
    });
}

PianoKey* FrmKlavier::keyOf(PitchCode pitch) const {
    const auto ref = keyOfPitch(pitch);
    if (!ref)
        return nullptr;
    return ref->black ? svart[ref->index] : vit[ref->index];
}

void FrmKlavier::moveCursor(CursorMove move) {
    keyOf(m_cursorPitch)->setCursorFrame(false);
    m_cursorPitch = pianoCursorAfter(m_cursorPitch, move);
    showCursor();
}

void FrmKlavier::answerAtCursor() {
    PianoKey* key = keyOf(m_cursorPitch);
    // An answer at a key the learner has not seen chosen would be a guess.
    if (!key->hasCursorFrame()) {
        showCursor();
        return;
    }
    key->click();
}

// Every step is spoken with the key's name, an edge reached as well.
void FrmKlavier::showCursor() {
    PianoKey* key = keyOf(m_cursorPitch);
    key->setCursorFrame(true);
    speak(key->accessibleName());
}

void FrmKlavier::setKeyHeld(PitchCode key, bool held) {
    if (PianoKey* shown = keyOf(key))
        shown->setDown(held);
}

void FrmKlavier::ShowCorrectKey(PitchCode x) {
    TimerFelBlinkV->stop();
    TimerFelBlinkS->stop();
    BlinkStart = m_clock();
    // Ends a blink that may still be running on either key.
    vit[BlinkWhiteKey]->setBackColor(KeyWhite);
    svart[BlinkBlackKey]->setBackColor(KeyBlack);
    const auto key = keyOfPitch(x);
    if (!key)
        return;
    if (key->black) {
        BlinkBlackKey = qint16(key->index);
        TimerFelBlinkS->start();
    } else {
        BlinkWhiteKey = qint16(key->index);
        TimerFelBlinkV->start();
    }
}

void FrmKlavier::TimerFelBlinkV_Timer() {
    blinkStep(vit[BlinkWhiteKey], KeyWhite, TimerFelBlinkV);
}

void FrmKlavier::TimerFelBlinkS_Timer() {
    blinkStep(svart[BlinkBlackKey], KeyBlack, TimerFelBlinkS);
}

void FrmKlavier::blinkStep(PianoKey* key, const QColor& normal, QTimer* timer) {
    key->setBackColor(key->backColor() == normal ? KeyRed : normal);
    if (m_clock() - BlinkStart > 1000) {
        key->setBackColor(normal);
        timer->stop();
    }
}

PianoKey* FrmKlavier::blinkingKey() const {
    if (TimerFelBlinkV->isActive())
        return vit[BlinkWhiteKey];
    if (TimerFelBlinkS->isActive())
        return svart[BlinkBlackKey];
    return nullptr;
}

bool FrmKlavier::growStep() {
    const SizeStep step = keyboardOpeningStep(Height());
    setHeight(step.size);
    return step.done;
}

bool FrmKlavier::shrinkStep() {
    const SizeStep step = foldShutStep(Height());
    setHeight(step.size);
    return step.done;
}
