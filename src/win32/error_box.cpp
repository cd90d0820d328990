// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/error_box.h"

#include <cstdio>

#include "core/error.h"
#include "core/window_look.h"
#include "platform/windows/windows_text.h"

namespace quillon::win32 {

std::wstring ErrorBoxCaption() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return L"quillon";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return Utf8ToWide(
        ExecutableCaption(WideToUtf8(slash == std::wstring::npos ? path : path.substr(slash + 1))));
}

namespace {

// The box's buttons are named OK and Cancel in every language, as its text calls them: the
// box is Windows' own, renamed the moment it is activated, before it is first drawn. Ctrl+C
// copies it as Windows copies a message box (caption, text and buttons between dashed
// lines), also where the system's own box does not (Wine).
//
// The hooks belong to one open box. A box can open while another is open (a handler that the
// first box's message loop runs fails too): the newer box's hooks come first and speak for
// it; closing it removes its own hooks and gives the word back to the earlier box's, and the
// last box closed leaves no hook behind for later dialogs.
class BoxHooks {
public:
    BoxHooks(const std::wstring& caption, const std::wstring& text)
        : caption_(caption), text_(text), earlier_(innermost_) {
        innermost_ = this;
        rename_ = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
        copy_ = SetWindowsHookExW(WH_MSGFILTER, CopyOnCtrlC, nullptr, GetCurrentThreadId());
    }
    ~BoxHooks() {
        if (rename_) UnhookWindowsHookEx(rename_);
        if (copy_) UnhookWindowsHookEx(copy_);
        innermost_ = earlier_;
    }
    BoxHooks(const BoxHooks&) = delete;
    BoxHooks& operator=(const BoxHooks&) = delete;

private:
    static LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CopyOnCtrlC(int code, WPARAM wParam, LPARAM lParam);
    void copy(HWND box) const;

    // The windows run on one thread: the box opened last and not yet closed.
    static BoxHooks* innermost_;

    const std::wstring& caption_;
    const std::wstring& text_;
    BoxHooks* const earlier_;
    HHOOK rename_ = nullptr;
    HHOOK copy_ = nullptr;
    // The box these hooks rename: the first message box activated once they are in place.
    HWND box_ = nullptr;
};

BoxHooks* BoxHooks::innermost_ = nullptr;

void BoxHooks::copy(HWND box) const {
    const std::wstring rule = L"---------------------------\r\n";
    const std::wstring copied =
        rule + caption_ + L"\r\n" + rule + text_ + L"\r\n" + rule + L"OK   Cancel   \r\n" + rule;
    if (!OpenClipboard(box)) return;
    EmptyClipboard();
    const std::size_t bytes = (copied.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* target = GlobalLock(memory)) {
            CopyMemory(target, copied.c_str(), bytes);
            GlobalUnlock(memory);
            if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

// Each open box has one of each hook in the thread's chain, and each calls the same function:
// the innermost box's hooks act, and the next hook is passed over where they took the
// message. CallNextHookEx ignores its handle.
LRESULT CALLBACK BoxHooks::CopyOnCtrlC(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && innermost_ && message->message == WM_KEYDOWN &&
        message->wParam == 'C' && GetKeyState(VK_CONTROL) < 0) {
        const HWND box = GetAncestor(message->hwnd, GA_ROOT);
        if (box == innermost_->box_) {
            innermost_->copy(box);
            return TRUE;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK BoxHooks::RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && innermost_) {
        const auto window = reinterpret_cast<HWND>(wParam);
        wchar_t name[16] = {};
        // The message box's own dialog class.
        if (!innermost_->box_ && GetClassNameW(window, name, 16) && lstrcmpW(name, L"#32770") == 0)
            innermost_->box_ = window;
        if (window == innermost_->box_) {
            SetDlgItemTextW(window, IDOK, L"OK");
            SetDlgItemTextW(window, IDCANCEL, L"Cancel");
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool ShowMessageErrorBox(HWND owner, const std::wstring& caption, const std::wstring& text) {
    const BoxHooks hooks(caption, text);
    return MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONERROR) == IDOK;
}

void ShowInformationBox(HWND owner, const std::wstring& caption, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
}

void RunGuarded(HWND owner, const std::function<void()>& handler, const ErrorBoxShower& show) {
    const std::optional<std::string> message = FailureOf(handler);
    if (!message || show(owner, ErrorBoxCaption(), Utf8ToWide(ErrorBoxText(*message)))) return;
    // Cancel ends the program on the spot: no close handler, no further boxes.
    std::fflush(nullptr);
    ExitProcess(0);
}

}  // namespace quillon::win32
