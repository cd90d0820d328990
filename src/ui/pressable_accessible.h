// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// How assistive technology sees a widget of ours that a click activates (the material button,
// the About dialog's links): named by its accessible name or else by its text, with a press
// action that clicks it. The click runs from the event loop, as Qt's own buttons do it: the
// handler may open a modal box, and the request should have its answer before that.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

namespace quillon {

// Widget has text() and a click() slot that does what a mouse click does.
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

}  // namespace quillon
