// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The design is in pixels at 96 DPI; these turn it into the pixels of the window's screen.
#pragma once

#include <windows.h>

#include "win32/form_layout.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace quillon::win32 {

struct RunTimeLookups;

// The window's DPI: GetDpiForWindow where Windows has it, else the screen's LOGPIXELSX; the
// second from a table of the caller's.
UINT DpiOf(HWND window);
UINT DpiOf(HWND window, const RunTimeLookups& lookups);

// The screen's own DPI (LOGPIXELSX), 96 where it gives none.
UINT ScreenDpi();

inline int Scaled(int units, UINT dpi) { return MulDiv(units, static_cast<int>(dpi), 96); }
RECT ScaledRect(const DesignedRect& rect, UINT dpi);

}  // namespace quillon::win32
