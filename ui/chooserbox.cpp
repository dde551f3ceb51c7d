// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chooserbox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <algorithm>

#include "accessiblerole.h"

namespace {

// QLineEdit's own margin left and right of its text, inside the contents rectangle.
constexpr int TextMarginX = 2;
// QLineEdit keeps this much room after the text for its cursor.
constexpr int CursorRoom = 1;

// A read-only line edit that ends a text too long for it in an ellipsis,
// where QLineEdit would scroll to the text's end.
class ElidingLineEdit : public QLineEdit {
public:
    explicit ElidingLineEdit(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

    QString shownText() const {
        const int room = textArea().width() - 2 * TextMarginX - CursorRoom;
        return fontMetrics().elidedText(text(), Qt::ElideRight, room);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const QString shown = shownText();
        if (shown == text()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter p(this);
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p, this);
        const QRect r = textArea();
        const QFontMetrics fm = fontMetrics();
        // Where QLineEdit puts a line: centred in the whole text area, so that
        // a font taller than the area sits as it does in a name that fits.
        const int lineHeight = std::max(fm.height(), fm.boundingRect(text()).height());
        const QPoint at(r.x() + TextMarginX,
                        r.y() + (r.height() - lineHeight + 1) / 2 + fm.ascent());
        QPalette::ColorRole textRole = QPalette::Text;
        if (hasSelectedText()) {
            const QRect behind(at.x(), at.y() - fm.ascent(), fm.horizontalAdvance(shown),
                               fm.height());
            p.fillRect(behind, palette().brush(QPalette::Highlight));
            textRole = QPalette::HighlightedText;
        }
        p.setPen(palette().color(textRole));
        p.drawText(at, shown);
    }

private:
    // The contents rectangle less the text margins, where QLineEdit lays out its line.
    QRect textArea() const {
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
        return contents.marginsRemoved(textMargins());
    }
};

}  // namespace

ChooserBox::ChooserBox(QWidget* parent) : QComboBox(parent) {
    setLineEdit(new ElidingLineEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    view()->setTextElideMode(Qt::ElideRight);
    // Read as the choice it is, not as the line edit it looks like.
    setAccessibleRole(this, QAccessible::ComboBox);
    // No text menu (Copy, Select All) on a text nobody types: the menu key
    // and Shift+F10 go on to the window.
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
}

QString ChooserBox::shownText() const {
    return static_cast<const ElidingLineEdit*>(lineEdit())->shownText();
}

void ChooserBox::showPopup() {
    QAbstractItemView* list = view();
    const int longest = std::max(0, list->sizeHintForColumn(0));
    const int chrome = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    // The list stands in a framed pop-up of its own.
    const auto* popup = qobject_cast<const QFrame*>(list->parentWidget());
    const int popupFrame = popup ? 2 * popup->frameWidth() : 0;
    const int room = screen()->availableGeometry().width() - popupFrame;
    list->setMinimumWidth(std::min(longest + chrome, room));
    QComboBox::showPopup();
}
