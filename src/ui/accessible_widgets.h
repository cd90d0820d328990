// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The one accessibility factory of the program's own widgets: to assistive technology the
// material button is a push button and the About dialog's clickable labels are links, both
// with a press action that clicks them; its fields are read-only text that can be read,
// selected and copied.
#pragma once

namespace quillon {

// Installs this factory and the pop-up menus' (ui/popup_menu.h). Called once the application
// object exists and before any window is made: an interface asked for earlier would be Qt's
// generic one, and Qt keeps it for the object's lifetime.
void InstallAccessibleFactories();

}  // namespace quillon
