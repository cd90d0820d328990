// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <ios>

#include "core/error.h"
#include "core/result_lines.h"
#include "support/error_message.h"
#include "support/test_files.h"

namespace quillon {
namespace {

using test::Exists;
using test::LockMeans;
using test::LockMeansForThisUser;
using test::LockMeansName;
using test::Names;
using test::ReadBytes;
using test::ScratchFolder;
using test::TmpfsMount;
using test::WriteBytes;
using test::WriteLock;

// Runs ReplaceFile against real files in scratch folders and then looks at the target's bytes, its
// metadata where that matters, and the names left in the folder. The success tests mostly compare
// with FilledMemo(). The refusal tests put kEarlier on disk first, take the message from
// Failure(), and expect the earlier bytes to be intact with no temporary beside them. Locks and
// read-only or full mounts are applied after the earlier file is written, because they would keep
// it from being written. Tests that need root, a lock or a mount skip when the machine does not
// grant it.
const char* const kName = "usuario_REPORTE FECHA WINDOWS.txt";

// The result box after "Obtener Fechas" for an install on 2019-09-05 15:25:41, seen on
// 2025-11-08.
std::string FilledMemo() {
    TextLines lines;
    lines.Add("");
    lines.Add(kInstallLabel);
    lines.Add("05 septiembre 2019  03:25:41 pm");
    lines.Add("");
    lines.Add(kElapsedLabel);
    // The literal is split after \xAD because a hex escape takes in all the hex digits that follow
    // it, and the "a" of "as" is one.
    lines.Add(
        "6 a\xC3\xB1os, 2 meses, 3 d\xC3\xAD"
        "as");
    return lines.Text();
}

const std::string kEarlier = "an earlier report\r\n";

// The message ReplaceFile raised, or "" when it succeeded.
std::string Failure(const std::string& path, const std::string& bytes) {
    return test::MessageOf([&] { ReplaceFile(path, bytes); });
}

TEST(ReplaceFile, WritesTheMemoByteForByte) {
    const std::string filled = FilledMemo();
    // Counts bytes, not characters: each accented letter takes two in UTF-8. Asserted first, so
    // that a changed label or line ending shows up here and not as a puzzling file difference.
    ASSERT_EQ(filled.size(), 119u);
    std::string large;
    // 20000 times 119 bytes makes 2,380,000 bytes.
    for (int i = 0; i < 20000; ++i) large += filled;  // past any buffer

    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {{"filled memo", filled}, {"empty memo", ""}, {"large text", large}};
    for (const Case& c : cases) {
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (existing ? ", replacing a file" : ", new file"));
            ScratchFolder folder;
            const std::string path = folder / kName;
            // These 302 bytes are longer than the 119 of the memo, so a target written over
            // without being cut short would show a tail of "o"s.
            if (existing) WriteBytes(path, std::string(300, 'o') + "\r\n");
            ReplaceFile(path, c.bytes);
            EXPECT_EQ(ReadBytes(path), c.bytes);  // no byte-order mark, nothing added
            EXPECT_EQ(Names(folder.path()), std::set<std::string>{kName});  // no temporary left
        }
    }
}

// Every mode the earlier report had stays, also those that only root may write over (0444 came
// back as 0644 when Qt copied the permissions it read for root).
TEST(ReplaceFile, ReplacingKeepsTheFilesPermissions) {
    for (const unsigned mode : {0640u, 0600u, 0644u, 0666u, 0755u, 0604u, 0444u, 0400u, 0000u}) {
        // 0200 is the owner's write bit. For an ordinary user 0444, 0400 and 0000 are left out
        // here, and the other modes run for everybody.
        if ((mode & 0200) == 0 && !test::IsRoot()) continue;  // refused, as ReadOnlyFile shows
        ScratchFolder folder;
        const std::string path = folder / kName;
        WriteBytes(path, kEarlier);
        // chmod sets the mode exactly, whereas a mode given at creation would be narrowed by the
        // umask. It also has to follow WriteBytes, which could not open a 0444 file as an ordinary
        // user.
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ReplaceFile(path, FilledMemo());
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask 07777 drops the file type but keeps the setuid, setgid and sticky bits, so a
        // stray special bit fails the comparison too.
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadBytes(path), FilledMemo()) << std::oct << mode;
    }
}

