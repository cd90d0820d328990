// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of Windows functions that the windows look up at run time, from System32
// only: those newer than Vista, so that the program loads on Vista (the windows are compiled
// against Vista's headers, so a newer function called directly does not compile), and
// oleacc's, which only a screen reader needs, so that the program does not load that DLL at
// start. Each has its fallback where it is called.
#pragma once

#include <windows.h>
// after windows.h, which it builds on
#include <oleacc.h>

namespace quillon::win32 {

// X(dll, name, result, parameters), one row a function.
// user32, Windows 10 1607: the DPI of one window; fallback GetDeviceCaps(LOGPIXELSX).
// user32, Windows 10 1607: the frame for a client area at a DPI; fallback AdjustWindowRectEx.
// user32, Windows 10 1703: per-monitor awareness v2; fallback the manifest, then
//   SetProcessDPIAware (Vista).
// user32, Windows 10 1607: system metrics at a DPI; fallback SystemParametersInfoW, scaled.
// dwmapi, Vista (the dark title bar's attribute 20 only from Windows 10 20H1; older systems
//   refuse it and the frame stays light).
// oleacc, every Windows: a control's standard accessible object and the answer to
//   WM_GETOBJECT; without them the control answers as the system makes it.
#define QUILLON_RUN_TIME_LOOKUPS(X)                                              \
    X(user32, GetDpiForWindow, UINT, (HWND))                                     \
    X(user32, AdjustWindowRectExForDpi, BOOL, (RECT*, DWORD, BOOL, DWORD, UINT)) \
    X(user32, SetProcessDpiAwarenessContext, BOOL, (HANDLE))                     \
    X(user32, SystemParametersInfoForDpi, BOOL, (UINT, UINT, void*, UINT, UINT)) \
    X(dwmapi, DwmSetWindowAttribute, HRESULT, (HWND, DWORD, const void*, DWORD)) \
    X(oleacc, CreateStdAccessibleObject, HRESULT, (HWND, LONG, REFIID, void**))  \
    X(oleacc, LresultFromObject, LRESULT, (REFIID, WPARAM, IUnknown*))

// The DLLs of the table.
enum class SystemDll { user32, dwmapi, oleacc };

// The table: a function that is missing stays null. Tests fill one of their own.
struct RunTimeLookups {
#define QUILLON_LOOKUP_SLOT(dll, name, result, parameters) \
    result(WINAPI* name) parameters = nullptr;
    QUILLON_RUN_TIME_LOOKUPS(QUILLON_LOOKUP_SLOT)
#undef QUILLON_LOOKUP_SLOT
};

// The process's table. Each DLL's functions are looked up once, on the first call that asks
// for that DLL: user32's and dwmapi's as the window starts, oleacc's when a screen reader
// first asks.
const RunTimeLookups& Lookups(SystemDll wanted = SystemDll::user32);

// A system DLL from System32 only, never from the program's folder or the working folder;
// null where it cannot be loaded.
HMODULE SystemLibrary(const wchar_t* name);

}  // namespace quillon::win32
