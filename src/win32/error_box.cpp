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
HHOOK renameHook = nullptr;
HHOOK copyHook = nullptr;
const std::wstring* shownCaption = nullptr;
const std::wstring* shownText = nullptr;

void CopyBox(HWND box) {
    const std::wstring rule = L"---------------------------\r\n";
    const std::wstring copied = rule + *shownCaption + L"\r\n" + rule + *shownText + L"\r\n" +
                                rule + L"OK   Cancel   \r\n" + rule;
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

LRESULT CALLBACK CopyOnCtrlC(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && message->wParam == 'C' &&
        GetKeyState(VK_CONTROL) < 0 && shownCaption && shownText) {
        CopyBox(GetAncestor(message->hwnd, GA_ROOT));
        return TRUE;
    }
    return CallNextHookEx(copyHook, code, wParam, lParam);
}

LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        wchar_t name[16] = {};
        // The message box's own dialog class.
        if (GetClassNameW(box, name, 16) && lstrcmpW(name, L"#32770") == 0) {
            SetDlgItemTextW(box, IDOK, L"OK");
            SetDlgItemTextW(box, IDCANCEL, L"Cancel");
        }
    }
    return CallNextHookEx(renameHook, code, wParam, lParam);
}

// The two hooks, on this thread, while one box is open.
class BoxHooks {
public:
    BoxHooks(const std::wstring& caption, const std::wstring& text) {
        shownCaption = &caption;
        shownText = &text;
        renameHook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
        copyHook = SetWindowsHookExW(WH_MSGFILTER, CopyOnCtrlC, nullptr, GetCurrentThreadId());
    }
    ~BoxHooks() {
        if (renameHook) UnhookWindowsHookEx(renameHook);
        if (copyHook) UnhookWindowsHookEx(copyHook);
        renameHook = copyHook = nullptr;
        shownCaption = shownText = nullptr;
    }
    BoxHooks(const BoxHooks&) = delete;
    BoxHooks& operator=(const BoxHooks&) = delete;
};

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