// Run as root over a user's report (0600, the user's own), the replacement stays the user's
// with the same mode; run as the user, it stays the user's own too.
TEST(ReplaceFile, ReplacingKeepsTheFilesOwnerAndMode) {
    ScratchFolder folder;
    const std::string path = folder / kName;
    WriteBytes(path, kEarlier);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    if (test::IsRoot()) {
        // Only root may give a file away. The two ids differ from each other so that a swapped
        // owner and group would be noticed, and they need no account behind them.
        ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
    }
    struct stat before {};
    // The owner is read back from the file and not assumed, so the same comparison serves root
    // (12345 and 23456) and an ordinary user (their own ids).
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ReplaceFile(path, FilledMemo());
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadBytes(path), FilledMemo());
    // A new file is simply the process's own.
    ReplaceFile(folder / "new.txt", "x");
    ASSERT_EQ(::stat((folder / "new.txt").c_str(), &after), 0);
    // The effective user id is what the system gives a newly created file, hence geteuid() and not
    // getuid().
    EXPECT_EQ(after.st_uid, ::geteuid());
}

// The new file's data reaches the disk before it takes the report's place: strace sees the
// written file synced before the link or rename that puts it there.
TEST(ReplaceFile, SyncsTheDataBeforeItTakesThePlace) {
    ScratchFolder folder;
    const std::string path = folder / kName;
    WriteBytes(path, kEarlier);
    const std::string log = folder / "strace.log";
    ASSERT_EQ(std::system("command -v strace >/dev/null"), 0)
        << "strace is missing: run ./scripts/setup-debian.sh test";
    // LeakSanitizer cannot run under ptrace; the probe's leaks are checked nowhere else anyway.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 strace -f -o '" + log +
                                "' -e trace=fsync,fdatasync,linkat,rename,renameat,"
                                "renameat2 '" QUILLON_REPLACE_FILE_PROBE "' '" +
                                path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string trace = ReadBytes(log);
    // "sync(" matches both fsync( and fdatasync(, so either call satisfies the test.
    const auto sync = trace.find("sync(");
    // The report's name is looked for from the first rename onwards, so an earlier mention, such
    // as in a linkat, does not count. "rename" also matches renameat and renameat2.
    const auto placed = trace.find(kName, trace.find("rename"));
    ASSERT_NE(sync, std::string::npos) << trace;
    // Asserted before the comparison below: a missing rename would give npos, the largest value of
    // the type, and a sync found anywhere would then count as earlier.
    ASSERT_NE(trace.find("rename"), std::string::npos) << trace;
    EXPECT_LT(sync, trace.find("rename")) << trace;
    EXPECT_NE(placed, std::string::npos) << trace;
    EXPECT_EQ(ReadBytes(path), FilledMemo());
}

TEST(ReplaceFile, NamesInAnyScriptAndWithSpaces) {
    // The last name has spaces at the start, doubled in the middle and before the underscore, so
    // trimming or collapsing them would change it.
    const char* const names[] = {
        "Jos\xC3\xA9 Mu\xC3\xB1oz_REPORTE FECHA WINDOWS.txt",          // é, ñ and a space
        "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD_REPORTE FECHA WINDOWS.txt",  // Cyrillic
        "\xE5\xB1\xB1\xE7\x94\xB0_REPORTE FECHA WINDOWS.txt",          // Japanese
        "  dos  espacios _REPORTE FECHA WINDOWS.txt",
    };
    ScratchFolder scratch;
    const std::string folder = scratch / "Escritorio de Se\xC3\xB1or \xC3\x89l";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ReplaceFile(folder + "/" + name, FilledMemo());
        EXPECT_EQ(ReadBytes(folder + "/" + name), FilledMemo());
    }
    // All the names share one folder, so this equality shows that they were kept byte for byte,
    // that none overwrote another and that no temporary stayed behind.
    EXPECT_EQ(Names(folder), std::set<std::string>(std::begin(names), std::end(names)));
}

