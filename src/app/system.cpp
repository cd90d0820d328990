// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/system.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <memory>

#include "cli/command_line.h"
#include "platform/console.h"
#include "platform/install_date_source.h"
#include "platform/qt/replace_file.h"
#include "platform/qt/system_time.h"
#include "platform/system_regional_settings.h"
#include "platform/user_name.h"

namespace quillon {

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
    s.hostName = [] { return QSysInfo::machineHostName().toStdString(); };
    s.writeFile = ReplaceFile;
    s.writeOutput = WriteStandardOutput;
    s.writeError = WriteStandardError;
    return s;
}

int RunCommandLine(int argc, char** argv) {
    PrepareStandardStreams();
    // Qt Core only: the command needs no display, and works where none is set.
    const QCoreApplication app(argc, argv);
    return RunCommand(ArgumentsOf(argc, argv), SystemCommandServices());
}

}  // namespace quillon
