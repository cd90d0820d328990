// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/window_frame.h"

#include "win32/run_time_lookups.h"
#include "win32/screen_units.h"

namespace quillon::win32 {

namespace {

// Light is the default: value starts at 1, so dark needs a key that opens, a value that reads and
// a stored 0.
bool AppsUseDarkTheme() {
    DWORD value = 1, size = sizeof value;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER,
                      L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    // A stored value longer than these four bytes fails the read and so counts as light.
    const LONG read = RegQueryValueExW(key, L"AppsUseLightTheme", nullptr, nullptr,
                                       reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return read == ERROR_SUCCESS && value == 0;
}

}  // namespace

void FollowDpiChange(HWND window, const RECT& suggested, int clientWidth, int clientHeight,
                     UINT dpi) {
    // The suggested place comes first because the fit that follows leaves the position alone and
    // corrects just the size.
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FitFrame(window, clientWidth, clientHeight, dpi, false);
}

void FitFrame(HWND window, int clientWidth, int clientHeight, UINT dpi, bool centre) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    RECT frame{0, 0, Scaled(clientWidth, dpi), Scaled(clientHeight, dpi)};
    if (const auto forDpi = Lookups().AdjustWindowRectExForDpi)
        forDpi(&frame, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    // The adjusted rectangle grows outwards from 0, 0, so its left and top may be negative; the
    // differences give the outer size.
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    int x = 0, y = 0;
    if (centre) {
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        // area.left and area.top count too, since a taskbar at the left or top moves the work area
        // off 0, 0.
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
    // A client rectangle starts at 0, 0, so right and bottom are its size. With 600 wanted and 596
    // there, dw is 4 and the outer width grows by 4.
    const int dw = Scaled(clientWidth, dpi) - client.right;
    const int dh = Scaled(clientHeight, dpi) - client.bottom;
    if (dw != 0 || dh != 0)
        SetWindowPos(window, nullptr, 0, 0, width + dw, height + dh,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void FollowDarkTitleBar(HWND window) {
    const auto set = Lookups().DwmSetWindowAttribute;
    if (!set) return;
    // The attribute is read as a four-byte BOOL, so the C++ bool is turned into one.
    const BOOL dark = AppsUseDarkTheme() ? TRUE : FALSE;
    constexpr DWORD kUseImmersiveDarkMode = 20;
    set(window, kUseImmersiveDarkMode, &dark, sizeof dark);
}

}  // namespace quillon::win32
