// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmhelp.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "accessiblerole.h"
#include "assets.h"
#include "fonts.h"
#include "motion.h"
#include "steps.h"
#include "version.h"

namespace {

const QColor TextColor(187, 221, 255);
const QColor DividerColor(0, 0, 128);
const int LineY = 124;

// The credits as designed, every line break CR LF; the heading goes in front.
QString credits() {
    const QString lineBreak = QStringLiteral("\r\n");
    return lineBreak + lineBreak + FrmHelp::tr("Programmering - Klangvik-teamet") + lineBreak +
           FrmHelp::tr("Idé - Klangvik-teamet") + lineBreak +
           FrmHelp::tr("Design - Klangvik-teamet") + lineBreak + lineBreak + lineBreak + lineBreak +
           FrmHelp::tr("© 2026 Klangvik-teamet") + lineBreak;
}

// The typed text as one line to be read: its lines joined, the empty ones left out.
QString spokenText(const QString& text) {
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join(QStringLiteral(". "));
}

QLabel* caption(QWidget* parent, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("MS Serif"));
    font.setPointSizeF(6.75);
    label->setFont(font);
    // Left of the OK picture, which stands at x = 232.
    fitFontToRoom(label, text, QSize(232 - 4 - at.x(), 12));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, TextColor);
    label->setPalette(pal);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(at);
    label->adjustSize();
    return label;
}

}  // namespace

FrmHelp::FrmHelp(qint16& lineAngle)
    : KWindow(DesignedSize, Background),
      LineAngle(lineAngle),
      m_opening(
          20, [this] { return stepOpening(); }, [this] { m_typing.start(); }),
      m_typing(
          50, [this] { return typeOne(); }, [this] { m_line.start(); }),
      // The line pulses until the window closes.
      m_line(50,
             [this] {
                 pulseLine();
                 return false;
             }),
      m_closing(
          20, [this] { return stepClosing(); }, [this] { close(); }) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Read as a dialog: a screen reader reads its text when it opens.
    setAccessibleRole(this, QAccessible::Dialog);
    setWindowIcon(trayIcon());
    const QString heading = tr("Om Klangvik %1").arg(versionText());
    setWindowTitle(heading);
    setAccessibleName(tr("Om Klangvik"));
    Text1 = heading + credits();

    QWidget* w = client();
    Label1 = new QLabel(w);
    Label1->setGeometry(4, 24, 317, 117);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    QFont font = designedFont();
    font.setBold(true);
    Label1->setFont(font);
    fitFontToRoom(Label1, Text1, Label1->size());
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, TextColor);
    Label1->setPalette(pal);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    // A screen reader reads the whole text at once; the typing only draws it.
    Label1->setAccessibleName(spokenText(Text1));

    // Outside the window until the line starts to pulse.
    Line1 = new LineShape(w, TextColor);
    Line1->setPoints({-163, LineY}, {-164, LineY});
    Line2 = new LineShape(w, DividerColor);
    Line2->setPoints({4, 148}, {320, 148});

    lblReg[0] = caption(w, tr("Fri programvara, får spridas fritt. 2026"), {10, 152});
    lblReg[1] = caption(w, tr("Kontakt: github.com/klangvik/klangvik"), {10, 164});

    OK = new QLabel(w);
    OK->setPixmap(assetPixmap(QStringLiteral("ok.png")));
    OK->setGeometry(232, 160, 80, 22);
    OK->installEventFilter(this);
    setAccessibleRole(OK, QAccessible::Button);
    OK->setAccessibleName(tr("OK"));
    // The keys go to OK, where Escape, Enter and Space close the window.
    OK->setFocusPolicy(Qt::StrongFocus);
    OK->setFocus();

    // The thin fixed border round the whole window, above the controls.
    m_border = new RectShape(this, DividerColor, false);
}

void FrmHelp::startOpening() {
    m_opening.start();
}

void FrmHelp::startClosing() {
    m_closing.start();
}

bool FrmHelp::isOpening() const {
    return m_opening.isRunning();
}

bool FrmHelp::isClosing() const {
    return m_closing.isRunning();
}

bool FrmHelp::isTyping() const {
    return m_typing.isRunning();
}

bool FrmHelp::isPulsing() const {
    return m_line.isRunning();
}

void FrmHelp::TimerLoad_Timer() {
    m_opening.tick();
}

bool FrmHelp::stepOpening() {
    const HeightStep step = aboutOpeningStep(Height(), Top());
    setTopAndHeight(step.top, step.height);
    return step.done;
}

void FrmHelp::Timer2_Timer() {
    m_typing.tick();
}

bool FrmHelp::typeOne() {
    const QString typed = Label1->text();
    Label1->setText(typed + Text1.at(typed.size()));
    return Label1->text() == Text1;
}

void FrmHelp::timerLine_Timer() {
    m_line.tick();
}

void FrmHelp::pulseLine() {
    LineAngle = qint16(nextLineAngle(LineAngle));
    const LineEnds ends = pulseLineEnds(LineAngle, client()->width());
    Line1->setPoints({roundHalfEven(ends.x1), LineY}, {roundHalfEven(ends.x2), LineY});
}

void FrmHelp::TimerUnload_Timer() {
    m_closing.tick();
}

bool FrmHelp::stepClosing() {
    m_opening.stop();
    const SizeStep step = foldShutStep(Height());
    setHeight(step.size);
    if (!step.done)
        return false;
    // Unloaded: nothing of this window ticks again, and it is deleted.
    m_typing.stop();
    m_line.stop();
    return true;
}

bool FrmHelp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == OK && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && OK->rect().contains(e->position().toPoint()))
            startClosing();
        return true;
    }
    return KWindow::eventFilter(watched, event);
}

void FrmHelp::closeEvent(QCloseEvent* event) {
    if (!event->spontaneous())
        return;  // the end of its own closing
    event->ignore();
    startClosing();
}

void FrmHelp::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            startClosing();
            break;
        default:
            KWindow::keyPressEvent(event);
    }
}

void FrmHelp::resizeEvent(QResizeEvent* event) {
    m_border->setGeometry(rect());
    m_border->raise();
    KWindow::resizeEvent(event);
}
