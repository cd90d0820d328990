// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The running system behind both programs: the one place where the window's and the command
// line's services are bound to the platform's implementations. Tests hand the same structures
// stand-ins instead.
#pragma once

#include <string>
#include <vector>

#include "cli/run_command.h"
#include "core/answer.h"

namespace quillon {

// The install moments, the time zone and the clock of this machine.
AnswerSources SystemAnswerSources();

// Those, the regional settings, the login and host names, the file writer and the standard
// streams.
CommandServices SystemCommandServices();

// The command line's way in, with the arguments after the program's name
// (platform/program_arguments.h): the standard streams made ready, the system's services, the
// command; gives the exit status. On Linux, where Qt provides some of those services, within
// a QCoreApplication (no display, no window): qt_command_line.cpp.
int RunCommandLine(const std::vector<std::string>& arguments);
#ifndef _WIN32
int RunCommandLine(int argc, char** argv);
#endif

#ifdef _WIN32
namespace win32 {
struct WindowServices;
}
// Those, the regional settings, the shell's default action, the three export destinations
// and the feedback page's scratch folder, for the windows of src/win32 (win32_system.cpp).
win32::WindowServices SystemWindowServices();
#else
struct MainWindowServices;
// Those, the regional settings, the real message box, the desktop's opener and the report's
// folders, for the windows of src/ui (window_system.cpp), so that the command line alone
// links no window. Needs the application object.
MainWindowServices SystemWindowServices();
#endif

}  // namespace quillon
