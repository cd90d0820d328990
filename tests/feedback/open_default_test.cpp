// OpenInDefaultApp on the desktop: a stand-in xdg-open first on PATH records what it is
// handed, so the test sees the real hand-off without starting a browser.
#include "open_default.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <string>

namespace quillon {
namespace {

class OpenInDefaultAppOnTheDesktop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin_.isValid());
        record_ = bin_.path() + QStringLiteral("/handed.txt");
        const QString script = bin_.path() + QStringLiteral("/xdg-open");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One line per argument, then a marker that the call is complete.
        file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                   QFile::encodeName(record_) + ".part\"\nmv \"" + QFile::encodeName(record_) +
                   ".part\" \"" + QFile::encodeName(record_) + "\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin_.path()) + ":" + savedPath_);
    }
    void TearDown() override { qputenv("PATH", savedPath_); }

    // The arguments the stand-in received, once it has run.
    QStringList Handed() {
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(record_); }, 10000)) return {};
        QFile file(record_);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir bin_;
    QString record_;
    QByteArray savedPath_;
};

TEST_F(OpenInDefaultAppOnTheDesktop, HandsAPathOverAsOneFileUrl) {
    // Characters a shell would act on must reach the launcher untouched.
    const QString path =
        bin_.path() + QStringLiteral("/Muñoz José; $(touch x) 'a'/comentarios.html");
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
    EXPECT_FALSE(QFileInfo::exists(record_));
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
