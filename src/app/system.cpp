// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/system.h"

#include <memory>

#include "platform/console.h"
#include "platform/host_name.h"
#include "platform/install_date_source.h"
#include "platform/replace_file.h"
#include "platform/system_regional_settings.h"
#include "platform/system_time.h"
#include "platform/user_name.h"

namespace quillon {

// Fills the slots through which the answer and the command line reach the machine with the
// platform's implementations. Each call builds a fresh bundle with its own clock and offset
// source, and the command line's bundle carries the answer's inside it.
AnswerSources SystemAnswerSources() {
    AnswerSources s;
    s.readInstall = ReadSystemInstallHistory;
    s.offsets = std::make_shared<SystemUtcOffset>();
    s.clock = std::make_shared<SystemClock>();
    return s;
}

CommandServices SystemCommandServices() {
    CommandServices s;
    s.answer = SystemAnswerSources();
    s.loadRegional = LoadRegionalSettings;
    s.userName = CurrentUserName;
    s.hostName = HostName;
    s.writeFile = ReplaceFile;
    s.writeOutput = WriteStandardOutput;
    s.writeError = WriteStandardError;
#ifdef _WIN32
    // The window is the Windows API's own: Qt's window options are taken and do nothing.
    s.windowOptions = WindowOptions::TakenAndIgnored;
    // "/?" asks for the help, as of every console tool there.
    s.helpOptions = HelpOptions::DashesAndSlash;
#endif
    return s;
}

int RunCommandLine(const std::vector<std::string>& arguments) {
    // Comes before the command runs, because even the message about bad arguments goes out through
    // these streams.
    PrepareStandardStreams();
    return RunCommand(arguments, SystemCommandServices());
}

}  // namespace quillon
