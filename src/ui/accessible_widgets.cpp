// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMetaObject>

#include "ui/about_widgets.h"
#include "ui/material_button.h"
#include "ui/popup_menu.h"

namespace quillon {

namespace {

// How assistive technology sees a widget of ours that a click activates: named by its
// accessible name or else by its text, with a press action that clicks it. The click runs
// from the event loop, as Qt's own buttons do it: the handler may open a modal box, and the
// request should have its answer before that. Widget has text() and a click() slot that does
// what a mouse click does.
template <typename Widget>
class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(Widget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Name) s = target()->text();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!target()->isEnabled()) return;
        QMetaObject::invokeMethod(target(), &Widget::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    Widget* target() const { return static_cast<Widget*>(widget()); }
};

// The button as assistive technology sees it: a push button whose press action clicks it.
// Focusable only as the widget is, that is not at all.
class MaterialButtonAccessible : public PressableAccessible<MaterialButton> {
public:
    explicit MaterialButtonAccessible(MaterialButton* button)
        : PressableAccessible(button, QAccessible::Button) {}
};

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

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("quillon::MaterialButton"))
        return new MaterialButtonAccessible(static_cast<MaterialButton*>(object));
    if (className == QLatin1String("quillon::ClickableLabel"))
        return new ClickableLabelAccessible(static_cast<ClickableLabel*>(object));
    if (className == QLatin1String("quillon::NoAutoSelectLineEdit"))
        return new ReadableFieldAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleFactories() {
    QAccessible::installFactory(&AccessibleFactory);
    InstallPopupMenuAccessibleFactory();
}

}  // namespace quillon
