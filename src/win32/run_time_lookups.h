// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of Windows functions newer than Vista that the windows use, looked up at run
// time from System32 so that the program loads on Vista; each has its fallback where it is
// called. The windows are compiled against Vista's headers, so a newer function called
// directly does not compile.
#pragma once

#include <windows.h>

namespace quillon::win32 {

struct RunTimeLookups {
    // user32, Windows 10 1607: the DPI of one window; fallback GetDeviceCaps(LOGPIXELSX).
    UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
    // user32, Windows 10 1607: the frame for a client area at a DPI; fallback AdjustWindowRectEx.
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
    // user32, Windows 10 1703: per-monitor awareness v2; fallback the manifest, then
    // SetProcessDPIAware (Vista).
    BOOL(WINAPI* setProcessDpiAwarenessContext)(HANDLE) = nullptr;
    // user32, Windows 10 1607: system metrics at a DPI; fallback SystemParametersInfoW, scaled.
    BOOL(WINAPI* systemParametersInfoForDpi)(UINT, UINT, void*, UINT, UINT) = nullptr;
    // dwmapi, Vista (the dark title bar's attribute 20 only from Windows 10 20H1; older
    // systems refuse it and the frame stays light).
    HRESULT(WINAPI* dwmSetWindowAttribute)(HWND, DWORD, const void*, DWORD) = nullptr;
};

// Looked up once, on first use; a missing function stays null.
const RunTimeLookups& Lookups();

// The names in the table, for the record and its test.
extern const char* const kLookedUpFunctions[5];

}  // namespace quillon::win32
