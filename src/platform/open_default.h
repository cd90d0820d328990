// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Hands a file path or web address to the user's default application for it: the browser
// for the feedback page and the maker's pages. Callers ignore the result; nothing is shown.
#pragma once

#include <string>

namespace quillon {

// Text is a UTF-8 file path or web address. True when the system accepted the request (it
// does not wait for the application). Empty text is false and reaches no system call.
// Windows: the shell's default action (ShellText, ShellExecuteW, result above 32).
// Elsewhere: QDesktopServices::openUrl (xdg-open), never through a shell; needs a
// QGuiApplication.
bool OpenInDefaultApp(const std::string& text);

}  // namespace quillon
