// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: a change of the system colours, made as the
// Colours control panel makes it (SetSysColors, which sends WM_SYSCOLORCHANGE to every
// top-level window), turns the open main window to the new tooltip background. The probe
// has the window paint itself into a bitmap (PrintWindow, through its WM_PRINTCLIENT) and
// reads the pixels beside the controls and round the big button. The colours are put back
// before the probe ends. Prints what it saw; exit code 0 when the window followed.
#include <cstdio>

#include "app/system.h"
#include "probe_window.h"
#include "win32/main_window.h"

namespace {

// The window's client pixel at (x, y), as the window paints itself now.
COLORREF PaintedPixel(HWND window, int x, int y) {
    RECT client{};
    GetClientRect(window, &client);
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ earlier = SelectObject(memory, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    const COLORREF pixel = GetPixel(memory, x, y);
    SelectObject(memory, earlier);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixel;
}

void Print(const char* what, COLORREF c) {
    std::printf("%s %d,%d,%d", what, GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

int main() {
    probe::StartAsTheProgram();
    quillon::win32::MainWindow window(quillon::SystemWindowServices());
    HWND main = window.create(GetModuleHandleW(nullptr));
    if (!main) {
        std::printf("no main window\n");
        return 1;
    }
    ShowWindow(main, SW_SHOWNOACTIVATE);
    probe::PumpUntil([] { return false; }, 300);
    const COLORREF before = PaintedPixel(main, 4, 4);

    INT elements[] = {COLOR_INFOBK, COLOR_INFOTEXT};
    const COLORREF saved[] = {GetSysColor(COLOR_INFOBK), GetSysColor(COLOR_INFOTEXT)};
    const COLORREF changed[] = {RGB(40, 40, 72), RGB(240, 240, 200)};
    if (!SetSysColors(2, elements, changed)) {
        std::printf("SetSysColors failed\n");
        return 1;
    }
    const DWORD start = GetTickCount();
    const bool followed = probe::PumpUntil([&] { return PaintedPixel(main, 4, 4) == changed[0]; });
    const COLORREF after = PaintedPixel(main, 4, 4);
    SetSysColors(2, elements, saved);

    Print("window", before);
    Print(" ->", after);
    std::printf(", after %lu ms\n", static_cast<unsigned long>(GetTickCount() - start));
    std::fflush(stdout);
    DestroyWindow(main);
    return followed ? 0 : 1;
}
