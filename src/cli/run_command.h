// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's answer without a window: the arguments go in, the help, the six lines
// or the JSON object come out on standard output or in a file, and an exit status says how
// it went. What it reads of the system comes in through CommandServices, so tests can hand
// it fakes; the programs hand it the running system's (app/system.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "core/answer.h"
#include "core/regional_settings.h"

namespace quillon {

struct CommandServices {
    AnswerSources answer;
    std::function<RegionalSettings()> loadRegional;
    std::function<std::string()> userName;
    std::function<std::string()> hostName;
    // Replaces the file in one step, as the export does; raises quillon::Error.
    std::function<void(const std::string& path, const std::string& bytes)> writeFile;
    // Each false when not every byte could be written.
    std::function<bool(const std::string&)> writeOutput;
    std::function<bool(const std::string&)> writeError;
    // What --help says the window does with Qt's window options.
    WindowOptions windowOptions = WindowOptions::PassedToQt;
    // Whether "/?" asks for the help too.
    HelpOptions helpOptions = HelpOptions::Dashes;
};

// Runs the command that the arguments (those after the program's name) make, and gives its
// exit status: kExitOk, kExitFailure with the error's message on standard error (a file
// then keeps what it held), or kExitUsage with one line naming the fault and the usage.
int RunCommand(const std::vector<std::string>& arguments, const CommandServices& services);

}  // namespace quillon
