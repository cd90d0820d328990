// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A pop-up menu that assistive technology can find. Qt leaves pop-up windows out of the
// application's accessible children, so a screen reader walking down from the application
// never meets an open menu, though the menu names the application as its parent; and Qt's
// menu entries never report that they can take the focus, though the arrows move it through
// them. While one of these menus is open, the application lists it after its windows, and
// its entries are focusable, focused while the arrows rest on them.
#pragma once

#include <QMenu>

namespace quillon {

class PopupMenu : public QMenu {
    Q_OBJECT

public:
    explicit PopupMenu(QWidget* parent = nullptr);
};

// The application's and the entries' interfaces; InstallAccessibleFactories
// (ui/accessible_widgets.h) calls it before anything asks for either.
void InstallPopupMenuAccessibleFactory();

}  // namespace quillon
