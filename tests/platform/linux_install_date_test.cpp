// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux install moment: the order of the places it is looked for, over file times a test
// states; the real statx lookup on files a test makes; and this machine's own answer checked
// against the file times that stat(1) reads.
#include "platform/linux/linux_install_date.h"

#include <fcntl.h>
#include <gtest/gtest.h>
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

const LinuxInstallDateFiles kFiles{
    "/", {"/var/log/installer", "/var/log/anaconda"}, "/etc/machine-id"};

// 2010-01-01 00:00:00, 2015-01-01 00:00:00, 2020-01-01 00:00:00 and 2022-01-01 00:00:00 UTC.
constexpr std::int64_t k2010 = 1'262'304'000;
constexpr std::int64_t k2015 = 1'420'070'400;
constexpr std::int64_t k2020 = 1'577'836'800;
constexpr std::int64_t k2022 = 1'640'995'200;

FileTimes Born(std::int64_t birth, std::int64_t modification) { return {birth, modification}; }
FileTimes NoBirth(std::int64_t modification) { return {std::nullopt, modification}; }

struct OrderCase {
    const char* name;
    std::map<std::string, FileTimes> times;  // a path absent here cannot be looked at
    Kind kind;
    std::uint32_t count;
    Origin origin;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class InstallDateOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(InstallDateOrder, TakesTheFirstUsableTime) {
    const OrderCase& c = GetParam();
    const FileTimesLookup lookup = [&](const std::string& path) -> std::optional<FileTimes> {
        const auto found = c.times.find(path);
        if (found == c.times.end()) return std::nullopt;
        return found->second;
    };
    Origin origin = Origin::None;
    const InstallDateAnswer answer = LinuxInstallDateSource(kFiles, lookup).Query(origin);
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

INSTANTIATE_TEST_SUITE_P(Cases, InstallDateOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file whose modification time is the given count of seconds since 1970.
std::string FileChangedAt(const test::ScratchFolder& folder, const std::string& name,
                          std::int64_t seconds) {
    const std::string path = folder / name;
    std::ofstream(path) << "x";
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    return path;
}

TEST(StatxFileTimes, ReadsTheModificationTimeAndNothingForAMissingFile) {
    const test::ScratchFolder folder;
    const std::string path = FileChangedAt(folder, "machine-id", k2020);
    const auto times = StatxFileTimes(path);
    ASSERT_TRUE(times.has_value());
    EXPECT_EQ(times->modification, k2020);
    EXPECT_FALSE(StatxFileTimes(folder / "missing").has_value());
}

TEST(StatxFileTimes, RealFilesGiveTheMachineIdWhenNothingElseIsThere) {
    const test::ScratchFolder folder;
    const std::string id = FileChangedAt(folder, "machine-id", k2020);
    Origin origin = Origin::None;
    const auto answer =
        LinuxInstallDateSource({folder / "missing", {folder / "missing"}, id}).Query(origin);
    ASSERT_EQ(answer.kind, Kind::Count);
    EXPECT_EQ(answer.count, static_cast<std::uint32_t>(k2020));
    EXPECT_EQ(origin, Origin::MachineId);
}

// stat(1)'s birth time (%W, 0 or "-" when unknown) and modification time (%Y) of a path;
// nothing when it cannot look at it.
std::optional<FileTimes> StatCommandTimes(const std::string& path) {
    const std::string command = "stat -c '%W %Y' '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    char buffer[128] = {};
    const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    if (pclose(pipe) != 0 || !read) return std::nullopt;
    std::istringstream fields(buffer);
    std::string birth;
    FileTimes times;
    fields >> birth >> times.modification;
    if (birth != "-" && birth != "0" && birth != "?") times.birth = std::stoll(birth);
    return times;
}

// This machine's answer, checked against what stat(1) says of the same files: the place it
// names is the first whose time counts, and the count is that file's time.
TEST(LinuxInstallDateOnThisMachine, AgreesWithTheFileTimesStatReads) {
    Origin origin = Origin::None;
    const InstallDateAnswer answer = LinuxInstallDateSource().Query(origin);
    const auto usable = [](std::optional<std::int64_t> t) {
        return t && *t > 0 && *t <= 4'294'967'295;
    };
    const auto root = StatCommandTimes("/");
    ASSERT_TRUE(root.has_value()) << "stat(1) cannot read /";
    std::printf("install count %u, origin %d\n", answer.count, static_cast<int>(origin));
    if (usable(root->birth)) {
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
