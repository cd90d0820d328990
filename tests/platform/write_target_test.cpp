// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The writing rule and its message, the same on every system.

#include "platform/write_target.h"

#include <gtest/gtest.h>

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

TEST(UnableToCreateFileMessage, NamesThePathAsGiven) {
    // The prefixed path is one that PlainWindowsPath would shorten to "C:\a b.json", so the test
    // would notice if the message used the plain form.
    EXPECT_EQ(UnableToCreateFileMessage("\\\\?\\C:\\a b.json"),
              "Unable to create file \"\\\\?\\C:\\a b.json\"");
}

}  // namespace
}  // namespace quillon
