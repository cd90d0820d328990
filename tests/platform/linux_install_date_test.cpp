// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux install moment: the order of the places it is looked for, over file times a test
// states; when the root's birth is a container's rather than the system's; the real statx
// lookup on files a test makes; and this machine's own answer checked against the file times
// that stat(1) reads.
#include "platform/linux/linux_install_date.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "support/test_files.h"

namespace quillon {
namespace {

using Kind = InstallDateAnswer::Kind;
using Origin = LinuxInstallDateOrigin;

// Root, the installer records in the order they are tried, then the machine ID file. In the order
// cases these paths are only keys into a map; nothing on disk is read.
const LinuxInstallDateFiles kFiles{
    "/", {"/var/log/installer", "/var/log/anaconda"}, "/etc/machine-id"};

// 2010-01-01 00:00:00, 2015-01-01 00:00:00, 2020-01-01 00:00:00 and 2022-01-01 00:00:00 UTC.
constexpr std::int64_t k2010 = 1'262'304'000;
constexpr std::int64_t k2015 = 1'420'070'400;
constexpr std::int64_t k2020 = 1'577'836'800;
constexpr std::int64_t k2022 = 1'640'995'200;
// 2024-01-01 00:00:00 UTC: when the machine of the root's cases last booted. The order's
// cases boot at the last moment of the count, after every birth they hold.
constexpr std::int64_t kBoot = 1'704'067'200;
constexpr std::int64_t kLastCount = 4'294'967'295;

// Files on an ext4 filesystem, as on an installed system.
FileTimes Born(std::int64_t birth, std::int64_t modification) {
    return {birth, modification, EXT4_SUPER_MAGIC};
}
FileTimes NoBirth(std::int64_t modification) {
    return {std::nullopt, modification, EXT4_SUPER_MAGIC};
}

// The times of the paths a map holds; a path absent there cannot be looked at.
FileTimesLookup LookupIn(const std::map<std::string, FileTimes>& times) {
    return [&times](const std::string& path) -> std::optional<FileTimes> {
        const auto found = times.find(path);
        if (found == times.end()) return std::nullopt;
        return found->second;
    };
}

BootTimeLookup BootedAt(std::optional<std::int64_t> boot) {
    return [boot] { return boot; };
}

// One row of the table: the file times that exist, and the answer and origin they must lead to.
// When no time is usable, the row expects count 0 and Origin::None.
struct OrderCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::map<std::string, FileTimes> times;  // a path absent here cannot be looked at
    Kind kind;
    std::uint32_t count;
    Origin origin;
};

// GoogleTest finds this by argument type and prints the case name on failure instead of a dump of
// the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class InstallDateOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(InstallDateOrder, TakesTheFirstUsableTime) {
    const OrderCase& c = GetParam();
    Origin origin = Origin::None;
    const InstallDateAnswer answer =
        LinuxInstallDateSource(kFiles, LookupIn(c.times), BootedAt(kLastCount)).Query(origin);
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.count, c.count);
    EXPECT_EQ(origin, c.origin);
}

