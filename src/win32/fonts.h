// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' fonts: the system's user-interface font at a DPI, and bold that shows where
// the system's bold face draws regular strokes.
#pragma once

#include <windows.h>

#include <string>

#include "win32/gdi_holders.h"

namespace quillon::win32 {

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

}  // namespace quillon::win32
