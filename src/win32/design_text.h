// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The design's texts (UTF-8) as the wide-character Windows calls take them.
#pragma once

#include <string>

#include "platform/windows/windows_text.h"

namespace quillon::win32 {

// A window's text as UTF-16 from the design's UTF-8; empty for none.
inline std::wstring Wide(const char* utf8) { return utf8 ? Utf8ToWide(utf8) : std::wstring(); }

}  // namespace quillon::win32
