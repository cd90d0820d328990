// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/screen_units.h"

#include "win32/gdi_holders.h"
#include "win32/run_time_lookups.h"

namespace quillon::win32 {

UINT ScreenDpi() {
    WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

UINT DpiOf(HWND window) { return DpiOf(window, Lookups()); }

UINT DpiOf(HWND window, const RunTimeLookups& lookups) {
    // A lookup Windows lacks, a null window or an answer of 0 goes on to the screen's DPI.
    if (const auto getDpi = lookups.GetDpiForWindow; getDpi && window) {
        if (const UINT dpi = getDpi(window)) return dpi;
    }
    return ScreenDpi();
}

RECT ScaledRect(const DesignedRect& r, UINT dpi) {
    // The far corner is scaled, not the size, so neighbours still meet after rounding: at 120 DPI,
    // x 1 and width 1 end at 3, where the next starts.
    return RECT{Scaled(r.x, dpi), Scaled(r.y, dpi), Scaled(r.x + r.width, dpi),
                Scaled(r.y + r.height, dpi)};
}

}  // namespace quillon::win32
