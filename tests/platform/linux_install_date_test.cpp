#include "linux_install_date.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>

namespace quillon {
namespace {

using Kind = InstallDateAnswer::Kind;

class LinuxInstallDateTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quillon-install-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // A file whose modification time is the given count of seconds since 1970.
    std::string FileChangedAt(const std::string& name, std::int64_t seconds) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << "x";
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        return path;
    }

    std::string Missing() const { return dir_ + "/missing"; }

    std::string dir_;
};

TEST_F(LinuxInstallDateTest, NothingFoundIsAMissingValue) {
    LinuxInstallDateOrigin origin;
    const auto answer = LinuxInstallDateSource({Missing(), {Missing()}, Missing()}).Query(origin);
    EXPECT_EQ(answer.kind, Kind::ValueDoesNotExist);
    EXPECT_EQ(origin, LinuxInstallDateOrigin::None);
}

TEST_F(LinuxInstallDateTest, MachineIdIsTheLastResort) {
    const std::string id = FileChangedAt("machine-id", 1'577'836'800);  // 2020-01-01 00:00:00 UTC
    LinuxInstallDateOrigin origin;
    const auto answer = LinuxInstallDateSource({Missing(), {Missing()}, id}).Query(origin);
    ASSERT_EQ(answer.kind, Kind::Count);
    EXPECT_EQ(answer.count, 1'577'836'800u);
    EXPECT_EQ(origin, LinuxInstallDateOrigin::MachineId);
}

TEST_F(LinuxInstallDateTest, MachineIdAtTheEpochOrBeforeIsNoDate) {
    const std::string id = FileChangedAt("machine-id", 0);  // 1970-01-01 00:00:00 UTC
    EXPECT_EQ(LinuxInstallDateSource({Missing(), {}, id}).Query().kind, Kind::ValueDoesNotExist);
}

TEST_F(LinuxInstallDateTest, InstallerRecordComesBeforeTheMachineId) {
    const std::string record = FileChangedAt("installer", 1'262'304'000);  // 2010-01-01 00:00:00 UTC
    const std::string id = FileChangedAt("machine-id", 1'577'836'800);
    LinuxInstallDateOrigin origin;
    const auto answer = LinuxInstallDateSource({Missing(), {Missing(), record}, id}).Query(origin);
    ASSERT_EQ(answer.kind, Kind::Count);
    if (origin == LinuxInstallDateOrigin::InstallerRecordBirth) {
        // The filesystem records birth times: the record was born just now.
        EXPECT_NEAR(static_cast<double>(answer.count), static_cast<double>(std::time(nullptr)), 120);
    } else {
        EXPECT_EQ(origin, LinuxInstallDateOrigin::InstallerRecordChange);
        EXPECT_EQ(answer.count, 1'262'304'000u);
    }
}

TEST_F(LinuxInstallDateTest, RootBirthTimeWinsWhenRecorded) {
    const std::string id = FileChangedAt("machine-id", 1'577'836'800);
    LinuxInstallDateOrigin origin;
    const auto answer = LinuxInstallDateSource({dir_, {}, id}).Query(origin);
    ASSERT_EQ(answer.kind, Kind::Count);
    if (origin == LinuxInstallDateOrigin::RootBirth) {
        EXPECT_NEAR(static_cast<double>(answer.count), static_cast<double>(std::time(nullptr)), 120);
    } else {
        GTEST_SKIP() << "this filesystem records no birth times";
    }
}

TEST(LinuxInstallDateOnThisMachine, Answers) {
    LinuxInstallDateOrigin origin;
    const auto answer = LinuxInstallDateSource().Query(origin);
    static const char* const kOrigins[] = {"birth time of /", "birth time of the installer records",
                                           "change time of the installer records", "/etc/machine-id",
                                           "none"};
    std::cout << "install count " << answer.count << " from " << kOrigins[static_cast<int>(origin)] << "\n";
    EXPECT_TRUE(answer.kind == Kind::Count || answer.kind == Kind::ValueDoesNotExist);
}

}  // namespace
}  // namespace quillon
