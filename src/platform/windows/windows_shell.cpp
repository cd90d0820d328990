// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/windows_shell.h"

#include <windows.h>
// after windows.h, which it builds on
#include <shellapi.h>

#include "platform/open_default.h"
#include "platform/windows/shell_rule.h"
#include "platform/windows/windows_text.h"

namespace quillon {

std::uintptr_t ShellExecuteDefault(const std::string& utf8) {
    // Kept in a variable so that the pointer passed to the shell stays valid during the call.
    const std::wstring file = Utf8ToWide(utf8);
    const HINSTANCE result =
        ShellExecuteW(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // The HINSTANCE is no real module handle, only a status number in a pointer's type, so it is
    // converted and never freed.
    return reinterpret_cast<std::uintptr_t>(result);
}

bool OpenInDefaultApp(const std::string& text) { return OpenWithShell(text, ShellExecuteDefault); }

}  // namespace quillon
