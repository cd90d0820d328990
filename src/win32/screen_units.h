// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The design is in pixels at 96 DPI; these turn it into the pixels of the window's screen,
// make the fonts at that DPI and size a window's frame round its designed client area.
#pragma once

#include <windows.h>

#include <string>

#include "core/contrast.h"
#include "win32/form_layout.h"
#include "win32/gdi_holders.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace quillon::win32 {

struct RunTimeLookups;

// The window's DPI: GetDpiForWindow where Windows has it, else the screen's LOGPIXELSX; the
// second from a table of the caller's.
UINT DpiOf(HWND window);
UINT DpiOf(HWND window, const RunTimeLookups& lookups);

inline int Scaled(int units, UINT dpi) { return MulDiv(units, static_cast<int>(dpi), 96); }
RECT ScaledRect(const DesignedRect& rect, UINT dpi);

// The user-interface font of the system (the message font) at dpi: with a character height
// of `pixels` design pixels where given, else its own size; bold where asked.
Font UiFont(UINT dpi, int pixels, bool bold, BYTE quality = DEFAULT_QUALITY);

// Whether text in `bold` shows more ink than in `regular`, as a bold face should. Wine's own
// Tahoma Bold has the regular's outlines (only its small bitmap sizes, those of Wine's own
// dialogs, are bold): every size above them draws regular strokes with bold spacing.
bool DrawsBolder(HFONT bold, HFONT regular);

// Draws text as DrawTextW does; overstruck (a second time one pixel to the right, as GDI
// emboldens a face that has no bold) where `overstrike` is set.
void DrawBoldText(HDC dc, const std::wstring& text, RECT place, UINT format, bool overstrike);

// Gives the window the frame round a client area of the design's size at dpi; centres it on
// the desktop's work area when asked.
void FitFrame(HWND window, int clientWidth, int clientHeight, UINT dpi, bool centre);

// A dark title bar where the user has chosen dark applications (Windows 10 and later).
void FollowDarkTitleBar(HWND window);

// The system's colour of an element (COLOR_...), and the other way.
Rgb SystemColour(int element);
inline COLORREF ColorRef(Rgb c) {
    return RGB(static_cast<BYTE>(c.red), static_cast<BYTE>(c.green), static_cast<BYTE>(c.blue));
}

// A window's text as UTF-16 from the design's UTF-8.
std::wstring Wide(const char* utf8);

}  // namespace quillon::win32
