// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>
// after windows.h, which it builds on
#include <lmcons.h>

#include "platform/user_name.h"
#include "platform/windows/windows_text.h"

namespace quillon {

std::string CurrentUserName() {
    std::wstring name(UNLEN + 1, L'\0');
    DWORD size = static_cast<DWORD>(name.size());
    // On success size counts the characters written including the terminating zero.
    if (!GetUserNameW(name.data(), &size) || size <= 1) return kUnknownUserName;
    name.resize(size - 1);
    return WideToUtf8(name);
}

}  // namespace quillon