// On Linux a name is bytes: one that is no UTF-8 reaches the system as given, on the way in
// (what stands there), through the temporary file and the rename, and a decoy spelled with
// U+FFFD, which a conversion through UTF-16 would make of it, stays byte for byte.
TEST(ReplaceFile, NamesThatAreNoUtf8ReachTheSystemAsGiven) {
    const std::string decoy = "\xEF\xBF\xBD.txt";  // U+FFFD
    const std::string decoyTwice = "\xEF\xBF\xBD\xEF\xBF\xBD.json";
    const std::string precious = "precious data\n";
    struct Case {
        const char* what;
        std::string name;
    };
    const Case cases[] = {
        {"Latin-1 \"\xF1.txt\"", "\xF1.txt"},
        {"two bytes no UTF-8 has", "\xFF\xFE.json"},
        {"a sequence cut short", "r\xC3.txt"},
        {"an overlong slash",
         "a\xC0\xAF"
         "b.txt"},
        {"a UTF-16 surrogate", "\xED\xA0\x80.txt"},
    };
    for (const Case& c : cases) {
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (existing ? ", replacing it" : ", a new name"));
            ScratchFolder folder;
            WriteBytes(folder / decoy, precious);
            WriteBytes(folder / decoyTwice, precious);
            if (existing) WriteBytes(folder / c.name, "latin1 original\n");
            ReplaceFile(folder / c.name, FilledMemo());
            EXPECT_EQ(ReadBytes(folder / c.name), FilledMemo());
            EXPECT_EQ(ReadBytes(folder / decoy), precious);
            EXPECT_EQ(ReadBytes(folder / decoyTwice), precious);
            EXPECT_EQ(Names(folder.path()), (std::set<std::string>{c.name, decoy, decoyTwice}));
        }
    }
    // In a folder whose own name is no UTF-8, and through a link to such a name.
    ScratchFolder scratch;
    const std::string folder = scratch / "carpeta \xF1";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((scratch / "carpeta \xEF\xBF\xBD").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("destino \xF1.txt", (folder + "/enlace").c_str()), 0);
    ReplaceFile(folder + "/enlace", FilledMemo());
    EXPECT_EQ(ReadBytes(folder + "/destino \xF1.txt"), FilledMemo());
    EXPECT_EQ(Names(folder), (std::set<std::string>{"enlace", "destino \xF1.txt"}));
    EXPECT_EQ(Names(scratch / "carpeta \xEF\xBF\xBD"), std::set<std::string>{});
}

// A link that leads back to itself is no place for a report: the system's reason is given and
// every link stays what it was.
TEST(ReplaceFile, LinkLoopIsRefusedWithTheSystemsReason) {
    ScratchFolder folder;
    ASSERT_EQ(::symlink("loop2", (folder / "loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", (folder / "loop2").c_str()), 0);
    ASSERT_EQ(::symlink("self", (folder / "self").c_str()), 0);
    ASSERT_EQ(::symlink("loop1/below.txt", (folder / "through").c_str()), 0);
    const std::string reason = std::strerror(ELOOP);
    for (const char* name : {"loop1", "loop2", "self", "through", "loop1/r.txt"}) {
        SCOPED_TRACE(name);
        const std::string path = folder / name;
        EXPECT_EQ(Failure(path, FilledMemo()), "Unable to create file \"" + path + "\": " + reason);
    }
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"loop1", "loop2", "self", "through"}));
    for (const auto& [link, target] : {std::pair<const char*, const char*>{"loop1", "loop2"},
                                       {"loop2", "loop1"},
                                       {"self", "self"},
                                       {"through", "loop1/below.txt"}}) {
        char buffer[64] = {};
        ASSERT_GT(::readlink((folder / link).c_str(), buffer, sizeof buffer - 1), 0) << link;
        EXPECT_STREQ(buffer, target) << link;
    }
}

// A FIFO is written into, not replaced, also through a link: its reader gets the report.
TEST(ReplaceFile, WritesIntoAFifo) {
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "through a link" : "by its name");
        ScratchFolder folder;
        const std::string fifo = folder / "fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string path = throughLink ? folder / kName : fifo;
        if (throughLink) {
            ASSERT_EQ(::symlink(fifo.c_str(), path.c_str()), 0);
        }
        // The reader needs a thread of its own, started before the replacement: a blocking open of
        // a FIFO for writing waits until somebody opens it for reading, and the reader likewise
        // waits for a writer.
        auto read = std::async(std::launch::async, [&] { return ReadBytes(fifo); });
        ReplaceFile(path, FilledMemo());
        // A FIFO's reader sees the end only once the writers have closed it, so get() also waits
        // for ReplaceFile's end to be closed.
        EXPECT_EQ(read.get(), FilledMemo());
        struct stat st {};
        // lstat looks at the name itself without following it. The FIFO must still be a FIFO, and
        // in the linked run the link must still be a link, so neither was swapped for a regular
        // file.
        ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_EQ(S_ISLNK(st.st_mode), throughLink);
    }
}

