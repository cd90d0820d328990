// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// quillon.exe's window program: the system's services, the main window, its loop.

#include <windows.h>

#include "win32/window_program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return quillon::win32::RunWindowProgram(instance, showCommand,
                                            quillon::win32::SystemWindowServices());
}
