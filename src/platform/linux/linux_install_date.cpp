// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/linux_install_date.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/install_date_source.h"

namespace quillon {

namespace {

// Only moments after 1970-01-01 00:00:00 UTC that fit the 32-bit count are install moments.
bool Usable(std::int64_t seconds) {
    return seconds > 0 && seconds <= std::numeric_limits<std::uint32_t>::max();
}

InstallDateAnswer CountOf(std::int64_t seconds) {
    return InstallDateAnswer::OfCount(static_cast<std::uint32_t>(seconds));
}

}  // namespace

std::optional<FileTimes> StatxFileTimes(const std::string& path) {
    struct statx sx {};
    if (statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME | STATX_MTIME, &sx) != 0) {
        return std::nullopt;
    }
    FileTimes t;
    if (sx.stx_mask & STATX_BTIME) t.birth = sx.stx_btime.tv_sec;
    t.modification = sx.stx_mtime.tv_sec;
    return t;
}

LinuxInstallDateSource::LinuxInstallDateSource(LinuxInstallDateFiles files, FileTimesLookup lookup)
    : files_(std::move(files)), timesOf_(std::move(lookup)) {}

InstallDateAnswer LinuxInstallDateSource::Query() const {
    LinuxInstallDateOrigin ignored;
    return Query(ignored);
}

InstallDateAnswer LinuxInstallDateSource::Query(LinuxInstallDateOrigin& origin) const {
    if (auto root = timesOf_(files_.root); root && root->birth && Usable(*root->birth)) {
        origin = LinuxInstallDateOrigin::RootBirth;
        return CountOf(*root->birth);
    }
    for (const std::string& record : files_.installerRecords) {
        const auto times = timesOf_(record);
        if (!times) continue;
        // The older of the two: a record copied or restored later is born on that day but
        // keeps the modification time of the install, and one never changed since is born
        // no later than it was last written.
        const bool birth = times->birth && Usable(*times->birth);
        if (birth && (!Usable(times->modification) || *times->birth <= times->modification)) {
            origin = LinuxInstallDateOrigin::InstallerRecordBirth;
            return CountOf(*times->birth);
        }
        if (Usable(times->modification)) {
            origin = LinuxInstallDateOrigin::InstallerRecordModification;
            return CountOf(times->modification);
        }
    }
    if (auto id = timesOf_(files_.machineId); id && Usable(id->modification)) {
        origin = LinuxInstallDateOrigin::MachineId;
        return CountOf(id->modification);
    }
    origin = LinuxInstallDateOrigin::None;
    return InstallDateAnswer::Of(InstallDateAnswer::Kind::ValueDoesNotExist);
}

std::unique_ptr<InstallDateSource> MakeSystemInstallDateSource() {
    return std::make_unique<LinuxInstallDateSource>();
}

std::optional<InstallSource> InstallSourceOf(LinuxInstallDateOrigin origin) {
    switch (origin) {
        case LinuxInstallDateOrigin::RootBirth:
            return InstallSource::RootBirth;
        case LinuxInstallDateOrigin::InstallerRecordBirth:
        case LinuxInstallDateOrigin::InstallerRecordModification:
            return InstallSource::InstallerRecords;
        case LinuxInstallDateOrigin::MachineId:
            return InstallSource::MachineId;
        case LinuxInstallDateOrigin::None:
            break;
    }
    return std::nullopt;
}

InstallHistory ReadSystemInstallHistory() {
    // Linux keeps no record of installations that a later one replaced.
    InstallHistory history;
    LinuxInstallDateOrigin origin = LinuxInstallDateOrigin::None;
    history.current = LinuxInstallDateSource().Query(origin);
    history.source = InstallSourceOf(origin);
    return history;
}

}  // namespace quillon
