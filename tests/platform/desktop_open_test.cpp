// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop hand-off against a fake launcher: which URL a path or an address becomes.
#include "platform/linux/desktop_open.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <optional>
#include <string>

namespace quillon {
namespace {

// Records how often it was called and the last URL it was given, and replies with answer. The
// callable from launcher() captures this object's address, so the object must stay in place and
// outlive it.
struct FakeLauncher {
    bool answer = true;
    int calls = 0;
    QUrl given;
    DesktopLauncher launcher() {
        return [this](const QUrl& url) {
            ++calls;
            given = url;
            return answer;
        };
    }
};

TEST(DesktopHandOff, EmptyTextIsFalseWithoutCallingTheLauncher) {
    FakeLauncher fake;
    EXPECT_FALSE(OpenWithDesktop("", fake.launcher()));
    EXPECT_EQ(fake.calls, 0);
}

TEST(DesktopHandOff, APathBecomesAFileUrlOfThatPath) {
    // The last path is the hard one: read as URL text, its "#" would start a fragment and its "?"
    // a query, and toLocalFile() would not give the whole path back.
    for (const std::string path :
         {"/home/ana/temp/comentarios.html", "/home/Ana María/temp/comentarios.html",
          "/home/Muñoz José/temp/a:b #1?.html"}) {
        // A new fake for each path, so the expected call count stays 1.
        FakeLauncher fake;
        EXPECT_TRUE(OpenWithDesktop(path, fake.launcher()));
        EXPECT_EQ(fake.calls, 1);
        EXPECT_EQ(fake.given.scheme(), "file") << path;
        EXPECT_EQ(fake.given.toLocalFile().toStdString(), path);
    }
}

TEST(DesktopHandOff, AnAddressGoesAsItStands) {
    for (const std::string address : {"https://www.example.com/a?b=c#d", "http://example.com/",
                                      "mailto:ana@example.com", "file:///tmp/a%20b.html"}) {
        FakeLauncher fake;
        EXPECT_TRUE(OpenWithDesktop(address, fake.launcher()));
        // The expected URL is parsed from the same text, so a query, a fragment or an escape such
        // as %20 has to come through unchanged.
        EXPECT_EQ(fake.given, QUrl(QString::fromStdString(address))) << address;
        // Two empty URLs would also compare equal, so validity is checked separately.
        EXPECT_TRUE(fake.given.isValid());
    }
}

// No quotes are added: the space belongs to the path the URL names.
TEST(DesktopHandOff, AFileAddressWithASpaceNamesThatPath) {
    FakeLauncher fake;
    OpenWithDesktop("file:///home/Ana María/temp/comentarios.html", fake.launcher());
    EXPECT_EQ(fake.given.toLocalFile().toStdString(), "/home/Ana María/temp/comentarios.html");
}

// A refusal still counts as one call: false here comes from the launcher, unlike the empty text,
// which never reaches it.
TEST(DesktopHandOff, TheResultIsTheLaunchersAnswer) {
    FakeLauncher fake;
    fake.answer = false;
    EXPECT_FALSE(OpenWithDesktop("https://www.example.com/", fake.launcher()));
    EXPECT_EQ(fake.calls, 1);
}

}  // namespace
}  // namespace quillon
