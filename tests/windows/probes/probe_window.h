// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What both probes share: the program's own main window made in the probe's process, the
// messages pumped while a condition waits, and a control's text read back as UTF-8.
#pragma once

#include <windows.h>
// after windows.h, which it builds on
#include <commctrl.h>
#include <objbase.h>

#include <functional>
#include <string>

#include "platform/windows/windows_text.h"

namespace probe {

// Pumps the thread's messages until done() or the time is up; true when done.
inline bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 5000) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (done()) return true;
        if (GetTickCount() - start > milliseconds) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

inline std::string ControlText(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return quillon::WideToUtf8(text);
}

// What the program does before its window: the common controls and COM.
inline void StartAsTheProgram() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

}  // namespace probe
