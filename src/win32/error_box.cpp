// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/error_box.h"

#include <cstdio>
#include <exception>

#include "core/error.h"
#include "platform/windows/windows_text.h"

namespace quillon::win32 {

std::wstring ErrorBoxCaption() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return L"quillon";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos && dot > 0) name.resize(dot);
    return name;
}

bool ShowMessageErrorBox(HWND owner, const std::wstring& caption, const std::wstring& text) {
    return MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONERROR) == IDOK;
}

void RunGuarded(HWND owner, const std::function<void()>& handler, const ErrorBoxShower& show) {
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Unknown error";
    }
    if (show(owner, ErrorBoxCaption(), Utf8ToWide(ErrorBoxText(message)))) return;
    // Cancel ends the program on the spot: no close handler, no further boxes.
    std::fflush(nullptr);
    ExitProcess(0);
}

}  // namespace quillon::win32