const OrderCase kOrderCases[] = {
    {"RootBirthBeforeEverythingElse",
     {{"/", Born(k2010, k2022)},
      {"/var/log/installer", Born(k2015, k2015)},
      {"/etc/machine-id", NoBirth(k2020)}},
     Kind::Count,
     k2010,
     Origin::RootBirth},
    {"RootWithoutBirthTimeGoesOnToTheInstaller",
     {{"/", NoBirth(k2010)},
      {"/var/log/installer", Born(k2015, k2022)},
      {"/etc/machine-id", NoBirth(k2020)}},
     Kind::Count,
     k2015,
     Origin::InstallerRecordBirth},
    {"RootBornAtTheEpochIsNoInstallMoment",
     {{"/", Born(0, k2022)}, {"/var/log/installer", Born(k2015, k2022)}},
     Kind::Count,
     k2015,
     Origin::InstallerRecordBirth},
    {"InstallerWithoutBirthTimeGivesItsModification",
     {{"/", NoBirth(k2022)},
      {"/var/log/installer", NoBirth(k2015)},
      {"/etc/machine-id", NoBirth(k2020)}},
     Kind::Count,
     k2015,
     Origin::InstallerRecordModification},
    // A record copied or restored after the install is born that day; its modification time
    // still says when the installer wrote it. Of the two the older counts.
    {"InstallerCopiedLaterGivesItsOlderModification",
     {{"/", NoBirth(k2022)},
      {"/var/log/installer", Born(k2022, k2010)},
      {"/etc/machine-id", NoBirth(k2020)}},
     Kind::Count,
     k2010,
     Origin::InstallerRecordModification},
    {"InstallerBornAndWrittenAtOnceGivesItsBirth",
     {{"/var/log/installer", Born(k2015, k2015)}},
     Kind::Count,
     k2015,
     Origin::InstallerRecordBirth},
    {"InstallerWrittenAtTheEpochGivesItsBirth",
     {{"/var/log/installer", Born(k2015, 0)}, {"/etc/machine-id", NoBirth(k2020)}},
     Kind::Count,
     k2015,
     Origin::InstallerRecordBirth},
    {"InstallerBornAtTheEpochGivesItsModification",
     {{"/var/log/installer", Born(0, k2015)}, {"/etc/machine-id", NoBirth(k2020)}},
     Kind::Count,
     k2015,
     Origin::InstallerRecordModification},
    {"SecondInstallerRecordWhenTheFirstIsMissing",
     {{"/var/log/anaconda", Born(k2015, k2022)}, {"/etc/machine-id", NoBirth(k2020)}},
     Kind::Count,
     k2015,
     Origin::InstallerRecordBirth},
    {"FirstInstallerRecordBeforeTheSecond",
     {{"/var/log/installer", NoBirth(k2010)}, {"/var/log/anaconda", Born(k2015, k2015)}},
     Kind::Count,
     k2010,
     Origin::InstallerRecordModification},
    {"UnusableInstallerRecordGoesOnToTheNext",
     {{"/var/log/installer", Born(0, 0)}, {"/var/log/anaconda", NoBirth(k2015)}},
     Kind::Count,
     k2015,
     Origin::InstallerRecordModification},
    {"MachineIdIsTheLastResort",
     {{"/", NoBirth(k2010)}, {"/etc/machine-id", Born(k2010, k2020)}},
     Kind::Count,
     k2020,
     Origin::MachineId},
    {"MachineIdAtTheEpochIsNoDate",
     {{"/etc/machine-id", NoBirth(0)}},
     Kind::ValueDoesNotExist,
     0,
     Origin::None},
    {"NothingFoundIsAMissingValue", {}, Kind::ValueDoesNotExist, 0, Origin::None},
    // The count is unsigned 32-bit: 2038 is a date, a moment past 2106 is none.
    {"RootBornAfter2038",
     {{"/", Born(2'147'483'648, k2022)}},
     Kind::Count,
     2'147'483'648u,
     Origin::RootBirth},
    {"RootBornPast2106IsSkipped",
     {{"/", Born(4'294'967'296, k2022)}, {"/etc/machine-id", NoBirth(k2020)}},
     Kind::Count,
     k2020,
     Origin::MachineId},
};

// The last argument names each test after its case, as in
// Cases/InstallDateOrder.TakesTheFirstUsableTime/MachineIdIsTheLastResort.
INSTANTIATE_TEST_SUITE_P(Cases, InstallDateOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A container's or a sandbox's root is made when it starts: on a tmpfs (bubblewrap), an
// overlay (Docker, Podman), or at least after the machine booted. Its birth is no install,
// and the installer's records answer instead.
struct RootCase {
    const char* name;
    std::optional<std::int64_t> filesystemType;
    std::int64_t birth;
    std::optional<std::int64_t> boot;
    bool rootCounts;
};

void PrintTo(const RootCase& c, std::ostream* os) { *os << c.name; }

class RootBirthCounts : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootBirthCounts, OnlyWhereTheRootCanBeTheSystems) {
    const RootCase& c = GetParam();
    const std::map<std::string, FileTimes> times = {{"/", {c.birth, c.birth, c.filesystemType}},
                                                    {"/var/log/installer", NoBirth(k2010)},
                                                    {"/etc/machine-id", NoBirth(k2020)}};
    Origin origin = Origin::None;
    const InstallDateAnswer answer =
        LinuxInstallDateSource(kFiles, LookupIn(times), BootedAt(c.boot)).Query(origin);
    ASSERT_EQ(answer.kind, Kind::Count);
    if (c.rootCounts) {
        EXPECT_EQ(origin, Origin::RootBirth);
        EXPECT_EQ(answer.count, static_cast<std::uint32_t>(c.birth));
    } else {
        EXPECT_EQ(origin, Origin::InstallerRecordModification);
        EXPECT_EQ(answer.count, static_cast<std::uint32_t>(k2010));
    }
}

constexpr std::int64_t kMinutesAfterBoot = kBoot + 300;

const RootCase kRootCases[] = {
    {"OrdinaryRootBornBeforeBoot", EXT4_SUPER_MAGIC, k2015, kBoot, true},
    {"RootBornAtTheBootSecond", EXT4_SUPER_MAGIC, kBoot, kBoot, true},
    {"TmpfsRoot", TMPFS_MAGIC, kMinutesAfterBoot, kBoot, false},
    {"OverlayRoot", OVERLAYFS_SUPER_MAGIC, kMinutesAfterBoot, kBoot, false},
    {"RamfsRoot", RAMFS_MAGIC, kMinutesAfterBoot, kBoot, false},
    // An image's layers are made before the machine boots: the type alone says container.
    {"TmpfsRootBornBeforeBoot", TMPFS_MAGIC, k2015, kBoot, false},
    {"OverlayRootBornBeforeBoot", OVERLAYFS_SUPER_MAGIC, k2015, kBoot, false},
    {"RootBornAfterBoot", EXT4_SUPER_MAGIC, kMinutesAfterBoot, kBoot, false},
    {"RootBornASecondAfterBoot", EXT4_SUPER_MAGIC, kBoot + 1, kBoot, false},
    // What cannot be told does not stop the root from answering.
    {"BootTimeUnknown", EXT4_SUPER_MAGIC, kMinutesAfterBoot, std::nullopt, true},
    {"FilesystemTypeUnknown", std::nullopt, k2015, kBoot, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, RootBirthCounts, ::testing::ValuesIn(kRootCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BootTimeOfProcStat, ReadsTheBtimeLineOnly) {
    EXPECT_EQ(BootTimeOfProcStat("cpu  1 2 3\nintr 5\nctxt 9\nbtime 1704067200\nprocesses 7\n"),
              kBoot);
    EXPECT_EQ(BootTimeOfProcStat("cpu  1 2 3\nbtime 1704067200"), kBoot);
    for (const char* text :
         {"", "cpu  1 2 3\n", "btime\n", "btime x\n", "btime 0\n", "xbtime 1704067200\n"}) {
        EXPECT_EQ(BootTimeOfProcStat(text), std::nullopt) << text;
    }
}

// A file whose modification time is the given count of seconds since 1970.
std::string FileChangedAt(const test::ScratchFolder& folder, const std::string& name,
                          std::int64_t seconds) {
    const std::string path = folder / name;
    // The temporary stream is closed at the end of this statement. The write must be finished
    // before the times are set, or a later flush would move the modification time to now.
    std::ofstream(path) << "x";
    // The first entry is the access time, the second the modification time. utimensat has no way
    // to set a birth time, so tests on real files rely on the modification time.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    return path;
}

TEST(StatxFileTimes, ReadsTheModificationTimeAndNothingForAMissingFile) {
    const test::ScratchFolder folder;
    const std::string path = FileChangedAt(folder, "machine-id", k2020);
    const auto times = StatxFileTimes(path);
    ASSERT_TRUE(times.has_value());
    // Birth is not checked, since whether it is known depends on the file system.
    EXPECT_EQ(times->modification, k2020);
    EXPECT_FALSE(StatxFileTimes(folder / "missing").has_value());
}

TEST(StatxFileTimes, RealFilesGiveTheMachineIdWhenNothingElseIsThere) {
    const test::ScratchFolder folder;
    const std::string id = FileChangedAt(folder, "machine-id", k2020);
    Origin origin = Origin::None;
    // No lookup is passed, so the real files are read. Root and the only installer record are
    // missing, which leaves the machine ID file as the one place with a time.
    const auto answer =
        LinuxInstallDateSource({folder / "missing", {folder / "missing"}, id}).Query(origin);
    ASSERT_EQ(answer.kind, Kind::Count);
    EXPECT_EQ(answer.count, static_cast<std::uint32_t>(k2020));
    EXPECT_EQ(origin, Origin::MachineId);
}

// The first line of a command's output, or nothing when it fails.
std::optional<std::string> FirstLineOf(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    char buffer[128] = {};
    const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    if (pclose(pipe) != 0 || !read) return std::nullopt;
    return std::string(buffer);
}

// stat(1)'s birth time (%W, 0 or "-" when unknown), modification time (%Y) and filesystem
// type (-f %t, in hex) of a path; nothing when it cannot look at it.
std::optional<FileTimes> StatCommandTimes(const std::string& path) {
    const auto line = FirstLineOf("stat -c '%W %Y' '" + path + "' 2>/dev/null");
    if (!line) return std::nullopt;
    std::istringstream fields(*line);
    std::string birth;
    FileTimes times;
    fields >> birth >> times.modification;
    if (birth != "-" && birth != "0" && birth != "?") times.birth = std::stoll(birth);
    if (const auto type = FirstLineOf("stat -f -c '%t' '" + path + "' 2>/dev/null"))
        times.filesystemType = std::stoll(*type, nullptr, 16);
    return times;
}

TEST(StatxFileTimes, ReadsTheFilesystemTypeStatReads) {
    const test::ScratchFolder folder;
    for (const std::string& path : {std::string("/"), std::string(folder / "")}) {
        const auto times = StatxFileTimes(path);
        const auto expected = StatCommandTimes(path);
        ASSERT_TRUE(times && expected) << path;
        EXPECT_EQ(times->filesystemType, expected->filesystemType) << path;
    }
}

// This machine's answer, checked against what stat(1) and /proc/stat say of the same files:
// the place it names is the first whose time counts, and the count is that file's time.
TEST(LinuxInstallDateOnThisMachine, AgreesWithTheFileTimesStatReads) {
    Origin origin = Origin::None;
    const InstallDateAnswer answer = LinuxInstallDateSource().Query(origin);
    const auto usable = [](std::optional<std::int64_t> t) {
        return t && *t > 0 && *t <= 4'294'967'295;
    };
    const auto root = StatCommandTimes("/");
    ASSERT_TRUE(root.has_value()) << "stat(1) cannot read /";
    const auto btime = FirstLineOf("awk '$1 == \"btime\" { print $2 }' /proc/stat");
    ASSERT_TRUE(btime.has_value()) << "no btime in /proc/stat";
    const std::int64_t boot = std::stoll(*btime);
    EXPECT_EQ(SystemBootTime(), boot);
    const bool madeAtStart = root->filesystemType == TMPFS_MAGIC ||
                             root->filesystemType == RAMFS_MAGIC ||
                             root->filesystemType == OVERLAYFS_SUPER_MAGIC;
    std::printf("install count %u, origin %d, root on filesystem %llx, booted at %lld\n",
                answer.count, static_cast<int>(origin),
                static_cast<unsigned long long>(root->filesystemType.value_or(0)),
                static_cast<long long>(boot));
    if (usable(root->birth) && !madeAtStart && *root->birth <= boot) {
        EXPECT_EQ(origin, Origin::RootBirth);
        EXPECT_EQ(answer.count, static_cast<std::uint32_t>(*root->birth));
        return;
    }
    for (const char* record : {"/var/log/installer", "/var/log/anaconda"}) {
        const auto times = StatCommandTimes(record);
        if (!times) continue;
        if (usable(times->birth) &&
            (!usable(times->modification) || *times->birth <= times->modification)) {
            EXPECT_EQ(origin, Origin::InstallerRecordBirth);
            EXPECT_EQ(answer.count, static_cast<std::uint32_t>(*times->birth));
            return;
        }
        if (usable(times->modification)) {
            EXPECT_EQ(origin, Origin::InstallerRecordModification);
            EXPECT_EQ(answer.count, static_cast<std::uint32_t>(times->modification));
            return;
        }
    }
    const auto id = StatCommandTimes("/etc/machine-id");
    if (id && usable(id->modification)) {
        EXPECT_EQ(origin, Origin::MachineId);
        EXPECT_EQ(answer.count, static_cast<std::uint32_t>(id->modification));
        return;
    }
    EXPECT_EQ(origin, Origin::None);
    EXPECT_EQ(answer.kind, Kind::ValueDoesNotExist);
}

}  // namespace
}  // namespace quillon
