// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popup_menu.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

namespace quillon {

namespace {

// The open menus of this kind, in the order the application lists them.
QObjectList OpenPopupMenus() {
    QObjectList open;
    // The list is built afresh on every call, so a menu leaves the application's children as soon
    // as it is hidden, even though the widget lives on.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<PopupMenu*>(widget) && widget->isVisible()) open << widget;
    return open;
}

// The application as assistive technology sees it: its windows, as Qt lists them, then the
// open menus.
class ApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + int(OpenPopupMenus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        // With two windows and one open menu, indices 0 and 1 go to Qt, 2 becomes menus.at(0) and
        // 3 gives null. A menu may close after the caller counted, hence the bound check below.
        if (index < windows) return QAccessibleApplication::child(index);
        const QObjectList menus = OpenPopupMenus();
        if (index - windows >= menus.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(menus.at(index - windows));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0 || !child) return window;
        const int menu = int(OpenPopupMenus().indexOf(child->object()));
        // A miss has to stay -1: added to two windows it would give 1, the index of the second
        // window.
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + menu;
    }
};

// The label of an entry without the marks of its accelerator: "&&" stands for "&".
QString WithoutAcceleratorMarks(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps whatever follows it, so "&Save" gives "Save" and "A && B" gives
        // "A & B". A lone "&" at the very end has nothing to mark and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// An entry of a PopupMenu, as Qt's own entry describes it, and focusable.
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuEntryAccessible(PopupMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    // The menu and the action can be destroyed independently, and both pointers then turn null by
    // themselves. Methods that need both ask here before they dereference either.
    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return WithoutAcceleratorMarks(action_->text());
        if (t == QAccessible::Accelerator) return action_->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = menu_->actionGeometry(action_);
        // actionGeometry() is relative to the menu, while assistive technology expects screen
        // coordinates: an entry at (0, 24) in a menu at (100, 200) is reported at (100, 224).
        return local.translated(menu_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        // A separator counts as disabled even if its action is enabled, which also keeps it from
        // being focusable in the next line.
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.focusable = !s.disabled;
        s.focused = menu_->activeAction() == action_;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the action interface is the second base, at another address than the
        // object's start, and a void pointer carries no type to correct that later.
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        if (!isValid() || action_->isSeparator()) return {};
        return {pressAction()};
    }

    // As a click on the entry: the menu closes, then the entry's handler runs, from the event
    // loop, so that the request has its answer before the handler opens a dialog.
    void doAction(const QString& action) override {
        if (action != pressAction() || !isValid() || !action_->isEnabled()) return;
        // The queued call holds its own guarded pointers instead of this, since the interface, the
        // menu or the action may be gone by the time it runs. The entry is tested after hide(),
        // which can itself run other code.
        QPointer<PopupMenu> menu = menu_;
        QPointer<QAction> entry = action_;
        QMetaObject::invokeMethod(
            menu_.data(),
            [menu, entry] {
                if (menu) menu->hide();
                if (entry) entry->trigger();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<PopupMenu> menu_;
    QPointer<QAction> action_;
};

PopupMenu* MenuOf(QAction* action) {
    // An action can sit in several widgets; the first PopupMenu among them is taken as its parent.
    // Without one the result is null.
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<PopupMenu*>(holder)) return menu;
    return nullptr;
}

// Qt passes the class names of an object from the most derived upwards, so subclasses of QAction
// arrive here too. Null means "not ours" and lets Qt go on to its other factories.
QAccessibleInterface* PopupMenuAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QApplication") && object == qApp)
        return new ApplicationAccessible;
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        // An entry that opens a submenu is left to Qt's own interface, as are actions outside a
        // PopupMenu.
        if (PopupMenu* menu = action->menu() ? nullptr : MenuOf(action))
            return new MenuEntryAccessible(menu, action);
    }
    return nullptr;
}

}  // namespace

void InstallPopupMenuAccessibleFactory() {
    // Qt keeps the interface it first made for an object, so one created before this call would
    // stay in use.
    QAccessible::installFactory(&PopupMenuAccessibleFactory);
}

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

}  // namespace quillon
