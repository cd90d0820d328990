// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: where a window's DPI comes from. Wine has every
// looked-up function and answers the screen's DPI through both ways, so the rows hand DpiOf
// a table of their own: one that lacks GetDpiForWindow, one whose GetDpiForWindow answers
// a DPI the screen does not have, one that answers 0 (no DPI for that window). Prints each
// row; exit code 0 when every row held.
#include <cstdio>

#include "probe_window.h"
#include "win32/run_time_lookups.h"
#include "win32/screen_units.h"

namespace {

constexpr UINT kWindowDpi = 168;

UINT WINAPI AnswerWindowDpi(HWND) { return kWindowDpi; }
UINT WINAPI AnswerNothing(HWND) { return 0; }

}  // namespace

int main() {
    probe::StartAsTheProgram();
    const HDC screen = GetDC(nullptr);
    const UINT screenDpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    if (screenDpi == kWindowDpi) {
        std::printf("the screen has the rows' own DPI, %u\n", screenDpi);
        return 1;
    }
    HWND window = CreateWindowExW(0, L"STATIC", L"dpi", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);

    struct Row {
        const char* name;
        UINT(WINAPI* getDpiForWindow)(HWND);
        HWND window;
        UINT expected;
    };
    const Row rows[] = {
        {"no GetDpiForWindow: the screen's", nullptr, window, screenDpi},
        {"GetDpiForWindow's answer", AnswerWindowDpi, window, kWindowDpi},
        {"GetDpiForWindow answers 0: the screen's", AnswerNothing, window, screenDpi},
        {"no window: the screen's", AnswerWindowDpi, nullptr, screenDpi},
    };
    bool held = true;
    for (const Row& row : rows) {
        quillon::win32::RunTimeLookups table;
        table.GetDpiForWindow = row.getDpiForWindow;
        const UINT dpi = quillon::win32::DpiOf(row.window, table);
        const bool ok = dpi == row.expected;
        std::printf("%s: %s, %u (expected %u)\n", ok ? "ok" : "FAILED", row.name, dpi,
                    row.expected);
        held = held && ok;
    }
    DestroyWindow(window);
    return held ? 0 : 1;
}
