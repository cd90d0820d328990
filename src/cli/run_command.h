// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's answer without a window: the arguments go in, the help, the six lines
// or the JSON object come out on standard output or in a file, and an exit status says how
// it went. What it reads of the system comes in through CommandServices, so tests can hand
// it fakes; RunCommandLine gives it the running system's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/install_history.h"
#include "core/local_time.h"
#include "core/regional_settings.h"

namespace quillon {

struct CommandServices {
    std::function<InstallHistory()> readInstall;
    std::shared_ptr<const UtcOffsetSource> offsets;
    std::shared_ptr<const LocalClock> clock;
    std::function<RegionalSettings()> loadRegional;
    std::function<std::string()> userName;
    std::function<std::string()> hostName;
    // Replaces the file in one step, as the export does; raises quillon::Error.
    std::function<void(const std::string& path, const std::string& bytes)> writeFile;
    // Each false when not every byte could be written.
    std::function<bool(const std::string&)> writeOutput;
    std::function<bool(const std::string&)> writeError;

    // The running system's (on Linux within the application object of RunCommandLine).
    static CommandServices System();
};

// Runs the command that the arguments (those after the program's name) make, and gives its
// exit status: kExitOk, kExitFailure with the error's message on standard error (a file
// then keeps what it held), or kExitUsage with one line naming the fault and the usage.
int RunCommand(const std::vector<std::string>& arguments, const CommandServices& services);

// The programs' way in: the standard streams made ready (platform/console.h), the system's
// services, the command that the arguments (platform/program_arguments.h) make.
int RunCommandLine(const std::vector<std::string>& arguments);

// Linux's main(): the same within a QCoreApplication (no display, no window).
int RunCommandLine(int argc, char** argv);

}  // namespace quillon
