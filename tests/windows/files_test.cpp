// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Files and folders on Windows, on the system the tests run on: replacing a report (a new
// name, an earlier file, a folder, a read-only file, a device, a pipe), the rule for the
// user's folders, and the feedback page carried as the executable's resource.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "core/error.h"
#include "feedback/embedded_page.h"
#include "feedback/feedback.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/replace_file.h"
#include "platform/windows/windows_text.h"

namespace quillon {
namespace {

// Runs act and returns the text of the Error it throws, or an empty string when it throws none, so
// comparing the result with "" asserts success. An exception of a type not derived from Error
// passes through to the test framework.
std::string Message(const std::function<void()>& act) {
    try {
        act();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

// A fresh folder under %TEMP% with letters outside ASCII, removed with what it holds.
class Folder {
public:
    Folder() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // GetTempPathW gives a path that ends in a backslash, so the name is appended without a
        // separator.
        path_ = WideToUtf8(temp) + "quillon archivos \xC3\xB1 " + std::to_string(GetTickCount());
        CreateDirectoryW(Utf8ToWide(path_).c_str(), nullptr);
    }
    // Clears one level only: RemoveDirectoryW refuses a folder that still holds something, so a
    // test that fills a subfolder has to empty it before this runs.
    ~Folder() {
        const std::wstring folder = Utf8ToWide(path_);
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = folder + L"\\" + found.cFileName;
                // DeleteFileW refuses a read-only file, and one of the tests leaves such a file
                // behind.
                SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveDirectoryW(name.c_str());
                else
                    DeleteFileW(name.c_str());
            } while (FindNextFileW(search, &found));
            // An open search keeps the folder in use, so it ends before the folder itself is
            // removed.
            FindClose(search);
        }
        RemoveDirectoryW(folder.c_str());
    }
    // Plain joining, with no check or clean-up of the name: callers also pass "*" for a search and
    // "no hay\\informe.txt" for a path two levels down.
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string Read(const std::string& path) { return ReadFileBytes(path).value_or("<unreadable>"); }

// Makes a file without going through ReplaceFile, so the "earlier" files of the tests do not
// depend on the code they test.
void Write(const std::string& path, const std::string& bytes) {
    const HANDLE file = CreateFileW(Utf8ToWide(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Only the target is left in the folder: no temporary file stays behind.
int EntriesIn(const Folder& folder) {
    int count = 0;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(Utf8ToWide(folder / "*").c_str(), &found);
    // A folder that cannot be searched counts as 0, the same as an empty one.
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        if (std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..")
            ++count;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

// The three writes to one name cover creating, replacing and replacing with nothing; the single
// entry at the end is the report.
TEST(ReplaceFile, WritesANewFileAndReplacesAnEarlierOneWithNothingLeftBeside) {
    const Folder folder;
    const std::string report = folder / "usuario \xC3\xB1 \xE6\x97\xA5\xE6\x9C\xAC.txt";
    ReplaceFile(report, "uno\r\n");
    EXPECT_EQ(Read(report), "uno\r\n");
    ReplaceFile(report, "dos\r\n");
    EXPECT_EQ(Read(report), "dos\r\n");
    ReplaceFile(report, "");
    EXPECT_EQ(Read(report), "");
    EXPECT_EQ(EntriesIn(folder), 1);
}

TEST(ReplaceFile, RefusesWhatItMayNotReplaceAndKeepsIt) {
    const Folder folder;
    const std::string sub = folder / "carpeta";
    CreateDirectoryW(Utf8ToWide(sub).c_str(), nullptr);
    const std::string readOnly = folder / "solo lectura.txt";
    Write(readOnly, "antes");
    SetFileAttributesW(Utf8ToWide(readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
    const std::string held = folder / "abierto.txt";
    Write(held, "antes");
    // Share mode 0 keeps every other open of the file out, for reading, writing or deleting, as
    // long as holder is open.
    const HANDLE holder = CreateFileW(Utf8ToWide(held).c_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // Its parent folder does not exist, and the count at the end shows that none was made for it.
    const std::string missing = folder / "no hay\\informe.txt";

    for (const std::string& path : {sub, "\\\\?\\" + sub, readOnly, held, missing, std::string()}) {
        EXPECT_EQ(Message([&] { ReplaceFile(path, "nuevo"); }), UnableToCreateFileMessage(path))
            << path;
    }
    // Has to come before the file is read back, since the holder shares it with nobody.
    CloseHandle(holder);
    EXPECT_EQ(Read(readOnly), "antes");
    EXPECT_EQ(Read(held), "antes");
    EXPECT_TRUE(IsDirectory(sub));
    // The three are the subfolder, the read-only file and the held file; a leftover temporary file
    // would make it four.
    EXPECT_EQ(EntriesIn(folder), 3);
}

TEST(ReplaceFile, TakesTheLongPathAndDeviceNamespaceForms) {
    const Folder folder;
    for (const std::string prefix : {"\\\\?\\", "\\\\.\\"}) {
        const std::string path = prefix + (folder / "largo.txt");
        // The prefix doubles as the content, so the second round must really replace what the
        // first wrote. Reading back by the plain path shows that the prefixed path reached the
        // same file.
        ReplaceFile(path, prefix);
        EXPECT_EQ(Read(folder / "largo.txt"), prefix);
    }
}

// NUL takes any number of bytes, in more than one write, and nothing is made in its stead:
// no file named NUL and no temporary file, neither in the working folder nor in the folder a
// path through one names ("C:\\dir\\nul" is the device too).
TEST(ReplaceFile, WritesIntoADeviceWithoutReplacingIt) {
    const Folder folder;
    wchar_t earlier[MAX_PATH];
    ASSERT_NE(GetCurrentDirectoryW(MAX_PATH, earlier), 0u);
    // A bare "NUL" is relative to the working folder, so this makes the test folder the place
    // where a stray file would show up in the count.
    ASSERT_TRUE(SetCurrentDirectoryW(Utf8ToWide(folder.path()).c_str()));
    const std::string large(3 << 20, 'x');
    for (const std::string& device :
         {std::string("NUL"), std::string("nul"), std::string("\\\\.\\NUL"), folder / "nul"}) {
        for (const std::string& bytes : {std::string("{}\n"), large, std::string()}) {
            EXPECT_EQ(Message([&] { ReplaceFile(device, bytes); }), "")
                << device << ", " << bytes.size() << " bytes";
        }
    }
    // Windows does not remove a folder that is a process's working folder, so the earlier one is
    // restored before folder is destroyed.
    SetCurrentDirectoryW(earlier);
    EXPECT_EQ(EntriesIn(folder), 0);
}

TEST(ReplaceFile, WritesIntoAPipeThatItsReaderGets) {
    const std::wstring name = L"\\\\.\\pipe\\quillon-" + std::to_wstring(GetCurrentProcessId());
    // Inbound means the test's end only reads. The process id keeps test runs side by side from
    // sharing a name.
    const HANDLE pipe = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE, 1, 0,
                                         1 << 20, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    std::string received;
    // ConnectNamedPipe waits for a client, so it needs a thread of its own while ReplaceFile
    // writes from this one. If the client comes first the call returns at once, and the loop reads
    // just the same.
    std::thread reader([&] {
        ConnectNamedPipe(pipe, nullptr);
        char buffer[4096];
        DWORD read = 0;
        // ReadFile fails once the writer has closed its end and the data is used up. With a
        // 4096-byte buffer, the 200000 bytes take at least 49 rounds.
        while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
            received.append(buffer, read);
    });
    const std::string bytes(200000, 'p');
    EXPECT_EQ(Message([&] { ReplaceFile(WideToUtf8(name), bytes); }), "");
    // The join returns only if ReplaceFile closed the pipe, and it makes received readable here
    // without a race.
    reader.join();
    CloseHandle(pipe);
    EXPECT_EQ(received.size(), bytes.size());
}

struct FolderCase {
    const char* folder;
    const char* home;
    const char* determined;  // nullptr: not determined
};

TEST(DeterminedFolder, AcceptsAbsoluteFoldersBelowARootOnly) {
    // The first five rows are accepted: slashes become backslashes, a trailing one goes, and
    // doubled ones shrink to one, except the leading pair of a share. The next seven are roots,
    // relative paths and an empty one. In the last two the folder is good but the home is a root
    // or empty, which refuses it as well.
    const FolderCase cases[] = {
        {"C:\\Users\\jos\xC3\xA9\\Desktop", "C:\\Users\\jos\xC3\xA9",
         "C:\\Users\\jos\xC3\xA9\\Desktop"},
        {"C:/Users/ana/Desktop/", "C:\\Users\\ana", "C:\\Users\\ana\\Desktop"},
        {"C:\\\\Users\\\\ana", "C:\\Users\\ana", "C:\\Users\\ana"},
        {"\\\\server\\share\\ana", "\\\\server\\share\\ana", "\\\\server\\share\\ana"},
        {"\\\\?\\C:\\Users\\ana", "C:\\Users\\ana", "\\\\?\\C:\\Users\\ana"},
        {"C:\\", "C:\\Users\\ana", nullptr},
        {"C:", "C:\\Users\\ana", nullptr},
        {"\\\\server\\share", "C:\\Users\\ana", nullptr},
        {"\\\\?\\C:\\", "C:\\Users\\ana", nullptr},
        {"Desktop", "C:\\Users\\ana", nullptr},
        {"C:Desktop", "C:\\Users\\ana", nullptr},
        {"", "C:\\Users\\ana", nullptr},
        {"C:\\Users\\ana\\Desktop", "C:\\", nullptr},
        {"C:\\Users\\ana\\Desktop", "", nullptr},
    };
    for (const FolderCase& c : cases) {
        const std::optional<std::string> got = DeterminedFolder(c.folder, c.home);
        // A std::string cannot be built from nullptr, so the undetermined cases are compared in a
        // branch of their own.
        if (c.determined) {
            EXPECT_EQ(got, std::optional<std::string>(c.determined)) << c.folder;
        } else {
            EXPECT_EQ(got, std::nullopt) << c.folder << " in " << c.home;
        }
    }
}

TEST(Folders, AreTheSessionsOwn) {
    const std::optional<std::string> profile = ProfileFolder();
    ASSERT_TRUE(profile);
    const std::optional<std::string> desktop = DesktopFolder();
    ASSERT_TRUE(desktop);
    // rfind from position 0 can match only at the start, so this asks whether the desktop path
    // begins with the profile path.
    EXPECT_EQ(desktop->rfind(*profile, 0), 0u) << *desktop;
    EXPECT_TRUE(IsDirectory(WorkingDirectory()));
    EXPECT_TRUE(IsFile(ExecutablePath()));
}

TEST(EmbeddedPage, IsThePageFileByteForByte) {
    const std::optional<std::string> page = EmbeddedPage();
    ASSERT_TRUE(page);
    // Binary mode, because text mode would turn \r\n into \n while reading and hide a difference.
    std::ifstream file(QUILLON_FEEDBACK_PAGE_SOURCE, std::ios::binary);
    ASSERT_TRUE(file) << QUILLON_FEEDBACK_PAGE_SOURCE;
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(*page, bytes);
    // Since the bytes are equal, this holds for the source file too: a working copy with its line
    // ends converted to \r\n fails here.
    EXPECT_EQ(page->find("\r\n"), std::string::npos);
}

TEST(ScratchFolder, WritesThePageHandsItOverAndClearsAwayWhatItMade) {
    const Folder profile;
    const std::optional<std::string> scratch = ScratchDirIn(profile.path());
    ASSERT_TRUE(scratch);
    EXPECT_EQ(*scratch, profile / "temp");
    quillon::ScratchFolder folder(scratch);
    std::string opened;
    // The second round shows that a repeated click gives the same path and a complete page again.
    for (int click = 0; click < 2; ++click) {
        folder.openFeedbackPage([&](const std::string& path) {
            opened = path;
            return true;
        });
        EXPECT_EQ(opened, PageFilePath(*scratch));
        EXPECT_EQ(ReadFileBytes(opened), EmbeddedPage());
    }
    folder.cleanUp();
    EXPECT_FALSE(Exists(opened));
    // The folder did not exist before the page was opened, so it is cleared away along with the
    // page.
    EXPECT_FALSE(Exists(*scratch));
}

// A comentarios.html of the user's stays as it is, also while another program holds it open
// without sharing; the page goes beside it under its own name and only that is cleared away.
TEST(ScratchFolder, KeepsTheUsersComentariosHtmlAndWritesThePageBesideIt) {
    for (const bool heldOpen : {false, true}) {
        SCOPED_TRACE(heldOpen ? "held open" : "closed");
        const Folder profile;
        const std::string scratch = profile / "temp";
        ASSERT_TRUE(MakeDirectory(scratch));
        const std::string users = PageFilePath(scratch);
        ReplaceFile(users, "<p>mi propia p\xC3\xA1gina</p>");
        const HANDLE held = heldOpen ? CreateFileW(Utf8ToWide(users).c_str(), GENERIC_READ, 0,
                                                   nullptr, OPEN_EXISTING, 0, nullptr)
                                     : INVALID_HANDLE_VALUE;
        // The handle must be valid in the held round and invalid in the closed one; otherwise the
        // round would not test what its trace says.
        ASSERT_EQ(heldOpen, held != INVALID_HANDLE_VALUE);
        quillon::ScratchFolder folder(scratch);
        std::string opened;
        folder.openFeedbackPage([&](const std::string& path) {
            opened = path;
            return true;
        });
        EXPECT_EQ(opened, scratch + "\\comentarios-quillon.html");
        EXPECT_EQ(ReadFileBytes(opened), EmbeddedPage());
        folder.cleanUp();
        // The clean-up above ran with the file still held; the handle is closed only now, because
        // the file could not be read back below while it is open without sharing.
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        EXPECT_FALSE(Exists(opened));
        EXPECT_EQ(ReadFileBytes(users), "<p>mi propia p\xC3\xA1gina</p>");
        // Folder's destructor does not reach into subfolders, so the user's file goes first and
        // then the folder, which must be empty to be removed.
        RemoveFile(users);
        RemoveEmptyDirectory(scratch);
    }
}

}  // namespace
}  // namespace quillon
