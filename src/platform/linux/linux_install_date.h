// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The install moment on Linux, which keeps no such value: the birth time of the root
// folder where the filesystem records one, else the installer's own records (the older of
// their birth and modification times), else the machine id written when the system was
// first set up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/install_date.h"
#include "core/install_history.h"

namespace quillon {

struct LinuxInstallDateFiles {
    std::string root = "/";
    std::vector<std::string> installerRecords = {"/var/log/installer", "/var/log/anaconda"};
    std::string machineId = "/etc/machine-id";
};

// What the filesystem records of a file: its birth time where it keeps one, and its last
// modification, in seconds since 1970-01-01 00:00:00 UTC.
struct FileTimes {
    std::optional<std::int64_t> birth;
    std::int64_t modification = 0;
};

// The times of a path, or nothing when it cannot be looked at (missing, say).
using FileTimesLookup = std::function<std::optional<FileTimes>(const std::string& path)>;

// The real lookup, through statx.
std::optional<FileTimes> StatxFileTimes(const std::string& path);

// Which of the files gave the answer, for the record and for tests.
enum class LinuxInstallDateOrigin {
    RootBirth,
    InstallerRecordBirth,
    InstallerRecordModification,
    MachineId,
    None
};

// Nothing for None: no moment was found.
std::optional<InstallSource> InstallSourceOf(LinuxInstallDateOrigin origin);

class LinuxInstallDateSource : public InstallDateSource {
public:
    explicit LinuxInstallDateSource(LinuxInstallDateFiles files = {},
                                    FileTimesLookup lookup = StatxFileTimes);
    InstallDateAnswer Query() const override;
    // The answer together with where it came from.
    InstallDateAnswer Query(LinuxInstallDateOrigin& origin) const;

private:
    LinuxInstallDateFiles files_;
    FileTimesLookup timesOf_;
};

}  // namespace quillon
