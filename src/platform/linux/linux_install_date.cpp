// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/linux_install_date.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <time.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/install_date_source.h"

namespace quillon {

namespace {

// Only moments after 1970-01-01 00:00:00 UTC that fit the 32-bit count are install moments.
bool Usable(std::int64_t seconds) {
    // Zero is refused and 4294967295 is the last value accepted.
    return seconds > 0 && seconds <= std::numeric_limits<std::uint32_t>::max();
}

// Callers check Usable first; otherwise the cast would wrap, turning 4294967296 into 0.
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
    struct statfs fs {};
    // The magic numbers are 32 bits wide; a 32-bit f_type holds ramfs's as a negative int.
    if (statfs(path.c_str(), &fs) == 0) t.filesystemType = static_cast<std::uint32_t>(fs.f_type);
    return t;
}

std::optional<std::int64_t> BootTimeOfProcStat(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name;
        long long seconds = 0;
        if (fields >> name && name == "btime" && fields >> seconds && seconds > 0) return seconds;
    }
    return std::nullopt;
}

std::optional<std::int64_t> SystemBootTime() {
    std::ifstream stat("/proc/stat");
    std::ostringstream text;
    text << stat.rdbuf();
    if (const auto btime = BootTimeOfProcStat(text.str())) return btime;
    // No /proc (a chroot without it): the two clocks tell the same.
    timespec now{}, sinceBoot{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(now.tv_sec) - static_cast<std::int64_t>(sinceBoot.tv_sec);
}

bool IsMadeAtStart(std::int64_t filesystemType) {
    switch (filesystemType) {
        case TMPFS_MAGIC:
        case RAMFS_MAGIC:
        case OVERLAYFS_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

LinuxInstallDateSource::LinuxInstallDateSource(LinuxInstallDateFiles files, FileTimesLookup lookup,
                                               BootTimeLookup bootTime)
    : files_(std::move(files)), timesOf_(std::move(lookup)), bootTime_(std::move(bootTime)) {}

InstallDateAnswer LinuxInstallDateSource::Query() const {
    LinuxInstallDateOrigin ignored;
    return Query(ignored);
}

// Whether the root's birth can be the system's install: a root made at start or born since
// the machine booted is a container's or a sandbox's, made when it started. Where the boot
// time cannot be told the birth still counts: most roots are the system's.
bool LinuxInstallDateSource::RootIsTheSystems(const FileTimes& root) const {
    if (root.filesystemType && IsMadeAtStart(*root.filesystemType)) return false;
    const std::optional<std::int64_t> boot = bootTime_ ? bootTime_() : std::nullopt;
    return !boot || *root.birth <= *boot;
}

InstallDateAnswer LinuxInstallDateSource::Query(LinuxInstallDateOrigin& origin) const {
    if (auto root = timesOf_(files_.root);
        root && root->birth && Usable(*root->birth) && RootIsTheSystems(*root)) {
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
        // Both installer origins give the same source; which of the two times was used is dropped
        // here.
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
    // The query fills origin, so it must come before the line that translates it. The source is
    // built with the default paths and the statx lookup.
    history.current = LinuxInstallDateSource().Query(origin);
    history.source = InstallSourceOf(origin);
    return history;
}

}  // namespace quillon