// A name that opens a stream the process was handed (a descriptor it inherited, as a shell's
// ">> app.log" hands one over) is written into that stream at its own offset, whatever the
// name's spelling: the log keeps its earlier lines and its inode. A stream the process was
// handed for reading is its input, and is refused.
TEST(ReplaceFile, NamesOfAHandedStreamWriteIntoIt) {
    ScratchFolder folder;
    const std::string log = folder / "app.log";
    WriteBytes(log, "earlier line\n");
    struct stat before {};
    ASSERT_EQ(::stat(log.c_str(), &before), 0);
    const int out = ::open(log.c_str(), O_WRONLY | O_APPEND);  // inherited: no O_CLOEXEC
    ASSERT_GE(out, 0);
    const std::string pid = std::to_string(::getpid());
    const std::string n = std::to_string(out);
    std::string expected = "earlier line\n";
    for (const std::string& name : {"/proc/thread-self/fd/" + n, "/proc/" + pid + "/fd/" + n,
                                    "/proc/self/fd/" + n, "/dev/fd/" + n, log}) {
        SCOPED_TRACE(name);
        const std::string line = "written through " + name + "\n";
        EXPECT_EQ(Failure(name, line), "");
        expected += line;
        EXPECT_EQ(ReadBytes(log), expected);
        struct stat after {};
        ASSERT_EQ(::stat(log.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    ::close(out);

    const std::string input = folder / "stdin.txt";
    WriteBytes(input, "the input\n");
    const int in = ::open(input.c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    const int savedStdin = ::dup(0);
    ASSERT_GE(savedStdin, 0);
    ASSERT_EQ(::dup2(in, 0), 0);
    for (const std::string& name :
         {std::string("/dev/stdin"), "/proc/thread-self/fd/" + std::to_string(in),
          "/proc/" + pid + "/fd/0", input}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Failure(name, FilledMemo()),
                  "Unable to create file \"" + name + "\": it is the program's input");
    }
    ::dup2(savedStdin, 0);
    ::close(savedStdin);
    ::close(in);
    EXPECT_EQ(ReadBytes(input), "the input\n");
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"app.log", "stdin.txt"}));
}

// A place the report cannot go: set up in a scratch folder, returning the target's path, or ""
// with a reason to skip.
struct Refusal {
    const char* what;
    // Called with a fresh folder for its case. It may create things there before it returns the
    // path; a non-empty skip means that the path is not to be used.
    std::function<std::string(const ScratchFolder&, std::string& skip)> arrange;
};

TEST(ReplaceFile, UnableToCreateFileLeavesTheEarlierFile) {
    // The cases fail for different reasons but must give the same message. The name of 300 bytes
    // is past the 255 that the usual Linux file systems allow, and the link must be judged by the
    // folder it points to.
    const Refusal cases[] = {
        {"missing folder",
         [](const ScratchFolder& f, std::string&) { return f / "no/such/folder/r.txt"; }},
        {"folder in the file's place",
         [](const ScratchFolder& f, std::string&) {
             ::mkdir((f / kName).c_str(), 0755);
             return f / kName;
         }},
        {"name too long",
         [](const ScratchFolder& f, std::string&) { return f / std::string(300, 'n'); }},
        {"empty path", [](const ScratchFolder&, std::string&) { return std::string(); }},
        {"link to a folder",
         [](const ScratchFolder& f, std::string&) {
             ::mkdir((f / "folder").c_str(), 0755);
             ::symlink((f / "folder").c_str(), (f / kName).c_str());
             return f / kName;
         }},
        {"socket in the file's place",
         [](const ScratchFolder& f, std::string& skip) {
             const std::string path = f / kName;
             // Binding creates the socket's file, which stays after python3 exits because nothing
             // unlinks it. The path travels as an argument in single quotes, so its spaces survive
             // the shell.
             const std::string command =
                 "python3 -c 'import socket, sys; "
                 "socket.socket(socket.AF_UNIX).bind(sys.argv[1])' '" +
                 path + "'";
             if (std::system(command.c_str()) != 0) skip = "no python3 to make a socket";
             return path;
         }},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        WriteBytes(folder / "other.txt", kEarlier);
        std::string skip;
        const std::string path = c.arrange(folder, skip);
        if (!skip.empty()) {
            // A case that cannot be arranged counts as a failure, not as a skipped test, and the
            // remaining cases still run.
            ADD_FAILURE() << skip;
            continue;
        }
        // Taken after arrange(), so that the folder, link or socket it made belongs to the
        // expected names and only something ReplaceFile left would differ.
        const std::set<std::string> before = Names(folder.path());
        // The path appears in the message just as it was given; for the empty path the message
        // ends in a pair of quotes with nothing between them.
        EXPECT_EQ(Failure(path, FilledMemo()), "Unable to create file \"" + path + "\"");
        EXPECT_EQ(Names(folder.path()), before);
        EXPECT_EQ(ReadBytes(folder / "other.txt"), kEarlier);
    }
}

