// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The one accessibility factory of the program's own widgets: to assistive technology the
// material button is a push button and the About dialog's clickable labels are links, both
// with a press action that clicks them; its fields are read-only text that can be read,
// selected and copied.
#pragma once

namespace quillon {

// Each file that defines one of these widgets calls this through Q_COREAPP_STARTUP_FUNCTION,
// so it runs when the application object is made, before any such widget exists: an interface
// asked for earlier would be Qt's generic one, and Qt keeps it for the widget's lifetime.
// Installing it a second time changes nothing.
void InstallAccessibleFactory();

}  // namespace quillon
