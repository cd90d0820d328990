#include "linux_install_date.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace quillon {

namespace {

struct FileTimes {
    std::optional<std::int64_t> birth;
    std::int64_t change = 0;  // last modification
};

std::optional<FileTimes> TimesOf(const std::string& path) {
    struct statx sx {};
    if (statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME | STATX_MTIME, &sx) != 0) {
        return std::nullopt;
    }
    FileTimes t;
    if (sx.stx_mask & STATX_BTIME) t.birth = sx.stx_btime.tv_sec;
    t.change = sx.stx_mtime.tv_sec;
    return t;
}

// Only moments after 1970-01-01 00:00:00 UTC that fit the 32-bit count are install moments.
bool Usable(std::int64_t seconds) {
    return seconds > 0 && seconds <= std::numeric_limits<std::uint32_t>::max();
}

InstallDateAnswer CountOf(std::int64_t seconds) {
    return InstallDateAnswer::OfCount(static_cast<std::uint32_t>(seconds));
}

}  // namespace

LinuxInstallDateSource::LinuxInstallDateSource(LinuxInstallDateFiles files) : files_(std::move(files)) {}

InstallDateAnswer LinuxInstallDateSource::Query() const {
    LinuxInstallDateOrigin ignored;
    return Query(ignored);
}

InstallDateAnswer LinuxInstallDateSource::Query(LinuxInstallDateOrigin& origin) const {
    if (auto root = TimesOf(files_.root); root && root->birth && Usable(*root->birth)) {
        origin = LinuxInstallDateOrigin::RootBirth;
        return CountOf(*root->birth);
    }
    for (const std::string& record : files_.installerRecords) {
        const auto times = TimesOf(record);
        if (!times) continue;
        if (times->birth && Usable(*times->birth)) {
            origin = LinuxInstallDateOrigin::InstallerRecordBirth;
            return CountOf(*times->birth);
        }
        if (Usable(times->change)) {
            origin = LinuxInstallDateOrigin::InstallerRecordChange;
            return CountOf(times->change);
        }
    }
    if (auto id = TimesOf(files_.machineId); id && Usable(id->change)) {
        origin = LinuxInstallDateOrigin::MachineId;
        return CountOf(id->change);
    }
    origin = LinuxInstallDateOrigin::None;
    return InstallDateAnswer::Of(InstallDateAnswer::Kind::ValueDoesNotExist);
}

std::unique_ptr<InstallDateSource> MakeSystemInstallDateSource() {
    return std::make_unique<LinuxInstallDateSource>();
}

}  // namespace quillon
