// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What stands at a path on Linux, and writing into a FIFO: only what an ordinary user can
// make in a scratch folder. The devices are tested in a mount namespace of their own
// (tests/cli/devices_test.sh).

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>

#include "core/error.h"
#include "platform/linux/linux_files.h"
#include "support/error_message.h"
#include "support/test_files.h"

namespace quillon {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

TEST(TargetKindOf, FollowsLinksToWhatStandsThere) {
    ScratchFolder f;
    WriteBytes(f / "file", "x");
    ASSERT_EQ(::mkdir((f / "folder").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = f / "socket";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const char* name : {"file", "folder", "fifo", "nowhere"}) {
        ASSERT_EQ(::symlink((f / name).c_str(), (f / (std::string("link-") + name)).c_str()), 0);
    }
    struct Case {
        std::string path;
        TargetKind kind;
    };
    const Case cases[] = {
        {f / "file", TargetKind::Regular},
        {f / "link-file", TargetKind::Regular},
        {f / "folder", TargetKind::Directory},
        {f / "link-folder", TargetKind::Directory},
        {f / "fifo", TargetKind::Other},
        {f / "link-fifo", TargetKind::Other},
        {socketPath, TargetKind::Other},
        {f / "missing", TargetKind::Missing},
        {f / "link-nowhere", TargetKind::Missing},
        {f / "file/below", TargetKind::Missing},
        {"", TargetKind::Missing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TargetKindOf(c.path), c.kind) << c.path;
    }
    ::close(sock);
}

TEST(WriteInto, AFifosReaderGetsEveryByte) {
    ScratchFolder f;
    const std::string fifo = f / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string large;
    for (int i = 0; i < 100000; ++i) large += "0123456789";  // past the pipe's buffer
    for (const std::string& bytes :
         {std::string("\r\nInstalaci\xC3\xB3n\r\n"), large, std::string()}) {
        auto read = std::async(std::launch::async, [&] { return ReadBytes(fifo); });
        WriteInto(fifo, bytes);
        EXPECT_EQ(read.get(), bytes);
        struct stat st {};
        ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

// What WriteInto is handed has been looked at already; should a regular file or a folder
// have taken its place meanwhile, nothing is written into it, and nothing is made anew.
TEST(WriteInto, RefusesWhatIsNoDevice) {
    ScratchFolder f;
    WriteBytes(f / "file", "an earlier report\r\n");
    ASSERT_EQ(::mkdir((f / "folder").c_str(), 0755), 0);
    for (const std::string& path : {f / "file", f / "folder", f / "missing"}) {
        EXPECT_EQ(test::MessageOf([&] { WriteInto(path, "x"); }),
                  "Unable to create file \"" + path + "\"");
    }
    EXPECT_EQ(ReadBytes(f / "file"), "an earlier report\r\n");
    EXPECT_FALSE(test::Exists(f / "missing"));
}

}  // namespace
}  // namespace quillon
