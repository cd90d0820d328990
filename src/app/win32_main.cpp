// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// quillon.exe: with a command, the command line's answer; otherwise the window, its loop and
// the system's services. Qt's window options mean nothing here and are ignored.
// The arguments come from the wide command line (ProgramArguments), whatever the entry.

#include <windows.h>

#include <string>
#include <vector>

#include "app/system.h"
#include "cli/command_line.h"
#include "platform/program_arguments.h"
#include "win32/window_program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    const std::vector<std::string> arguments = quillon::ProgramArguments(0, nullptr);
    if (!quillon::WantsWindow(arguments)) return quillon::RunCommandLine(arguments);
    return quillon::win32::RunWindowProgram(instance, showCommand, quillon::SystemWindowServices());
}
