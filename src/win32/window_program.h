// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program's window side from start to end: DPI awareness, the common controls,
// COM for the save dialog, the main window shown centred, and the message loop until the
// window closes.
#pragma once

#include <windows.h>

#include "win32/window_services.h"

namespace quillon::win32 {

// Returns the process's exit code (0 once the window has closed).
int RunWindowProgram(HINSTANCE instance, int showCommand, WindowServices services);

}  // namespace quillon::win32
