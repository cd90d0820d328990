// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The install moment on Linux, which keeps no such value: the birth time of the root
// folder where the filesystem records one and it can be the system's (not a root made in
// memory or as an overlay, nor one born after the machine last booted: a container's or a
// sandbox's own root), else the installer's own records (the older of their birth and
// modification times), else the machine id written when the system was first set up.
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
// modification, in seconds since 1970-01-01 00:00:00 UTC; and the type of the filesystem it
// is on (statfs's f_type, a magic number of <linux/magic.h>) where that could be read.
struct FileTimes {
    std::optional<std::int64_t> birth;
    std::int64_t modification = 0;
    std::optional<std::int64_t> filesystemType;
};

// The times of a path, or nothing when it cannot be looked at (missing, say).
using FileTimesLookup = std::function<std::optional<FileTimes>(const std::string& path)>;

// The real lookup, through statx and statfs.
std::optional<FileTimes> StatxFileTimes(const std::string& path);

// When the machine last booted, in seconds since 1970-01-01 00:00:00 UTC, or nothing when it
// cannot be told.
using BootTimeLookup = std::function<std::optional<std::int64_t>()>;

// The real lookup: btime of /proc/stat, else the real clock less the time since boot.
std::optional<std::int64_t> SystemBootTime();

// The btime line of /proc/stat's text, or nothing when there is none that reads.
std::optional<std::int64_t> BootTimeOfProcStat(const std::string& text);

// Whether a filesystem of this type (statfs's f_type) is one a container or a sandbox
// builds its root on at start: tmpfs, ramfs, overlayfs. Its root is born then.
bool IsMadeAtStart(std::int64_t filesystemType);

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
                                    FileTimesLookup lookup = StatxFileTimes,
                                    BootTimeLookup bootTime = SystemBootTime);
    InstallDateAnswer Query() const override;
    // The answer together with where it came from.
    InstallDateAnswer Query(LinuxInstallDateOrigin& origin) const;

private:
    bool RootIsTheSystems(const FileTimes& root) const;

    LinuxInstallDateFiles files_;
    FileTimesLookup timesOf_;
    BootTimeLookup bootTime_;
};

}  // namespace quillon
