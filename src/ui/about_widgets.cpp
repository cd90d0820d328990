// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_widgets.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace quillon {

namespace {

// The style's focus mark round the widget, asked for as after a keyboard focus change so that
// every style draws it.
void DrawFocusMark(QWidget& widget, const QColor& background = QColor()) {
    QPainter painter(&widget);
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    if (background.isValid()) option.backgroundColor = background;
    option.state |= QStyle::State_KeyboardFocusChange;
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

}  // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::click() { emit clicked(); }

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        // Dragging off the label before letting go cancels the click, as with a button.
        if (rect().contains(event->position().toPoint())) click();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (activates && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat()) click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The focus comes by Tab only; a style that waits for a keyboard focus change would miss
    // the first one in a dialog that opened without it.
    if (hasFocus()) DrawFocusMark(*this);
}

NoAutoSelectLineEdit::NoAutoSelectLineEdit(QWidget* parent) : QLineEdit(parent) {}

void NoAutoSelectLineEdit::focusInEvent(QFocusEvent* event) {
    update();  // the focus mark
    // QLineEdit selects everything only for Tab, Backtab and shortcut focus; handing it
    // any other reason keeps the rest of its focus handling (cursor, input method).
    const bool selectingReason = event->reason() == Qt::TabFocusReason ||
                                 event->reason() == Qt::BacktabFocusReason ||
                                 event->reason() == Qt::ShortcutFocusReason;
    if (!selectingReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

void NoAutoSelectLineEdit::focusOutEvent(QFocusEvent* event) {
    update();
    QLineEdit::focusOutEvent(event);
}

void NoAutoSelectLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // Styles that show the mark only after a Tab (Fusion, Windows) would hide it after a
    // click or when the dialog opens; with no frame and no cursor it is the only sign of
    // the focus.
    if (hasFocus()) DrawFocusMark(*this, palette().color(QPalette::Base));
}

}  // namespace quillon
