// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The running system behind both programs: the one place where the window's and the command
// line's services are bound to the platform's implementations. Tests hand the same structures
// stand-ins instead.
#pragma once

#include "cli/run_command.h"
#include "core/answer.h"

namespace quillon {

struct MainWindowServices;

// The install moments, the time zone and the clock of this machine.
AnswerSources SystemAnswerSources();

// Those, the regional settings, the real message box, the desktop's opener and the report's
// folders; in the window's library (window_system.cpp), so that the command line alone links
// no window. Needs the application object.
MainWindowServices SystemWindowServices();

// Those, the regional settings, the login and host names, the file writer and the standard
// streams.
CommandServices SystemCommandServices();

// The command line's way in: a QCoreApplication (no display, no window), the system's
// services, the command; gives the exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace quillon
