// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The login name, the text conversion at the edge of the Windows calls and the shell's
// default action, on the system the tests run on.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>

#include "platform/install_date_source.h"
#include "platform/user_name.h"
#include "platform/windows/windows_shell.h"
#include "platform/windows/windows_text.h"

namespace quillon {
namespace {

std::wstring EnvironmentValue(const wchar_t* name) {
    std::wstring value(32767, L'\0');
    const DWORD length =
        GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    value.resize(length < value.size() ? length : 0);
    return value;
}

TEST(CurrentUserName, IsTheSessionsLoginName) {
    const std::wstring session = EnvironmentValue(L"USERNAME");
    ASSERT_FALSE(session.empty()) << "the session sets no USERNAME";
    EXPECT_EQ(CurrentUserName(), WideToUtf8(session));
    EXPECT_NE(CurrentUserName(), kUnknownUserName);
}

struct TextCase {
    const char* name;
    std::string utf8;
    std::wstring wide;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class Text : public ::testing::TestWithParam<TextCase> {};

TEST_P(Text, ConvertsBothWays) {
    EXPECT_EQ(Utf8ToWide(GetParam().utf8), GetParam().wide);
    EXPECT_EQ(WideToUtf8(GetParam().wide), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Text,
    ::testing::Values(
        TextCase{"Empty", "", L""}, TextCase{"Ascii", "usuario", L"usuario"},
        TextCase{"Spanish", "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1\x65z", L"Jos\u00E9 N\u00FA\u00F1ez"},
        TextCase{"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC", L"\u65E5\u672C"},
        // Outside the basic plane: two UTF-16 units.
        TextCase{"Emoji", "\xF0\x9F\x93\x85", std::wstring{wchar_t(0xD83D), wchar_t(0xDCC5)}},
        TextCase{"EmbeddedZero", std::string("a\0b", 3), std::wstring(L"a\0b", 3)}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(Text, MalformedUtf8BecomesReplacementCharacter) {
    EXPECT_EQ(Utf8ToWide("a\xFF"
                         "b"),
              L"a\uFFFDb");
}

std::wstring Folder(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::wstring ThisExecutable() {
    std::wstring path(MAX_PATH * 4, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

std::wstring TempFolder() {
    std::wstring path(MAX_PATH + 1, L'\0');
    path.resize(GetTempPathW(static_cast<DWORD>(path.size()), path.data()));
    return path;
}

TEST(ShellExecuteDefault, MissingFileIsRefused) {
    const std::wstring missing = TempFolder() + L"quillon-no-such-file.exe";
    const std::uintptr_t result = ShellExecuteDefault(WideToUtf8(missing));
    EXPECT_LE(result, 32u);
    EXPECT_EQ(result, static_cast<std::uintptr_t>(SE_ERR_FNF));
}

// A scratch folder of this test's own, removed with what the test put in it.
class ScratchFolder {
public:
    explicit ScratchFolder(std::wstring path) : path_(std::move(path)) {
        created_ = CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~ScratchFolder() {
        SetEnvironmentVariableW(L"QUILLON_PROBE_RECORD", nullptr);
        for (const wchar_t* name : {L"\\sonda.exe", L"\\started.txt", L"\\started.txt.part"}) {
            // A program started from here may still be on its way out.
            for (int i = 0; i < 100 && !DeleteFileW((path_ + name).c_str()) &&
                            GetLastError() != ERROR_FILE_NOT_FOUND;
                 ++i) {
                Sleep(50);
            }
        }
        RemoveDirectoryW(path_.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool created() const { return created_; }
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
    bool created_ = false;
};

std::wstring ReadRecord(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    wchar_t buffer[1024];
    DWORD read = 0;
    std::wstring text;
    if (ReadFile(file, buffer, sizeof buffer, &read, nullptr))
        text.assign(buffer, read / sizeof(wchar_t));
    CloseHandle(file);
    return text;
}

// A program in a folder whose name has spaces and letters outside ASCII, started the way
// the feedback page and the web addresses are handed over. It writes where it runs from.
TEST(ShellExecuteDefault, StartsTheFileItIsGiven) {
    const ScratchFolder folder(TempFolder() + L"Quillon prueba \u00F1and\u00FA \u65E5\u672C " +
                               std::to_wstring(GetCurrentProcessId()));
    ASSERT_TRUE(folder.created());
    const std::wstring probe = folder.path() + L"\\sonda.exe";
    const std::wstring record = folder.path() + L"\\started.txt";
    ASSERT_TRUE(
        CopyFileW((Folder(ThisExecutable()) + L"shell_probe.exe").c_str(), probe.c_str(), TRUE))
        << "shell_probe.exe is built beside this test";
    ASSERT_TRUE(SetEnvironmentVariableW(L"QUILLON_PROBE_RECORD", record.c_str()));

    ASSERT_GT(ShellExecuteDefault(WideToUtf8(probe)), 32u);

    std::wstring started;
    for (int i = 0; i < 600 && started.empty(); ++i) {  // up to 30 s on a loaded machine
        Sleep(50);
        started = ReadRecord(record);
    }
    EXPECT_EQ(started, probe);
}

}  // namespace
}  // namespace quillon
