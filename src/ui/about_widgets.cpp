#include "ui/about_widgets.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace quillon {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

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
        if (rect().contains(event->position().toPoint())) emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

NoAutoSelectLineEdit::NoAutoSelectLineEdit(QWidget* parent) : QLineEdit(parent) {}

void NoAutoSelectLineEdit::focusInEvent(QFocusEvent* event) {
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

}  // namespace quillon
