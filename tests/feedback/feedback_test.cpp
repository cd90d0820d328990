// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback click and the clean-up at close, on real folders under a temporary home.
#include "feedback/feedback.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ostream>
#include <string>
#include <vector>

#include "core/error.h"
#include "feedback/page_constants.h"
#include "support/environment_guard.h"
#include "support/error_message.h"
#include "support/temp_home.h"
#include "support/test_files.h"

namespace quillon {
namespace {

using test::ReadFile;
using test::TempHome;
using test::WriteFile;

QByteArray EmbeddedPage() {
    QFile resource(QString::fromLatin1(kPageResourcePath));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

// Stands in for the default application: records every path it is handed.
struct RecordingOpener {
    std::vector<std::string> paths;
    PageOpener opener() {
        return [this](const std::string& path) {
            paths.push_back(path);
            return true;
        };
    }
};

using test::MessageOf;

QStringList Entries(const std::string& folder) {
    return QDir(QString::fromStdString(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool IsDir(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }
bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

TEST(ScratchDir, IsTempDirectlyInsideTheProfileFolder) {
    TempHome home;
    EXPECT_EQ(ScratchDir(), home.scratch());
    EXPECT_EQ(ScratchDirIn(std::string("/home/ana")), "/home/ana/temp");
    EXPECT_EQ(PageFilePath("/home/ana/temp"), "/home/ana/temp/comentarios.html");
}

TEST(ScratchDir, IsNoneWhenTheProfileFolderIsUnknownOrARoot) {
    EXPECT_EQ(ScratchDirIn(std::nullopt), std::nullopt);
    EXPECT_EQ(ScratchDirIn(std::string()), std::nullopt);
    EXPECT_EQ(ScratchDirIn(std::string("/")), std::nullopt);
    EXPECT_EQ(ScratchDirIn(std::string("home/ana")), std::nullopt);
}

TEST(ScratchDir, IsNoneWhenHomeIsEmptyOrRelative) {
    for (const char* value : {"", "relative/home"}) {
        const test::EnvironmentGuard home("HOME", value);
        EXPECT_EQ(ScratchDir(), std::nullopt) << "HOME=" << value;
    }
}

TEST(FeedbackClick, WithoutAProfileFolderRaisesAndOpensNothing) {
    RecordingOpener opener;
    ScratchFolder scratch(std::nullopt);
    EXPECT_EQ(MessageOf([&] { scratch.openFeedbackPage(opener.opener()); }),
              "Unable to determine the profile folder");
    EXPECT_TRUE(opener.paths.empty());
}

struct HomeCase {
    const char* name;
    const char* folder;
    friend void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.folder; }
};

class FeedbackClickIn : public testing::TestWithParam<HomeCase> {};

// Home folders with spaces and letters outside ASCII work like any other: the folder and the
// page file are made and the path goes to the opener as it is, without quotes.
TEST_P(FeedbackClickIn, WritesThePageAndHandsOverItsPath) {
    TempHome home(QString::fromUtf8(GetParam().folder));
    RecordingOpener opener;
    ScratchFolder scratch(ScratchDir());
    scratch.openFeedbackPage(opener.opener());

    EXPECT_TRUE(IsDir(home.scratch()));
    EXPECT_EQ(Entries(home.scratch()), QStringList{QStringLiteral("comentarios.html")});
    const QByteArray page = EmbeddedPage();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(ReadFile(home.page()), page);
    EXPECT_EQ(opener.paths, std::vector<std::string>{home.page()});
}

INSTANTIATE_TEST_SUITE_P(HomeFolders, FeedbackClickIn,
                         testing::Values(HomeCase{"Plain", "ana"},
                                         HomeCase{"WithSpaces", "Ana María de la Cruz"},
                                         HomeCase{"WithAccents", "Muñoz José"}),
                         [](const testing::TestParamInfo<HomeCase>& info) {
                             return info.param.name;
                         });

TEST(FeedbackClick, TwiceInARowWritesAndHandsOverTwice) {
    TempHome home;
    RecordingOpener opener;
    ScratchFolder scratch(ScratchDir());
    scratch.openFeedbackPage(opener.opener());
    scratch.openFeedbackPage(opener.opener());

    EXPECT_EQ(ReadFile(home.page()), EmbeddedPage());
    EXPECT_EQ(opener.paths, (std::vector<std::string>{home.page(), home.page()}));
}

// A run ended by Cancel leaves its page; the next run replaces it and, having written it,
// removes it at close. The folder was there before this run, so it stays.
TEST(FeedbackClick, ReplacesAPageLeftFromAnEarlierRun) {
    TempHome home;
    QDir().mkdir(QString::fromStdString(home.scratch()));
    WriteFile(home.page(), EmbeddedPage());
    WriteFile(home.scratch() + "/notas.txt", "mine");
    RecordingOpener opener;
    ScratchFolder scratch(ScratchDir());
    scratch.openFeedbackPage(opener.opener());

    EXPECT_EQ(ReadFile(home.page()), EmbeddedPage());
    EXPECT_EQ(ReadFile(home.scratch() + "/notas.txt"), "mine");
    EXPECT_EQ(opener.paths.size(), 1u);
    scratch.cleanUp();
    EXPECT_EQ(Entries(home.scratch()), QStringList{QStringLiteral("notas.txt")});
}

// A comentarios.html that is not the program's page is the user's: the click keeps it and
// still gives the user the form, written beside it under a name of its own, which the
// clean-up takes away again. The cases are: other text, the page cut short, the page with a
// byte added, an empty file, a file it cannot read.
TEST(FeedbackClick, KeepsTheUsersOwnComentariosHtmlAndOpensThePageBesideIt) {
    const QByteArray page = EmbeddedPage();
    ASSERT_FALSE(page.isEmpty());
    struct Foreign {
        QByteArray bytes;
        bool unreadable;
    };
    std::vector<Foreign> cases{{QByteArray("<p>my own page</p>"), false},
                               {page.left(page.size() - 1), false},
                               {page + '\n', false},
                               {QByteArray(), false}};
    if (!test::IsRoot()) cases.push_back({page, true});
    for (const Foreign& foreign : cases) {
        SCOPED_TRACE(foreign.unreadable ? "unreadable" : foreign.bytes.left(20).toStdString());
        TempHome home;
        QDir().mkdir(QString::fromStdString(home.scratch()));
        WriteFile(home.page(), foreign.bytes);
        if (foreign.unreadable)
            QFile::setPermissions(QString::fromStdString(home.page()), QFileDevice::WriteOwner);
        const std::string beside = home.scratch() + "/comentarios-quillon.html";
        RecordingOpener opener;
        ScratchFolder scratch(ScratchDir());
        scratch.openFeedbackPage(opener.opener());
        EXPECT_EQ(opener.paths, std::vector<std::string>{beside});
        EXPECT_EQ(OwnPageFilePath(home.scratch()), beside);
        EXPECT_EQ(ReadFile(beside), page);
        scratch.cleanUp();
        EXPECT_EQ(Entries(home.scratch()), QStringList{QStringLiteral("comentarios.html")});
        QFile::setPermissions(QString::fromStdString(home.page()),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(ReadFile(home.page()), foreign.bytes);
    }
}

// With both names taken by the user's files (or folders), the message says what is in the
// way and where; both stay and nothing is opened.
TEST(FeedbackClick, BothNamesTakenByTheUsersFilesSayWhichAndWhere) {
    for (const bool folders : {false, true}) {
        SCOPED_TRACE(folders ? "folders" : "files");
        TempHome home;
        QDir().mkdir(QString::fromStdString(home.scratch()));
        const std::string beside = home.scratch() + "/comentarios-quillon.html";
        if (folders) {
            QDir().mkdir(QString::fromStdString(home.page()));
            QDir().mkdir(QString::fromStdString(beside));
        } else {
            WriteFile(home.page(), "mine");
            WriteFile(beside, "also mine");
        }
        RecordingOpener opener;
        ScratchFolder scratch(ScratchDir());
        EXPECT_EQ(MessageOf([&] { scratch.openFeedbackPage(opener.opener()); }),
                  "The feedback page cannot be written: \"comentarios.html\" and "
                  "\"comentarios-quillon.html\" in \"" +
                      home.scratch() +
                      "\" are not the program's page, and they are kept as they are");
        EXPECT_TRUE(opener.paths.empty());
        scratch.cleanUp();
        if (folders) {
            EXPECT_TRUE(IsDir(home.page()) && IsDir(beside));
        } else {
            EXPECT_EQ(ReadFile(home.page()), "mine");
            EXPECT_EQ(ReadFile(beside), "also mine");
        }
    }
}

// A page left under the name of its own by an earlier run is the program's: replaced.
TEST(FeedbackClick, ReplacesItsPageBesideTheUsersFile) {
    TempHome home;
    QDir().mkdir(QString::fromStdString(home.scratch()));
    const std::string beside = home.scratch() + "/comentarios-quillon.html";
    WriteFile(home.page(), "mine");
    WriteFile(beside, EmbeddedPage());
    RecordingOpener opener;
    ScratchFolder scratch(ScratchDir());
    scratch.openFeedbackPage(opener.opener());
    EXPECT_EQ(opener.paths, std::vector<std::string>{beside});
    scratch.cleanUp();
    EXPECT_EQ(Entries(home.scratch()), QStringList{QStringLiteral("comentarios.html")});
}

// The user's file gone between two clicks, the page goes back to its usual name; the
// clean-up takes both pages this run wrote.
TEST(FeedbackClick, CleanUpTakesThePageUnderBothNamesItWrote) {
    TempHome home;
    RecordingOpener opener;
    ScratchFolder scratch(ScratchDir());
    QDir().mkdir(QString::fromStdString(home.scratch()));
    WriteFile(home.page(), "mine");
    scratch.openFeedbackPage(opener.opener());
    QFile::remove(QString::fromStdString(home.page()));
    scratch.openFeedbackPage(opener.opener());
    EXPECT_EQ(opener.paths,
              (std::vector<std::string>{OwnPageFilePath(home.scratch()), home.page()}));
    scratch.cleanUp();
    EXPECT_TRUE(Entries(home.scratch()).isEmpty());
}

// A folder where the page file goes is in the way like a file of the user's.
TEST(FeedbackClick, AFolderWhereThePageGoesStaysAndThePageGoesBesideIt) {
    TempHome home;
    QDir().mkpath(QString::fromStdString(home.page()));  // a folder where the file goes
    RecordingOpener opener;
    ScratchFolder scratch(ScratchDir());
    scratch.openFeedbackPage(opener.opener());
    EXPECT_EQ(opener.paths, std::vector<std::string>{OwnPageFilePath(home.scratch())});
    scratch.cleanUp();
    EXPECT_TRUE(IsDir(home.page()));
    EXPECT_EQ(Entries(home.scratch()), QStringList{QStringLiteral("comentarios.html")});
}

TEST(FeedbackClick, AScratchFolderThatCannotBeMadeRaisesOnTheWrite) {
    TempHome home;
    const std::string scratch = home.path().toStdString() + "/gone/temp";  // no parent
    RecordingOpener opener;
    EXPECT_EQ(MessageOf([&] { ScratchFolder(scratch).openFeedbackPage(opener.opener()); }),
              "Unable to create file \"" + scratch + "/comentarios.html\"");
    EXPECT_FALSE(Exists(scratch));
    EXPECT_TRUE(opener.paths.empty());
}

// A write cut short (here by a file-size limit of the process, as a full disk would) must
// not put a truncated page in place of the earlier file.
TEST(FeedbackClick, AShortWriteRaisesAndKeepsTheEarlierFile) {
    TempHome home;
    QDir().mkdir(QString::fromStdString(home.scratch()));
    const QByteArray earlier = EmbeddedPage();
    WriteFile(home.page(), earlier);
    RecordingOpener opener;

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_LT(small.rlim_cur, static_cast<rlim_t>(EmbeddedPage().size()));
    const auto savedSignal = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ScratchFolder scratch(ScratchDir());
    const std::string error = MessageOf([&] { scratch.openFeedbackPage(opener.opener()); });
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedSignal);

    EXPECT_EQ(error, "Stream write error");
    EXPECT_EQ(ReadFile(home.page()), earlier);
    EXPECT_EQ(Entries(home.scratch()), QStringList{QStringLiteral("comentarios.html")});
    EXPECT_TRUE(opener.paths.empty());
}

TEST(CleanUp, AfterAClickRemovesThePageAndTheFolder) {
    TempHome home;
    RecordingOpener opener;
    ScratchFolder scratch(ScratchDir());
    scratch.openFeedbackPage(opener.opener());
    scratch.cleanUp();
    EXPECT_FALSE(Exists(home.scratch()));
    EXPECT_TRUE(QDir(home.path()).exists());
}

TEST(CleanUp, WithoutAClickOrAFolderDoesNothing) {
    TempHome home;
    ScratchFolder(ScratchDir()).cleanUp();
    ScratchFolder(std::nullopt).cleanUp();
    EXPECT_TRUE(Entries(home.path().toStdString()).isEmpty());
}

TEST(CleanUp, LeavesOtherFilesAndTheirFolder) {
    TempHome home;
    RecordingOpener opener;
    ScratchFolder scratch(ScratchDir());
    scratch.openFeedbackPage(opener.opener());
    WriteFile(home.scratch() + "/notas.txt", "mine");
    QDir().mkdir(QString::fromStdString(home.scratch() + "/fotos"));
    scratch.cleanUp();
    EXPECT_EQ(Entries(home.scratch()),
              (QStringList{QStringLiteral("fotos"), QStringLiteral("notas.txt")}));
    EXPECT_EQ(ReadFile(home.scratch() + "/notas.txt"), "mine");
}

// The folder is the user's when it was there before the run (under Wine the profile's temp
// is %TEMP%): it stays, empty or read-only, with or without a click.
TEST(CleanUp, KeepsAFolderThatWasThereBeforeTheRun) {
    for (const bool click : {false, true}) {
        TempHome home;
        QDir().mkdir(QString::fromStdString(home.scratch()));
        ScratchFolder scratch(ScratchDir());
        RecordingOpener opener;
        if (click) scratch.openFeedbackPage(opener.opener());
        scratch.cleanUp();
        EXPECT_TRUE(IsDir(home.scratch())) << "click " << click;
        EXPECT_TRUE(Entries(home.scratch()).isEmpty()) << "click " << click;
    }
    TempHome home;
    QDir().mkdir(QString::fromStdString(home.scratch()));
    QFile::setPermissions(QString::fromStdString(home.scratch()),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ScratchFolder(ScratchDir()).cleanUp();
    EXPECT_TRUE(IsDir(home.scratch()));
    QFile::setPermissions(QString::fromStdString(home.scratch()),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Two instances with one home: the run that never clicked leaves the page another run has
// just handed to the browser, and the folder that run made.
TEST(CleanUp, LeavesThePageAnotherRunWrote) {
    TempHome home;
    RecordingOpener opener;
    ScratchFolder first(ScratchDir());
    ScratchFolder second(ScratchDir());
    first.openFeedbackPage(opener.opener());
    second.cleanUp();
    EXPECT_EQ(ReadFile(home.page()), EmbeddedPage());
    first.cleanUp();
    EXPECT_FALSE(Exists(home.scratch()));
}

// A page this run wrote that no longer holds its bytes (the user saved over it) stays, and
// with it the folder.
TEST(CleanUp, LeavesItsPageOnceItNoLongerHoldsThePage) {
    const QByteArray page = EmbeddedPage();
    for (const QByteArray& changed :
         {QByteArray("<p>my own page</p>"), page.left(page.size() - 1), page + '\n'}) {
        TempHome home;
        RecordingOpener opener;
        ScratchFolder scratch(ScratchDir());
        scratch.openFeedbackPage(opener.opener());
        WriteFile(home.page(), changed);
        scratch.cleanUp();
        EXPECT_EQ(ReadFile(home.page()), changed);
    }
}

TEST(CleanUp, LeavesAFolderNamedComentariosHtml) {
    TempHome home;
    QDir().mkpath(QString::fromStdString(home.page()));
    ScratchFolder(ScratchDir()).cleanUp();
    EXPECT_TRUE(IsDir(home.page()));
}

}  // namespace
}  // namespace quillon