// A folder that refuses a new file: a report there that may be written is written in place
// (the same file, the new bytes, nothing beside it), one that may not stays as it was, and a
// new name cannot be made. Each means that holds for this user is tried; the test is skipped
// only when none can be used.
TEST(ReplaceFile, ReadOnlyFolderTakesAWritableReportInPlace) {
    int tried = 0;
    std::string reasons;
    for (const LockMeans means : LockMeansForThisUser()) {
        SCOPED_TRACE(LockMeansName(means));
        ScratchFolder scratch;
        const std::string folder = scratch / "locked";
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        const std::string path = folder + "/" + kName;
        WriteBytes(path, kEarlier);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        WriteLock lock(folder, means);
        if (!lock.ok()) {
            reasons += std::string(LockMeansName(means)) + ": " + lock.why() + "; ";
            continue;
        }
        ++tried;
        const std::string unable = "Unable to create file \"" + path + "\"";
        EXPECT_EQ(Failure(folder + "/new.txt", FilledMemo()),
                  "Unable to create file \"" + folder + "/new.txt\"");
        // A read-only mount holds the report too.
        const bool reportWritable = means != LockMeans::ReadOnlyBindMount;
        if (reportWritable) {
            WriteLock reportLock(path, means);
            ASSERT_TRUE(reportLock.ok()) << reportLock.why();
            EXPECT_EQ(Failure(path, FilledMemo()), unable);
            EXPECT_EQ(ReadBytes(path), kEarlier);
        }
        EXPECT_EQ(Failure(path, FilledMemo()), reportWritable ? "" : unable);
        EXPECT_EQ(ReadBytes(path), reportWritable ? FilledMemo() : kEarlier);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(Names(folder), std::set<std::string>{kName});
        if (reportWritable) {
            // Shorter than before: nothing of the longer text is left at its end.
            EXPECT_EQ(Failure(path, "x\r\n"), "");
            EXPECT_EQ(ReadBytes(path), "x\r\n");
        }
    }
    if (tried == 0) GTEST_SKIP() << "cannot make a folder read-only here: " << reasons;
}

// The folder stays writable here, unlike in ReadOnlyFolder. Where the lock is only the file's
// permission bits, the system would allow a rename over it, since that asks for write access to
// the folder alone; the refusal therefore has to come from a check of the file itself.
TEST(ReplaceFile, ReadOnlyFile) {
    int tried = 0;
    std::string reasons;
    for (const LockMeans means : LockMeansForThisUser()) {
        SCOPED_TRACE(LockMeansName(means));
        ScratchFolder folder;
        const std::string path = folder / kName;
        WriteBytes(path, kEarlier);
        WriteLock lock(path, means);
        if (!lock.ok()) {
            reasons += std::string(LockMeansName(means)) + ": " + lock.why() + "; ";
            continue;
        }
        ++tried;
        // The empty text is tried too: it has no bytes whose writing could fail, yet the file must
        // be refused and keep its content.
        for (const std::string& bytes : {FilledMemo(), std::string()}) {
            EXPECT_EQ(Failure(path, bytes), "Unable to create file \"" + path + "\"");
            EXPECT_EQ(ReadBytes(path), kEarlier);
            EXPECT_EQ(Names(folder.path()), std::set<std::string>{kName});
        }
    }
    if (tried == 0) GTEST_SKIP() << "cannot make a file read-only here: " << reasons;
}

TEST(ReplaceFile, ReadOnlyFileSystem) {
    ScratchFolder folder;
    TmpfsMount mount(folder.path(), "size=64k");
    if (!mount.ok()) GTEST_SKIP() << mount.why();
    const std::string path = folder / kName;
    WriteBytes(path, kEarlier);
    // Remounting comes after the write, so the file system holds an earlier report to protect.
    // Below, both an existing target and a new name must be refused.
    ASSERT_TRUE(mount.RemountReadOnly());
    EXPECT_EQ(Failure(path, FilledMemo()), "Unable to create file \"" + path + "\"");
    EXPECT_EQ(Failure(folder / "new.txt", FilledMemo()),
              "Unable to create file \"" + (folder / "new.txt") + "\"");
    EXPECT_EQ(ReadBytes(path), kEarlier);
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{kName});
}

