// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/fonts.h"

#include <cstdint>
#include <iterator>

#include "win32/dib_info.h"
#include "win32/gdi_holders.h"
#include "win32/run_time_lookups.h"
#include "win32/screen_units.h"

namespace quillon::win32 {

// Makes the system's message font at a DPI and deals with bold faces that draw regular strokes.
// UiFont prefers metrics already made for that DPI, then sets height, weight and quality itself.
// DrawsBolder compares two fonts by the Ink each leaves off screen, and DrawBoldText can strike a
// text twice.
Font UiFont(UINT dpi, int pixels, bool bold, BYTE quality) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    LOGFONTW font{};
    if (const auto forDpi = Lookups().SystemParametersInfoForDpi;
        forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        font = metrics.lfMessageFont;
    } else if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        font = metrics.lfMessageFont;
        // These metrics are for ScreenDpi: a height of -12 at 96 becomes -18 at 144.
        font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(ScreenDpi()));
    } else {
        font.lfHeight = -Scaled(12, dpi);
        lstrcpyW(font.lfFaceName, L"MS Shell Dlg 2");
    }
    // A negative height asks for the character height, without internal leading.
    if (pixels > 0) font.lfHeight = -Scaled(pixels, dpi);
    font.lfWidth = 0;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfQuality = quality;
    return Font(CreateFontIndirectW(&font));
}

namespace {

// The coverage a sample of text leaves in a white-on-black DIB, summed.
long Ink(HFONT font) {
    static const wchar_t kSample[] = L"Brastel wlmn";
    constexpr int kWidth = 400, kHeight = 100;
    const BITMAPINFO info = TopDownDibInfo(kWidth, kHeight);
    void* bits = nullptr;
    Bitmap dib(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib || !bits) return 0;
    MemoryDc dc(CreateCompatibleDC(nullptr));
    Selection selectBitmap(dc.get(), dib.get());
    Selection selectFont(dc.get(), font);
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetTextColor(dc.get(), RGB(255, 255, 255));
    SetBkMode(dc.get(), TRANSPARENT);
    TextOutW(dc.get(), 2, 2, kSample, static_cast<int>(std::size(kSample)) - 1);
    // GDI may batch its drawing, so it must finish before the bits are read directly.
    GdiFlush();
    long ink = 0;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // Takes the green byte. The sum is at most 400 * 100 * 255 = 10,200,000, which fits a long
    // even after DrawsBolder's factors.
    for (int i = 0; i < kWidth * kHeight; ++i) ink += (pixels[i] >> 8) & 0xFF;
    return ink;
}

}  // namespace

bool DrawsBolder(HFONT bold, HFONT regular) {
    // A real bold face covers a good fifth more than its regular; the same strokes, a
    // handful of pixels of rounding more at most.
    return Ink(bold) * 20 > Ink(regular) * 21;
}

void DrawBoldText(HDC dc, const std::wstring& text, RECT place, UINT format, bool overstrike) {
    const int previous = SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, format);
    if (overstrike) {
        // place is a by-value copy, so the shift does not reach the caller.
        OffsetRect(&place, 1, 0);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, format);
    }
    SetBkMode(dc, previous);
}

}  // namespace quillon::win32
