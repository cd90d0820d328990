// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows registry's answers for the install-date value, and what they mean. Kept apart
// from the calls (platform/windows) so that their meaning is checked on every system.
#pragma once

#include <array>
#include <cstdint>

#include "core/install_date.h"

namespace quillon {

// What the Windows registry calls returned, kept apart from the calls so that their
// meaning can be checked on any system.
struct RegistryQueryResult {
    long openStatus = 0;    // RegOpenKeyExW
    long existsStatus = 0;  // RegQueryValueExW asking for type and size only
    long readStatus = 0;    // RegQueryValueExW into a 4-byte buffer
    std::uint32_t type = 0;
    std::uint32_t size = 0;  // bytes the read reported
    std::array<std::uint8_t, 4> data{};
};

namespace winreg {
constexpr long kErrorSuccess = 0;
constexpr long kErrorFileNotFound = 2;
constexpr long kErrorMoreData = 234;
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;
constexpr std::uint32_t kRegDwordBigEndian = 5;
constexpr std::uint32_t kRegQword = 11;
}  // namespace winreg

InstallDateAnswer ClassifyRegistryQuery(const RegistryQueryResult& result);

}  // namespace quillon
