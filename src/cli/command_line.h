// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's arguments: none (or only Qt's own options for a window) start the window;
// anything else is a command that answers on standard output and ends. Plain C++, so that
// main() can choose before any Qt application object exists.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillon {

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the install moment could not be read or written
inline constexpr int kExitUsage = 2;    // the arguments make no command

struct Command {
    enum class Action { Help, Version, Report, Json };
    Action action = Action::Help;
    // Where --report or --json write; standard output when there is none.
    std::optional<std::string> file;
};

struct ParsedArguments {
    std::optional<Command> command;
    // The one line that names what is wrong, when the arguments make no command.
    std::string error;
};

// True when there are no arguments or only the options Qt itself takes for the window
// (-platform, -style, -stylesheet, -reverse, ... in the one- or two-dash form), which the
// window's application object then reads.
bool WantsWindow(const std::vector<std::string>& arguments);

// What asks for the help: -h and --help, and on Windows "/?" too, as every console tool
// there answers it. The wiring says which (CommandServices::helpOptions).
enum class HelpOptions { Dashes, DashesAndSlash };

// Qt's window options (with their values) are passed over: there is no window to give them to.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments, HelpOptions help);

// What the program's window makes of Qt's window options, which the help explains: the
// Linux window passes them to Qt; the Windows one, on the Windows API, takes them and does
// nothing with them. The wiring says which (CommandServices::windowOptions).
enum class WindowOptions { PassedToQt, TakenAndIgnored };

// "Uso: quillon ..." and the Spanish help that --help prints.
std::string UsageLine();
std::string HelpText(WindowOptions window, HelpOptions help);
// "1.0.0"; VersionText is "quillon 1.0.0" and a line break.
const char* ProgramVersion();
std::string VersionText();

}  // namespace quillon
