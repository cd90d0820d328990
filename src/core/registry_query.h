// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows registry's answers for the install-date value, and what they mean. Kept apart
// from the calls (platform/windows) so that their meaning is checked on every system.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/install_date.h"
#include "core/install_history.h"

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

// Windows keeps each installation that a feature update or a reset replaced under
// HKLM\SYSTEM\Setup, in a subkey named "Source OS (Updated on <date>)".
inline constexpr const char* kSetupKeyPath = "SYSTEM\\Setup";
inline constexpr const char* kSourceOsKeyPrefix = "Source OS (Updated on ";
inline constexpr const char* kSourceOsKeySuffix = ")";

// True for "Source OS (Updated on <something>)", compared without case as Windows compares
// key names; "Source OS", "Source OSX" or a name with more after the bracket are other keys.
bool IsSourceOsKeyName(const std::string& name);

// What was read from one such subkey: its InstallDate as the calls returned it, and the text
// values where they are present.
struct SourceOsKeyRead {
    std::string key;
    RegistryQueryResult installDate;
    std::optional<std::string> productName;
    std::optional<std::string> currentBuild;
    std::optional<std::string> displayVersion;
    std::optional<std::string> releaseId;
};

// Adds the subkey to the history as an earlier installation, kept in order of their
// moments, oldest first (keys of the same moment in the order they were added); or, when its
// InstallDate is missing, unusable, 0 (never set) or later than `readAtSeconds` (the moment
// of reading, seconds since 1970 UTC; 0xFFFFFFFF would be an installation in 2106), as a
// warning that names it: such a key is never an error. A key whose name is not that of a
// "Source OS" key is passed over.
void AddSourceOsKey(InstallHistory& history, const SourceOsKeyRead& read,
                    std::int64_t readAtSeconds);

}  // namespace quillon
