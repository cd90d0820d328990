// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/system_error.h"

#include <cstdio>

#include "core/error.h"
#include "platform/windows/windows_text.h"

namespace quillon::win32 {

std::string SystemReason(DWORD code) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring sentence = length && text ? std::wstring(text, length) : std::wstring();
    if (text) LocalFree(text);
    // The system's text ends in a full stop and a line break; the box adds its own stop.
    while (!sentence.empty() && (sentence.back() == L'\n' || sentence.back() == L'\r' ||
                                 sentence.back() == L' ' || sentence.back() == L'.'))
        sentence.pop_back();
    if (sentence.empty()) return std::string("error ") + hex;
    return WideToUtf8(sentence) + " (" + hex + ")";
}

void ThrowSystemError(const std::string& what, DWORD code) {
    // Some refusals (a hook's, for one) leave no code: the sentence then stands alone.
    if (code == ERROR_SUCCESS) throw Error(what);
    throw Error(what + ": " + SystemReason(code));
}

}  // namespace quillon::win32
