// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What stands at a path on Windows: NUL and the other devices are written into, a file or a
// folder is told apart also through the "\\?\" and "\\.\" forms of its path.
#include "platform/write_target.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/error.h"
#include "platform/windows/windows_text.h"

namespace quillon {
namespace {

// A fresh folder in the temporary folder, removed with what it holds.
class TempFolder {
public:
    // The process id in the name keeps test programs that run at the same time apart. GetTempPathW
    // ends its result with a backslash, so the name is appended directly.
    TempFolder() {
        wchar_t base[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, base);
        path_ = WideToUtf8(base) + "quillon-write-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryW(Utf8ToWide(path_).c_str(), nullptr);
    }
    // RemoveDirectoryW removes only empty folders, so the contents go first. Just these two names
    // are cleaned up: a test that creates another one has to add it here, or the folder stays
    // behind. Where a test made only one of them, the other call fails and is ignored.
    ~TempFolder() {
        DeleteFileW(Utf8ToWide(path_ + "\\file.json").c_str());
        RemoveDirectoryW(Utf8ToWide(path_ + "\\folder").c_str());
        RemoveDirectoryW(Utf8ToWide(path_).c_str());
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST(TargetKindOf, TellsDevicesFilesAndFolders) {
    const TempFolder temp;
    const std::string file = temp.path() + "\\file.json";
    const HANDLE h = CreateFileW(Utf8ToWide(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The handle was opened without sharing, so while it is open other attempts to open or delete
    // the file would fail.
    CloseHandle(h);
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(temp.path() + "\\folder").c_str(), nullptr));
    struct Case {
        std::string path;
        TargetKind kind;
    };
    // The prefixed forms work because the temporary path is absolute: the prefix goes straight
    // before the drive letter.
    const Case cases[] = {
        {"NUL", TargetKind::Other},
        {"nul", TargetKind::Other},
        {"\\\\.\\NUL", TargetKind::Other},
        {file, TargetKind::Regular},
        {"\\\\?\\" + file, TargetKind::Regular},
        {"\\\\.\\" + file, TargetKind::Regular},
        {temp.path() + "\\folder", TargetKind::Directory},
        {"\\\\?\\" + temp.path() + "\\folder", TargetKind::Directory},
        {temp.path() + "\\missing.json", TargetKind::Missing},
        {"\\\\?\\" + temp.path() + "\\missing.json", TargetKind::Missing},
        {"", TargetKind::Missing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TargetKindOf(c.path), c.kind) << c.path;
    }
}

TEST(WriteInto, NulTakesEveryByte) {
    std::string large(3 << 20, 'x');  // more than one write
    for (const char* path : {"NUL", "\\\\.\\NUL"}) {
        // NUL discards what it is given, so there is nothing to read back and the absence of an
        // exception is the whole check.
        for (const std::string& bytes : {std::string("{}\n"), large, std::string()}) {
            EXPECT_NO_THROW(WriteInto(path, bytes)) << path;
        }
    }
}

TEST(WriteInto, RefusesAFileOrAFolder) {
    const TempFolder temp;
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(temp.path() + "\\folder").c_str(), nullptr));
    for (const std::string& path : {temp.path() + "\\folder", temp.path() + "\\missing.json"}) {
        try {
            WriteInto(path, "x");
            // Reached only when WriteInto returns without throwing.
            ADD_FAILURE() << path << " was written into";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), UnableToCreateFileMessage(path));
        }
    }
    // The refusal must also leave nothing behind: WriteInto may not create the missing file.
    EXPECT_EQ(GetFileAttributesW(Utf8ToWide(temp.path() + "\\missing.json").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace quillon
