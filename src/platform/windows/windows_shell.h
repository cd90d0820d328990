// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows shell's default action for a file path or web address.
#pragma once

#include <cstdint>
#include <string>

namespace quillon {

// ShellExecuteW with no owner window, no verb, no parameters, no working folder and
// SW_SHOWNORMAL, the text converted from UTF-8 to UTF-16. Returns the call's result as an
// unsigned number: greater than 32 means the shell accepted the request.
std::uintptr_t ShellExecuteDefault(const std::string& utf8);

}  // namespace quillon
