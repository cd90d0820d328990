// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the system says of a failed call, for the error box: the windows raise a
// quillon::Error with it, and their guard shows it.
#pragma once

#include <windows.h>

#include <string>

namespace quillon::win32 {

// The system's sentence for an error code (GetLastError's, or an HRESULT), with the code
// in hex: "Class not registered (0x80040154)"; the code alone where the system has no text.
std::string SystemReason(DWORD code);

// Raises a quillon::Error "what: reason", or "what" alone for ERROR_SUCCESS.
[[noreturn]] void ThrowSystemError(const std::string& what, DWORD code);

}  // namespace quillon::win32
