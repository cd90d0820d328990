// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's colours (GetSysColor) as the design's Rgb, and back as GDI takes them.
#pragma once

#include <windows.h>

#include "core/contrast.h"

namespace quillon::win32 {

// The system's colour of an element (COLOR_...), and the other way.
inline Rgb SystemColour(int element) {
    const COLORREF c = GetSysColor(element);
    return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)};
}
inline COLORREF ColorRef(Rgb c) {
    return RGB(static_cast<BYTE>(c.red), static_cast<BYTE>(c.green), static_cast<BYTE>(c.blue));
}

}  // namespace quillon::win32
