// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error box of the Windows program: every handler of the windows runs through
// RunGuarded, which shows what the handler raised in Windows' own message box, with the
// error icon, OK and Cancel, and the executable's name as its caption. OK returns to the
// window as it was; Cancel, Escape or the close box end the process at once with exit code
// 0, without any close handler. Information that is no error goes to the same box with the
// information icon and OK alone. Windows draws that box in the system's dialog colours, the
// text in the scheme's window text on its face, so it reads in a dark scheme too.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace quillon::win32 {

// The executable's file name without folder and extension.
std::wstring ErrorBoxCaption();

// Shows the box over owner (which may be null); true for OK.
using ErrorBoxShower =
    std::function<bool(HWND owner, const std::wstring& caption, const std::wstring& text)>;
bool ShowMessageErrorBox(HWND owner, const std::wstring& caption, const std::wstring& text);

// The same box for what is no error: the information icon and OK alone.
void ShowInformationBox(HWND owner, const std::wstring& caption, const std::wstring& text);

// Runs handler; an exception it raises is shown in the box, built from the error's message
// with the standard text (core/error.h). After Cancel the process ends with exit code 0.
void RunGuarded(HWND owner, const std::function<void()>& handler,
                const ErrorBoxShower& show = ShowMessageErrorBox);

}  // namespace quillon::win32
