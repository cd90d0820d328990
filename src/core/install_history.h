// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the system keeps about when it was installed, for the command line: the current
// install moment and where it was found, and on Windows the installations that feature
// updates and resets replaced, each kept under its own "Source OS" key. The window only
// reads the current moment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/install_date.h"

namespace quillon {

// Where the current install moment was found.
enum class InstallSource { Registry, RootBirth, InstallerRecords, MachineId };

// "registry", "root_birth", "installer_records", "machine_id".
const char* InstallSourceName(InstallSource source);

// An installation that a later one replaced.
struct EarlierInstall {
    std::string key;  // the key's name, "Source OS (Updated on ...)"
    std::uint32_t seconds = 0;
    std::optional<std::string> productName;
    std::optional<std::string> currentBuild;
    std::optional<std::string> displayVersion;  // DisplayVersion, else ReleaseId
};

struct InstallHistory {
    InstallDateAnswer current;
    // Set whenever `current` is a count; nothing when no moment was found.
    std::optional<InstallSource> source;
    // Oldest first (AddSourceOsKey keeps them so).
    std::vector<EarlierInstall> earlier;
    // Keys that were found but hold no usable install moment, one sentence each.
    std::vector<std::string> warnings;
};

// The earliest of the earlier installations and the current one, in seconds since 1970; the
// current moment's answer must be a count.
std::uint32_t FirstInstallSeconds(const InstallHistory& history);

}  // namespace quillon
