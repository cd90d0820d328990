// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: an error box opened while another is open (a
// handler that the first box's message loop runs fails too). Ctrl+C copies the box it is
// pressed in, the inner one and then the outer one again once the inner has closed; once both
// have closed, a later dialog keeps the names its buttons were given. Prints each step; exit
// code 0 when every step held.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "probe_window.h"
#include "win32/error_box.h"

namespace {

const std::wstring kOuterCaption = L"outer box", kOuterText = L"The first failure.";
const std::wstring kInnerCaption = L"inner box", kInnerText = L"The second failure.";

int step = 0;
bool held = true;
DWORD started = 0;

void Check(bool condition, const char* what) {
    std::printf("%s: %s\n", condition ? "ok" : "FAILED", what);
    std::fflush(stdout);
    held = held && condition;
}

std::wstring Clipboard() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void EmptyTheClipboard() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

// Ctrl+C in the box as the box's own message loop meets it; true when the clipboard then
// holds what the box with that caption and text copies.
bool CopiesItself(HWND box, const std::wstring& caption, const std::wstring& text) {
    EmptyTheClipboard();
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    // What the dialog's message loop does with each message before it dispatches it.
    MSG key{box, WM_KEYDOWN, 'C', 1, GetTickCount(), {}};
    CallMsgFilterW(&key, MSGF_DIALOGBOX);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    const std::wstring rule = L"---------------------------\r\n";
    const std::wstring expected =
        rule + caption + L"\r\n" + rule + text + L"\r\n" + rule + L"OK   Cancel   \r\n" + rule;
    return Clipboard() == expected;
}

HWND Box(const std::wstring& caption) { return FindWindowW(L"#32770", caption.c_str()); }

// Runs inside the boxes' message loops, one step a tick.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (GetTickCount() - started > 20000) {
        std::printf("FAILED: step %d never came\n", step);
        std::fflush(stdout);
        ExitProcess(1);
    }
    if (step == 0) {
        const HWND outer = Box(kOuterCaption);
        if (!outer || !IsWindowVisible(outer)) return;
        step = 1;
        Check(CopiesItself(outer, kOuterCaption, kOuterText), "Ctrl+C copies the first box");
        step = 2;
        quillon::win32::ShowMessageErrorBox(outer, kInnerCaption, kInnerText);
        step = 4;
    } else if (step == 2) {
        const HWND inner = Box(kInnerCaption);
        if (!inner || !IsWindowVisible(inner)) return;
        step = 3;
        Check(CopiesItself(inner, kInnerCaption, kInnerText),
              "Ctrl+C copies the second box while both are open");
        PostMessageW(inner, WM_COMMAND, IDOK, 0);
    } else if (step == 4) {
        const HWND outer = Box(kOuterCaption);
        if (!outer || GetActiveWindow() != outer) return;
        step = 5;
        Check(CopiesItself(outer, kOuterCaption, kOuterText),
              "Ctrl+C copies the first box again once the second has closed");
        PostMessageW(outer, WM_COMMAND, IDOK, 0);
    }
}

// A dialog template in memory with "Later" and "Not now" as its IDOK and IDCANCEL.
class LaterTemplate {
public:
    LaterTemplate() {
        DLGTEMPLATE dialog{};
        dialog.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME;
        dialog.cdit = 2;
        dialog.cx = 120;
        dialog.cy = 40;
        add(&dialog, sizeof dialog);
        words({0, 0, 0});  // no menu, the standard class, no title
        button(IDOK, 5, L"Later");
        button(IDCANCEL, 60, L"Not now");
    }
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void add(const void* data, std::size_t bytes) {
        const auto* from = static_cast<const WORD*>(data);
        words_.insert(words_.end(), from, from + bytes / sizeof(WORD));
    }
    void words(std::initializer_list<WORD> list) { words_.insert(words_.end(), list); }
    void button(WORD id, short x, const wchar_t* text) {
        if (words_.size() % 2) words_.push_back(0);  // each item on a DWORD boundary
        DLGITEMTEMPLATE item{};
        item.style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
        item.x = x;
        item.y = 10;
        item.cx = 50;
        item.cy = 14;
        item.id = id;
        add(&item, sizeof item);
        words({0xFFFF, 0x0080});  // BUTTON
        for (const wchar_t* c = text; *c; ++c) words_.push_back(static_cast<WORD>(*c));
        words({0, 0});  // the end of the text, no creation data
    }
    std::vector<WORD> words_;
};

INT_PTR CALLBACK LaterProcedure(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::string Text(HWND control) { return probe::ControlText(control); }

}  // namespace

int main() {
    probe::StartAsTheProgram();
    started = GetTickCount();
    SetTimer(nullptr, 0, 50, Tick);
    quillon::win32::ShowMessageErrorBox(nullptr, kOuterCaption, kOuterText);
    Check(step == 5, "both boxes opened and closed");

    const LaterTemplate later;
    HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), later.get(), nullptr,
                                             LaterProcedure, 0);
    if (!dialog) {
        std::printf("FAILED: no later dialog (%lu)\n", GetLastError());
        return 1;
    }
    SetActiveWindow(dialog);
    probe::PumpUntil([] { return false; }, 300);
    const std::string ok = Text(GetDlgItem(dialog, IDOK));
    const std::string cancel = Text(GetDlgItem(dialog, IDCANCEL));
    std::printf("the later dialog's buttons: \"%s\", \"%s\"\n", ok.c_str(), cancel.c_str());
    Check(ok == "Later" && cancel == "Not now", "a later dialog keeps its buttons' names");
    DestroyWindow(dialog);
    return held ? 0 : 1;
}
