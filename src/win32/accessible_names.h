// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Names and descriptions for assistive technology where a control's window text is not its
// name (the result box, the About dialog's fields) and the big button's description of its
// keys. The control answers WM_GETOBJECT with the system's own accessible object for it,
// wrapped so that only the name and the description are ours: its role, states, value and
// actions stay the standard control's. oleacc is loaded on the first question, so a run that
// no screen reader asks pays nothing for it.
#pragma once

#include <windows.h>

namespace quillon::win32 {

// Either may be null: that one stays the standard control's. Kept until the control goes.
void AnnotateControl(HWND control, const wchar_t* name, const wchar_t* description);

}  // namespace quillon::win32