// Every byte reaches the temporary file but the rename onto the target is refused: in a sticky
// folder a user may write another user's file yet not replace it. The export runs as the
// unprivileged user "nobody" in a child process.
TEST(ReplaceFile, RefusedReplacementIsUnableToCreateFile) {
    if (!test::IsRoot()) GTEST_SKIP() << "needs root to own a file that another user may write";
    ScratchFolder scratch;
    const std::string folder = scratch / "shared";
    // Lets the unprivileged user pass through the scratch folder; otherwise the refusal could come
    // from there and not from the sticky bit.
    ASSERT_EQ(::chmod(scratch.path().c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    // chmod sets 01777 in full, because the mode given to mkdir is narrowed by the umask.
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    const std::string path = folder + "/" + kName;
    WriteBytes(path, kEarlier);
    // The report itself is writable for everybody, so a check of the file passes and only the
    // rename is left to be refused.
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The identity is changed in a child because a process that has given up root this way cannot
    // take it back, and the parent still has files to check and clean up.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string message = "could not become nobody";
        // The group goes first: after setuid the process would no longer have the right to change
        // it. If either call fails, the text above is sent instead and the parent's comparison
        // fails with it.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) message = Failure(path, FilledMemo());
        if (::write(pipeFds[1], message.data(), message.size()) < 0) _exit(2);
        // _exit ends the child here without returning through the test, so the scratch folder's
        // destructor and the test report run in the parent alone.
        _exit(0);
    }
    ::close(pipeFds[1]);
    std::string message;
    char buffer[512];
    // Ends when read returns 0, which needs both write ends closed, the parent's own included.
    // Reading before waitpid means that the child cannot be stuck on a full pipe while the parent
    // waits for it.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Status 2 means that the message could not be sent; a crash fails here as well, before an
    // incomplete message is compared.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(message, "Unable to create file \"" + path + "\"");
    EXPECT_EQ(ReadBytes(path), kEarlier);
    EXPECT_EQ(Names(folder), std::set<std::string>{kName});
}

TEST(ReplaceFile, FullDiskIsStreamWriteErrorAndKeepsTheEarlierReport) {
    std::string large;
    for (int i = 0; i < 400; ++i) large += FilledMemo();  // about 47 KiB
    struct Case {
        const char* what;
        std::string bytes;
        // Bytes the filler leaves free on the 64 KiB mount.
        unsigned long long keepFree;
    };
    // The large text is 400 times 119, or 47,600 bytes. With 16,384 bytes free its writing can
    // begin but not finish, while the small report finds no room at all.
    const Case cases[] = {
        {"small report, no room left", FilledMemo(), 0},      // fails at the final flush
        {"large report, part of it fits", large, 16 * 1024},  // a write cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        TmpfsMount mount(folder.path(), "size=64k");
        if (!mount.ok()) GTEST_SKIP() << "no size-limited tmpfs for a full disk: " << mount.why();
        const std::string path = folder / kName;
        WriteBytes(path, kEarlier);
        ASSERT_TRUE(mount.FillLeaving(c.keepFree));
        // Guards the setup: if the text fitted, the replacement could succeed and the case would
        // say nothing about a full disk.
        ASSERT_LT(mount.FreeBytes(), c.bytes.size());

        // Not the "Unable to create file" message: the temporary can be created on the full disk,
        // and it is the writing of its bytes that fails.
        EXPECT_EQ(Failure(path, c.bytes), kStreamWriteErrorMessage);
        EXPECT_EQ(ReadBytes(path), kEarlier);
        // "filler" is the file that takes up the room. A partly written temporary would appear
        // here as a third name.
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{kName, "filler"}));
    }
}

TEST(ReplaceFile, EmptyMemoNeedsNoRoomOnAFullDisk) {
    ScratchFolder folder;
    TmpfsMount mount(folder.path(), "size=64k");
    if (!mount.ok()) GTEST_SKIP() << "no size-limited tmpfs for a full disk: " << mount.why();
    const std::string path = folder / kName;
    WriteBytes(path, kEarlier);
    ASSERT_TRUE(mount.FillLeaving(0));
    // An empty file needs no data blocks, so replacing the earlier report works with no bytes
    // free. A version that asked for room beforehand would raise an error here and fail the test.
    ReplaceFile(path, "");
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{kName, "filler"}));
}

}  // namespace
}  // namespace quillon
