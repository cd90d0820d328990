// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: windows that the system refuses to make. A CBT
// hook refuses every window of one class, as a system out of window handles or desktop heap
// would; the form that needed it raises an error that says so (the guard shows it), and the
// program without its main window says why in a box and exits with 1. Prints each row; exit
// code 0 when every row held.
#include <cstdio>
#include <string>

#include "app/system.h"
#include "core/error.h"
#include "probe_window.h"
#include "win32/about_dialog.h"
#include "win32/main_window.h"
#include "win32/window_program.h"

namespace {

const wchar_t* refusedClass = nullptr;

LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && refusedClass) {
        wchar_t name[64] = {};
        GetClassNameW(reinterpret_cast<HWND>(wParam), name, 64);
        if (lstrcmpiW(name, refusedClass) == 0) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool held = true;

void Check(bool condition, const std::string& what) {
    std::printf("%s: %s\n", condition ? "ok" : "FAILED", what.c_str());
    std::fflush(stdout);
    held = held && condition;
}

// What a form raised while it was made, or nothing.
std::string Raised(const std::function<void()>& make) {
    return quillon::FailureOf(make).value_or("");
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The text of the message box that the program shows, read and closed from inside its loop;
// an About dialog that opened after all is closed too, so that a failing row ends.
std::string boxText;

void CALLBACK CloseTheBox(HWND, UINT, UINT_PTR, DWORD) {
    if (const HWND about = FindWindowW(L"QuillonAboutDialog", nullptr))
        PostMessageW(about, WM_CLOSE, 0, 0);
    const HWND box = FindWindowW(L"#32770", nullptr);
    if (!box || !IsWindowVisible(box)) return;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (lstrcmpiW(name, L"Static") == 0 && GetWindowTextLengthW(child) > 0)
            boxText = probe::ControlText(child);
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// A main window destroyed half made posts the quit message, as a closed one does: each row
// starts without one.
void ForgetQuit() {
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

}  // namespace

int main() {
    probe::StartAsTheProgram();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    SetWindowsHookExW(WH_CBT, Refuse, nullptr, GetCurrentThreadId());
    SetTimer(nullptr, 0, 200, CloseTheBox);

    // The form's own window, and a control it makes in WM_CREATE.
    for (const wchar_t* refused : {L"QuillonMainWindow", L"Button", L"Edit"}) {
        refusedClass = refused;
        ForgetQuit();
        quillon::win32::MainWindow window(quillon::SystemWindowServices());
        HWND made = nullptr;
        const std::string raised = Raised([&] { made = window.create(instance); });
        std::printf("main window without a %ls: raised \"%s\"\n", refused, raised.c_str());
        Check(!made && StartsWith(raised, "Unable to create the window"),
              "the main window without its " + quillon::WideToUtf8(refused) + " raises");
    }
    for (const wchar_t* refused : {L"QuillonAboutDialog", L"Static"}) {
        refusedClass = refused;
        ForgetQuit();
        const std::string raised = Raised([&] {
            quillon::win32::ShowAboutDialog(instance, nullptr,
                                            [](const std::string&) { return true; });
        });
        std::printf("About without a %ls: raised \"%s\"\n", refused, raised.c_str());
        Check(StartsWith(raised, "Unable to create the window"),
              "About without its " + quillon::WideToUtf8(refused) + " raises");
    }

    // The program itself: a box that says why, then exit code 1. Windows sends WM_DESTROY to
    // a main window whose WM_CREATE failed (its result box refused), which posts the quit
    // message; Wine does not, so that row posts it as Windows would. It must not close the
    // box unseen. The box itself needs the Button class, which no row refuses here.
    struct ProgramRow {
        const wchar_t* refused;
        bool quitAsked;
    };
    for (const ProgramRow& row : {ProgramRow{L"QuillonMainWindow", false},
                                  ProgramRow{L"Edit", false}, ProgramRow{L"Edit", true}}) {
        refusedClass = row.refused;
        boxText.clear();
        ForgetQuit();
        if (row.quitAsked) PostQuitMessage(0);
        const int status = quillon::win32::RunWindowProgram(instance, SW_SHOWNORMAL,
                                                            quillon::SystemWindowServices());
        const std::string name =
            quillon::WideToUtf8(row.refused) + (row.quitAsked ? ", the quit message posted" : "");
        std::printf("the program without a %s: exit code %d, box \"%s\"\n", name.c_str(), status,
                    boxText.c_str());
        Check(status == 1 && StartsWith(boxText, "Unable to create the window"),
              "the program without a " + name + " says why and exits with 1");
    }
    return held ? 0 : 1;
}
