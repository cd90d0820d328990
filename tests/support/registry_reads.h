// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Registry reads of an InstallDate value as the system would answer them, for the tables of
// the core and the command line.
#pragma once

#include <array>
#include <cstdint>

#include "core/registry_query.h"

namespace quillon::test {

// The read's status, the value's type and size, and the first four bytes it gave.
inline RegistryQueryResult RegistryRead(std::uint32_t type, std::uint32_t size,
                                        long read = winreg::kErrorSuccess,
                                        std::array<std::uint8_t, 4> data = {}) {
    RegistryQueryResult r;
    r.readStatus = read;
    r.type = type;
    r.size = size;
    r.data = data;
    return r;
}

// A four-byte value holding the count, least significant byte first: a REG_DWORD unless the
// type is another.
inline RegistryQueryResult DwordRead(std::uint32_t count, std::uint32_t type = winreg::kRegDword) {
    return RegistryRead(
        type, 4, winreg::kErrorSuccess,
        {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8),
         static_cast<std::uint8_t>(count >> 16), static_cast<std::uint8_t>(count >> 24)});
}

}  // namespace quillon::test
