// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// quillon.com, the console companion of the Windows program. cmd.exe and PowerShell wait
// for a console program and take its exit status, but not for a program built for the
// window, whose output would land after the next prompt. They find quillon.com before
// quillon.exe (PATHEXT lists .COM first), so `quillon --json` typed at a prompt runs this;
// asked for the window, it starts quillon.exe and returns.
#include <string>
#include <vector>

#include "app/system.h"
#include "cli/command_line.h"
#include "platform/console.h"
#include "platform/program_arguments.h"
#include "platform/window_program.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments = quillon::ProgramArguments(argc, argv);
    if (!quillon::WantsWindow(arguments)) return quillon::RunCommandLine(arguments);
    if (quillon::StartWindowProgram()) return quillon::kExitOk;
    quillon::WriteStandardError("quillon: no se pudo abrir quillon.exe.\n");
    return quillon::kExitFailure;
}
