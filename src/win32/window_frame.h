// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window's frame: sized round the design's client area at a DPI, and dark where
// the user has chosen dark applications.
#pragma once

#include <windows.h>

namespace quillon::win32 {

// Gives the window the frame round a client area of the design's size at dpi; centres it on
// the desktop's work area when asked.
void FitFrame(HWND window, int clientWidth, int clientHeight, UINT dpi, bool centre);

// After WM_DPICHANGED: the place the system suggests (lParam), then the frame round the
// design's client area at the new dpi.
void FollowDpiChange(HWND window, const RECT& suggested, int clientWidth, int clientHeight,
                     UINT dpi);

// A dark title bar where the user has chosen dark applications (Windows 10 and later).
void FollowDarkTitleBar(HWND window);

}  // namespace quillon::win32
