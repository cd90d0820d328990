// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/window_program.h"

#include <commctrl.h>
#include <objbase.h>

#include <optional>
#include <string>

#include "core/error.h"
#include "platform/windows/windows_text.h"
#include "win32/error_box.h"
#include "win32/main_window.h"
#include "win32/run_time_lookups.h"

namespace quillon::win32 {

namespace {

// Per-monitor awareness v2 where Windows has it; the manifest asks for the same, and on
// systems before Windows 10 system awareness is what there is.
void BecomeDpiAware() {
    const auto perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
    if (const auto set = Lookups().SetProcessDpiAwarenessContext; set && set(perMonitorV2)) return;
    SetProcessDPIAware();
}

// Holds COM open on this thread for its own lifetime. A second initialisation reports S_FALSE,
// which still counts as success and still needs its CoUninitialize; a failed one must not get one.
class ComApartment {
public:
    ComApartment()
        : ok_(SUCCEEDED(
              CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComApartment() {
        if (ok_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool ok_;
};

}  // namespace

int RunWindowProgram(HINSTANCE instance, int showCommand, WindowServices services) {
    BecomeDpiAware();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const ComApartment com;

    MainWindow main(std::move(services));
    HWND window = nullptr;
    // Without its window the program cannot do what it was started for: a box says why, in
    // the system's words, and the exit code 1 tells whoever started it. The box has OK alone,
    // since there is no window to go back to.
    if (const std::optional<std::string> failure =
            FailureOf([&] { window = main.create(instance); })) {
        // A main window destroyed half made has posted the quit message, as a closed one
        // does; left in the queue it would end the box before the user saw it.
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        MessageBoxW(nullptr, Utf8ToWide(Sentence(*failure)).c_str(), ErrorBoxCaption().c_str(),
                    MB_OK | MB_ICONERROR);
        return 1;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    int exitCode = 0;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            exitCode = static_cast<int>(message.wParam);
            break;
        }
        if (got < 0) {
            exitCode = 1;
            break;
        }
        if (PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return exitCode;
}

}  // namespace quillon::win32
