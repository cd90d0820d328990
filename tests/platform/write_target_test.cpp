// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The writing rule and the Windows path forms, the same on every system.

#include "platform/write_target.h"

#include <gtest/gtest.h>

#include "platform/path_syntax.h"

namespace quillon {
namespace {

// Checks three pure functions with tables of inputs and expected results, touching no file, so the
// Windows path forms can be tested on any system. WriteWayFor maps what stands at the target to
// how it is written, PlainWindowsPath strips a prefix from a path, and UnableToCreateFileMessage
// puts a path into the error text. The last one must not apply the stripping of the second.
TEST(WriteWayFor, OnlyADeviceIsWrittenIntoAndOnlyAFolderRefused) {
    struct Case {
        TargetKind kind;
        WriteWay way;
    };
    const Case cases[] = {
        {TargetKind::Missing, WriteWay::ReplaceInOneStep},
        {TargetKind::Regular, WriteWay::ReplaceInOneStep},
        {TargetKind::Other, WriteWay::WriteInto},
        {TargetKind::Directory, WriteWay::Refuse},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteWayFor(c.kind), c.way) << static_cast<int>(c.kind);
    }
}

TEST(PlainWindowsPath, TakesOffThePrefixBeforeADriveOrAShare) {
    struct Case {
        const char* given;
        const char* plain;
    };
    // The prefix may use either kind of slash, and UNC may be in small letters. For a share,
    // "\\?\UNC\server" becomes "\\server", so two backslashes are put back. With no server name
    // after UNC, as in "\\?\UNC\" or "\\?\UNC\\x", the path stays whole.
    const Case cases[] = {
        {"\\\\?\\C:\\Users\\jos\xC3\xA9\\a.json", "C:\\Users\\jos\xC3\xA9\\a.json"},
        {"\\\\.\\C:\\a.json", "C:\\a.json"},
        {"\\\\?\\d:\\", "d:\\"},
        {"//?/C:/a.json", "C:/a.json"},
        {"\\\\.\\C:", "C:"},
        {"\\\\?\\UNC\\server\\share\\a.json", "\\\\server\\share\\a.json"},
        {"\\\\?\\unc\\server\\share", "\\\\server\\share"},
        // Devices and volumes stay as given: there is no plain form of them.
        {"\\\\.\\COM1", "\\\\.\\COM1"},
        {"\\\\.\\pipe\\quillon", "\\\\.\\pipe\\quillon"},
        {"\\\\?\\Volume{0b1c2d3e}\\a.json", "\\\\?\\Volume{0b1c2d3e}\\a.json"},
        {"\\\\?\\UNC\\", "\\\\?\\UNC\\"},
        {"\\\\?\\UNC\\\\x", "\\\\?\\UNC\\\\x"},
        {"NUL", "NUL"},
        {"C:\\a.json", "C:\\a.json"},
        {"\\\\server\\share\\a.json", "\\\\server\\share\\a.json"},
        {"\\\\?", "\\\\?"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainWindowsPath(c.given), c.plain) << c.given;
    }
}

TEST(UnableToCreateFileMessage, NamesThePathAsGiven) {
    // The prefixed path is one that PlainWindowsPath would shorten to "C:\a b.json", so the test
    // would notice if the message used the plain form.
    EXPECT_EQ(UnableToCreateFileMessage("\\\\?\\C:\\a b.json"),
              "Unable to create file \"\\\\?\\C:\\a b.json\"");
}

}  // namespace
}  // namespace quillon
