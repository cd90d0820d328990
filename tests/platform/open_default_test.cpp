// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// OpenInDefaultApp on the desktop: a stand-in xdg-open first on PATH records what it is
// handed, so the test sees the real hand-off without starting a browser.
#include "platform/open_default.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <string>

#include "feedback/feedback.h"
#include "support/environment_guard.h"
#include "support/temp_home.h"

namespace quillon {
namespace {

// Qt finds the launcher once and keeps its full path for the life of the process, so the
// stand-in stays in one folder for the whole suite; each test starts with no record.
class OpenInDefaultAppOnTheDesktop : public testing::Test {
protected:
    static void SetUpTestSuite() {
        bin_ = new QTemporaryDir;
        const QByteArray record = QFile::encodeName(RecordPath());
        QFile file(bin_->path() + QStringLiteral("/xdg-open"));
        if (!file.open(QIODevice::WriteOnly)) return;
        // One line per argument, then moved into place so the record appears complete.
        file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record +
                   ".part\"\nmv \"" + record + ".part\" \"" + record + "\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path_ = new test::EnvironmentGuard(
            "PATH", (QFile::encodeName(bin_->path()) + ":" + qgetenv("PATH")).toStdString());
    }
    static void TearDownTestSuite() {
        delete path_;
        path_ = nullptr;
        delete bin_;
        bin_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(bin_ && bin_->isValid());
        QFile::remove(RecordPath());
    }

    static QString RecordPath() { return bin_->path() + QStringLiteral("/handed.txt"); }

    // The arguments the stand-in received, once it has run.
    static QStringList Handed() {
        if (!QTest::qWaitFor([] { return QFileInfo::exists(RecordPath()); }, 10000)) return {};
        QFile file(RecordPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static inline QTemporaryDir* bin_ = nullptr;
    static inline test::EnvironmentGuard* path_ = nullptr;
};

TEST_F(OpenInDefaultAppOnTheDesktop, HandsAPathOverAsOneFileUrl) {
    // Characters a shell would act on must reach the launcher untouched.
    const QString path =
        bin_->path() + QStringLiteral("/Muñoz José; $(touch x) 'a'/comentarios.html");
    EXPECT_TRUE(OpenInDefaultApp(path.toStdString()));
    EXPECT_EQ(Handed().join(u'|').toStdString(),
              QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toStdString());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x")));
}

TEST_F(OpenInDefaultAppOnTheDesktop, HandsAWebAddressOverAsItStands) {
    EXPECT_TRUE(OpenInDefaultApp("https://www.example.com/a?b=c"));
    EXPECT_EQ(Handed().join(u'|').toStdString(), "https://www.example.com/a?b=c");
}

TEST_F(OpenInDefaultAppOnTheDesktop, EmptyTextIsFalseAndStartsNothing) {
    EXPECT_FALSE(OpenInDefaultApp(""));
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(RecordPath()));
}

// The click with the program's own hand-off, then the close: what the envelope button and
// the window's close handler do.
TEST_F(OpenInDefaultAppOnTheDesktop, AClickOpensThePageFileAndTheCloseClearsItAway) {
    test::TempHome home(QStringLiteral("Ana María"));
    ScratchFolder scratch(ScratchDir());
    scratch.openFeedbackPage();
    EXPECT_EQ(Handed().join(u'|').toStdString(),
              QUrl::fromLocalFile(QString::fromStdString(home.page()))
                  .toString(QUrl::FullyEncoded)
                  .toStdString());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(home.page())).isFile());

    scratch.cleanUp();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(home.scratch())));
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
