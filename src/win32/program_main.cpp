// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// quillon.exe: the command line when the arguments make a command, else the window program
// (Qt's window options of the earlier program are taken and mean nothing here).

#include <windows.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/run_command.h"
#include "platform/program_arguments.h"
#include "win32/window_program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const std::vector<std::string> arguments = quillon::ProgramArguments(0, nullptr);
    if (!quillon::WantsWindow(arguments)) return quillon::RunCommandLine(arguments);
    return quillon::win32::RunWindowProgram(instance, showCommand,
                                            quillon::win32::SystemWindowServices());
}
