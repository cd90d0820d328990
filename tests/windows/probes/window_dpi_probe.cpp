// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: where a window's DPI comes from. Wine has every
// looked-up function and answers the screen's DPI through both ways, so the rows hand DpiOf
// a table of their own: one that lacks GetDpiForWindow, one whose GetDpiForWindow answers
// a DPI the screen does not have, one that answers 0 (no DPI for that window). Then both
// windows told of a new DPI take the place the system suggests with it. Prints each row;
// exit code 0 when every row held.
#include <cstdio>

#include "app/system.h"
#include "probe_window.h"
#include "win32/about_dialog.h"
#include "win32/main_window.h"
#include "win32/run_time_lookups.h"
#include "win32/screen_units.h"

namespace {

constexpr UINT kWindowDpi = 168;

UINT WINAPI AnswerWindowDpi(HWND) { return kWindowDpi; }
UINT WINAPI AnswerNothing(HWND) { return 0; }

// Where the system would move a window that went to a screen of another DPI.
constexpr RECT kSuggested{37, 41, 37 + 500, 41 + 400};

// Tells the window of the DPI change and answers where its frame went.
RECT AfterDpiChange(HWND window, UINT dpi) {
    RECT suggested = kSuggested;
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

// The About dialog runs its own loop: the change comes from a timer inside it, which then
// closes the dialog.
UINT aboutDpi = 0;
RECT aboutFrame{};
bool aboutSeen = false;

void CALLBACK ChangeAboutDpi(HWND, UINT, UINT_PTR, DWORD) {
    const HWND about = FindWindowW(L"QuillonAboutDialog", nullptr);
    if (!about || aboutSeen) return;
    aboutSeen = true;
    aboutFrame = AfterDpiChange(about, aboutDpi);
    PostMessageW(about, WM_CLOSE, 0, 0);
}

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

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RECT mainFrame{};
    {
        quillon::win32::MainWindow main(quillon::SystemWindowServices());
        if (const HWND made = main.create(instance)) mainFrame = AfterDpiChange(made, screenDpi);
    }
    aboutDpi = screenDpi;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, ChangeAboutDpi);
    quillon::win32::ShowAboutDialog(instance, nullptr, [](const std::string&) { return true; });
    KillTimer(nullptr, timer);
    struct FrameRow {
        const char* name;
        RECT frame;
    };
    for (const FrameRow& row :
         {FrameRow{"the main window", mainFrame}, FrameRow{"the About dialog", aboutFrame}}) {
        const bool ok = row.frame.left == kSuggested.left && row.frame.top == kSuggested.top;
        std::printf("%s: %s after a DPI change: at %ld,%ld (expected %ld,%ld)\n",
                    ok ? "ok" : "FAILED", row.name, row.frame.left, row.frame.top, kSuggested.left,
                    kSuggested.top);
        held = held && ok;
    }
    return held ? 0 : 1;
}
