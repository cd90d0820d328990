// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/pressable_accessible.h"

namespace quillon {

namespace {

// A clickable label as assistive technology sees it: a link (the web address, and the
// pictures that open web pages) whose press action clicks it.
class ClickableLabelAccessible : public PressableAccessible<ClickableLabel> {
public:
    explicit ClickableLabelAccessible(ClickableLabel* label)
        : PressableAccessible(label, QAccessible::Link) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
};

// A field as assistive technology sees it: text that is read-only (not editable) while the
// field is, with its text, cursor and selection offered for reading, selecting and copying.
// Nothing here changes the text: the value cannot be set and there is no editing interface.
class ReadableFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadableFieldAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && field()->echoMode() == QLineEdit::Normal)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = field()->isReadOnly();
        s.editable = !field()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText()) return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) field()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset || field()->echoMode() != QLineEdit::Normal) return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }

    // Where the character is drawn, in screen coordinates: the field's text starts 2 pixels
    // inside its contents and text margins, as QLineEdit lays it out; the addresses fit
    // their fields, so the text is never scrolled.
    QRect characterRect(int offset) const override {
        const QString all = field()->text();
        if (offset < 0 || offset >= all.size()) return {};
        const QFontMetrics metrics(field()->font());
        const QRect inner = field()->contentsRect().marginsRemoved(field()->textMargins());
        const QRect r(inner.left() + 2 + metrics.horizontalAdvance(all.left(offset)),
                      inner.center().y() - metrics.height() / 2,
                      metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
        return QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // -2 stands for the cursor's offset, as assistive technology asks for it.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(atCursor(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(atCursor(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(atCursor(offset), boundary, startOffset,
                                                      endOffset);
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

QAccessibleInterface* AboutWidgetsAccessibleFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("quillon::ClickableLabel"))
        return new ClickableLabelAccessible(static_cast<ClickableLabel*>(object));
    if (className == QLatin1String("quillon::NoAutoSelectLineEdit"))
        return new ReadableFieldAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

// Installed when the application object is made, before any of these widgets exists: an
// interface asked for earlier would be Qt's own, and Qt keeps it for the widget's lifetime.
void InstallAboutWidgetsAccessibleFactory() {
    QAccessible::installFactory(&AboutWidgetsAccessibleFactory);
}
Q_COREAPP_STARTUP_FUNCTION(InstallAboutWidgetsAccessibleFactory)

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
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The focus comes by Tab only; styles that wait for a keyboard focus change before they
    // draw the mark would miss the first one in a dialog that opened without it.
    option.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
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
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Base);
    // Styles that show the mark only after a Tab (Fusion, Windows) would hide it after a
    // click or when the dialog opens; with no frame and no cursor it is the only sign of
    // the focus, so it is always asked for.
    option.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace quillon
