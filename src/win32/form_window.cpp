// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/form_window.h"

#include <cwchar>
#include <utility>

#include "win32/system_error.h"

namespace quillon::win32 {

namespace {

// Ties a form object to its top-level window and routes the window's messages to it. createWindow
// passes the form along with the creation call, and Procedure stores it at WM_NCCREATE in the user
// data, for its own lookups, and in this property, for Of. PreTranslate finds the form through Of
// and offers it keys before the dialog handling. Whichever goes first, form or window, both links
// are cut.
constexpr const wchar_t* kFormProperty = L"QuillonForm";

}  // namespace

FormWindow::~FormWindow() {
    if (window_) {
        // Cut before DestroyWindow, whose messages would otherwise reach a form already being
        // destroyed; Procedure gives them to DefWindowProcW.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        RemovePropW(window_, kFormProperty);
        DestroyWindow(window_);
    }
}

// A window without the property gives null, whereas its user data could hold anything.
FormWindow* FormWindow::Of(HWND topLevel) {
    return topLevel ? static_cast<FormWindow*>(GetPropW(topLevel, kFormProperty)) : nullptr;
}

void FormWindow::Register(HINSTANCE instance, const wchar_t* className, HICON icon,
                          HICON smallIcon) {
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
    // A class is registered once; a later call with the same name keeps the first icons.
    if (GetClassInfoExW(instance, className, &known)) return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass))
        ThrowSystemError("Unable to register the window class", GetLastError());
}

HWND FormWindow::createWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* title,
                              DWORD style, DWORD exStyle, HWND owner) {
    creationFailure_ = nullptr;
    const HWND made =
        CreateWindowExW(exStyle, className, title, style, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, this);
    if (made) return made;
    // Read at once, before another call can overwrite it.
    const DWORD error = GetLastError();
    // What the form raised during WM_CREATE says more than the system's error, so it goes first.
    if (creationFailure_) std::rethrow_exception(std::exchange(creationFailure_, nullptr));
    ThrowSystemError("Unable to create the window", error);
}

HWND Made(HWND window) {
    if (!window) ThrowSystemError("Unable to create the window", GetLastError());
    return window;
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    FormWindow* form = nullptr;
    if (message == WM_NCCREATE) {
        form = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        SetPropW(window, kFormProperty, form);
    } else {
        form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    // Some messages, such as WM_GETMINMAXINFO, arrive before WM_NCCREATE has stored the form.
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    if (message == WM_CREATE) {
        // No exception may cross the system's frames: what the form raises while it makes its
        // controls goes back to createWindow, and the window is not made.
        try {
            result = form->handle(message, wParam, lParam);
        } catch (...) {
            form->creationFailure_ = std::current_exception();
            // -1 makes the system destroy the window and CreateWindowExW return null.
            return -1;
        }
    } else {
        result = form->handle(message, wParam, lParam);
    }
    // Comes after handle, so the form sees this last message with window_ still set. Clearing it
    // keeps the destructor from destroying the window again.
    if (message == WM_NCDESTROY) {
        RemovePropW(window, kFormProperty);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
    }
    return result;
}

bool PreTranslate(MSG& message) {
    if (!message.hwnd) return false;
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    FormWindow* form = FormWindow::Of(top);
    if (!form) return false;
    // The form goes first, because IsDialogMessageW would take keys such as Tab and Enter. True
    // means the message is used up.
    if (form->translateKeys(message)) return true;
    return IsDialogMessageW(top, &message) != FALSE;
}

bool IsButton(HWND control) {
    wchar_t name[16] = {};
    if (!control || !GetClassNameW(control, name, 16) || _wcsicmp(name, L"Button") != 0)
        return false;
    // The type is a number, not flags, so it is masked and compared whole; check boxes and radio
    // buttons fail.
    const auto type = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

}  // namespace quillon::win32
