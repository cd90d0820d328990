// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/screen_units.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "platform/windows/windows_text.h"
#include "win32/run_time_lookups.h"

namespace quillon::win32 {

namespace {

UINT ScreenDpi() {
    WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

bool AppsUseDarkTheme() {
    DWORD value = 1, size = sizeof value;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER,
                      L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    const LONG read = RegQueryValueExW(key, L"AppsUseLightTheme", nullptr, nullptr,
                                       reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return read == ERROR_SUCCESS && value == 0;
}

}  // namespace

UINT DpiOf(HWND window) { return DpiOf(window, Lookups()); }

UINT DpiOf(HWND window, const RunTimeLookups& lookups) {
    if (const auto getDpi = lookups.GetDpiForWindow; getDpi && window) {
        if (const UINT dpi = getDpi(window)) return dpi;
    }
    return ScreenDpi();
}

RECT ScaledRect(const DesignedRect& r, UINT dpi) {
    return RECT{Scaled(r.x, dpi), Scaled(r.y, dpi), Scaled(r.x + r.width, dpi),
                Scaled(r.y + r.height, dpi)};
}

Font UiFont(UINT dpi, int pixels, bool bold, BYTE quality) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    LOGFONTW font{};
    if (const auto forDpi = Lookups().SystemParametersInfoForDpi;
        forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        font = metrics.lfMessageFont;
    } else if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        font = metrics.lfMessageFont;
        font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(ScreenDpi()));
    } else {
        font.lfHeight = -Scaled(12, dpi);
        lstrcpyW(font.lfFaceName, L"MS Shell Dlg 2");
    }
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
    GdiFlush();
    long ink = 0;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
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
        OffsetRect(&place, 1, 0);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, format);
    }
    SetBkMode(dc, previous);
}

void FitFrame(HWND window, int clientWidth, int clientHeight, UINT dpi, bool centre) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    RECT frame{0, 0, Scaled(clientWidth, dpi), Scaled(clientHeight, dpi)};
    if (const auto forDpi = Lookups().AdjustWindowRectExForDpi)
        forDpi(&frame, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    int x = 0, y = 0;
    if (centre) {
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        x = area.left + (area.right - area.left - width) / 2;
        y = area.top + (area.bottom - area.top - height) / 2;
    } else {
        flags |= SWP_NOMOVE;
    }
    SetWindowPos(window, nullptr, x, y, width, height, flags);
    // Some frames differ from what the sums say (Wine without a window manager): the client
    // area is what must be right.
    RECT client{};
    GetClientRect(window, &client);
    const int dw = Scaled(clientWidth, dpi) - client.right;
    const int dh = Scaled(clientHeight, dpi) - client.bottom;
    if (dw != 0 || dh != 0)
        SetWindowPos(window, nullptr, 0, 0, width + dw, height + dh,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void FollowDarkTitleBar(HWND window) {
    const auto set = Lookups().DwmSetWindowAttribute;
    if (!set) return;
    const BOOL dark = AppsUseDarkTheme() ? TRUE : FALSE;
    constexpr DWORD kUseImmersiveDarkMode = 20;
    set(window, kUseImmersiveDarkMode, &dark, sizeof dark);
}

Rgb SystemColour(int element) {
    const COLORREF c = GetSysColor(element);
    return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)};
}

std::wstring Wide(const char* utf8) { return utf8 ? Utf8ToWide(utf8) : std::wstring(); }

}  // namespace quillon::win32
