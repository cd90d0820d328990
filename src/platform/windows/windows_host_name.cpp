// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "platform/host_name.h"
#include "platform/windows/windows_text.h"

namespace quillon {

namespace {

std::wstring ComputerName(COMPUTER_NAME_FORMAT format) {
    DWORD size = 0;
    // The first call gives the size, terminating zero included.
    GetComputerNameExW(format, nullptr, &size);
    if (size == 0) return {};
    std::wstring name(size, L'\0');
    if (!GetComputerNameExW(format, name.data(), &size)) return {};
    name.resize(size);
    return name;
}

}  // namespace

std::string HostName() {
    std::wstring name = ComputerName(ComputerNameDnsHostname);
    if (name.empty()) name = ComputerName(ComputerNameNetBIOS);
    return WideToUtf8(name);
}

}  // namespace quillon
