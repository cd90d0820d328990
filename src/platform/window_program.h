// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows console companion (quillon.com) answers at a console prompt, where the window
// program (quillon.exe) would not be waited for; asked for the window, it hands over to the
// program beside it.
#pragma once

namespace quillon {

// Starts quillon.exe from the companion's own folder with the companion's arguments, and
// does not wait for it. False when it could not be started.
bool StartWindowProgram();

}  // namespace quillon
