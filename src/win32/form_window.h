// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The small wrapper both windows are built on: the window procedure finds its object from
// lpCreateParams at WM_NCCREATE (kept in GWLP_USERDATA) and hands every message to the
// object's one switch; the message loops give each form the keys it handles itself before
// the dialog navigation (Tab, Space on a button) that IsDialogMessage does.
#pragma once

#include <windows.h>

#include <exception>

namespace quillon::win32 {

class FormWindow {
public:
    FormWindow() = default;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    virtual ~FormWindow();

    HWND window() const { return window_; }

    // The form whose top-level window this is, or null.
    static FormWindow* Of(HWND topLevel);

protected:
    // Registers the class once per process, with the title bar's and the task bar's icons;
    // raises a quillon::Error with the system's reason where it cannot.
    static void Register(HINSTANCE instance, const wchar_t* className, HICON icon,
                         HICON smallIcon = nullptr);
    // Makes the form's window, or raises: what the form itself raised while it was made
    // (its WM_CREATE), else a quillon::Error with the system's reason.
    HWND createWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* title,
                      DWORD style, DWORD exStyle, HWND owner);
    // The keys the form takes before dialog navigation sees them; true when taken.
    virtual bool translateKeys(const MSG& message) = 0;
    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT byDefault(UINT message, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcW(window_, message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    friend bool PreTranslate(MSG& message);

    HWND window_ = nullptr;
    std::exception_ptr creationFailure_;
};

// A window or control just made (CreateWindowExW's result), or a quillon::Error with the
// system's reason when there is none.
HWND Made(HWND window);

// One message of a loop through the forms' keys and dialog navigation: true when it was
// taken there and must not be dispatched.
bool PreTranslate(MSG& message);

// Whether a child window is a push button of any kind (the Enter key presses a focused one).
bool IsButton(HWND control);

}  // namespace quillon::win32
