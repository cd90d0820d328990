// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Names and descriptions for assistive technology where a control's window text is not its
// name (the result box, the About dialog's fields) and the big button's description of its
// keys: annotations through oleacc's IAccPropServices, which MSAA and UI Automation both
// read. The standard controls give everything else themselves.
#pragma once

#include <windows.h>

namespace quillon::win32 {

void AnnotateName(HWND control, const wchar_t* name);
void AnnotateDescription(HWND control, const wchar_t* description);
// Takes the annotations away again; called when the control is destroyed.
void ClearAnnotations(HWND control);

}  // namespace quillon::win32
