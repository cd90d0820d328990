// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Names, descriptions, roles and states for assistive technology where the standard
// control's are not the control's: the result box's and the About dialog's fields' names, the
// big button's description of its keys and that it never takes the focus, the About links,
// which are owner-drawn buttons, as links. The control answers WM_GETOBJECT with the system's
// own accessible object for it, wrapped so that only what is given here is ours: the rest
// (value, actions, location, ...) stays the standard control's. oleacc is loaded on the first
// question, so a run that no screen reader asks pays nothing for it.
#pragma once

#include <windows.h>

namespace quillon::win32 {

struct AccessibleAnswer {
    const wchar_t* name = nullptr;         // null: the standard control's
    const wchar_t* description = nullptr;  // null: the standard control's
    long role = 0;                         // ROLE_SYSTEM_...; 0: the standard control's
    long statesAdded = 0;                  // STATE_SYSTEM_... bits set over the standard ones
    long statesRemoved = 0;                // and bits taken away
};

// Kept until the control goes.
void AnnotateControl(HWND control, const AccessibleAnswer& answer);
inline void AnnotateControl(HWND control, const wchar_t* name, const wchar_t* description) {
    AccessibleAnswer answer;
    answer.name = name;
    answer.description = description;
    AnnotateControl(control, answer);
}

}  // namespace quillon::win32
