// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The system colours of Windows (user32) and the visual style's button text (uxtheme).

#include <windows.h>
// after windows.h, which they build on
#include <uxtheme.h>
#include <vssym32.h>

#include "platform/system_colours.h"

namespace quillon {

namespace {

Rgb FromColorRef(COLORREF colour) {
    return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace

std::optional<ColourPair> SystemTooltipColours() {
    return ColourPair{FromColorRef(GetSysColor(COLOR_INFOBK)),
                      FromColorRef(GetSysColor(COLOR_INFOTEXT))};
}

std::optional<Rgb> VisualStyleButtonText() {
    if (!IsThemeActive() || !IsAppThemed()) return std::nullopt;
    HTHEME theme = OpenThemeData(nullptr, L"BUTTON");
    if (!theme) return std::nullopt;
    COLORREF colour = 0;
    const HRESULT result = GetThemeColor(theme, BP_PUSHBUTTON, PBS_NORMAL, TMT_TEXTCOLOR, &colour);
    CloseThemeData(theme);
    if (FAILED(result)) return std::nullopt;
    return FromColorRef(colour);
}

}  // namespace quillon
