// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows shell hand-off against a fake shell that records what it is given and answers
// with a chosen raw result.
#include "platform/windows/shell_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace quillon {
namespace {

// Tests OpenWithShell without a real shell: FakeShell hands out a callable that counts its calls,
// keeps the text it was given and returns a preset number. The parameterized test compares that
// text with the one each Case expects, and two further tests cover the empty text and the limit
// between refusal and success. The callable holds a pointer to its FakeShell, so the object must
// outlive it and must not be moved while it is in use.
struct FakeShell {
    std::uintptr_t answer = 42;
    int calls = 0;
    std::string given;
    RawShell shell() {
        return [this](const std::string& text) {
            ++calls;
            given = text;
            return answer;
        };
    }
};

struct Case {
    const char* name;
    std::string text;
    std::string toShell;  // what the shell is given
    // GoogleTest finds this by argument-dependent lookup and prints the text for a failing case in
    // place of the raw bytes of the struct.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.text; }
};

class ShellHandOff : public testing::TestWithParam<Case> {};

TEST_P(ShellHandOff, GivesTheShellTheTextQuotedOnlyForAFileAddressWithASpace) {
    FakeShell fake;
    // True because the fake's default answer, 42, lies above 32.
    EXPECT_TRUE(OpenWithShell(GetParam().text, fake.shell()));
    EXPECT_EQ(fake.calls, 1);
    EXPECT_EQ(fake.given, GetParam().toShell);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShellHandOff,
    testing::Values(
        Case{"FileAddressWithASpace", "file:///C:/Users/Ana María/temp/comentarios.html",
             "\"file:///C:/Users/Ana María/temp/comentarios.html\""},
        Case{"FileSchemeInCapitals", "FILE:///C:/a b.html", "\"FILE:///C:/a b.html\""},
        Case{"FileSchemeMixedCase", "FiLe://server/a b", "\"FiLe://server/a b\""},
        Case{"FileAddressWithoutASpace", "file:///C:/a.html", "file:///C:/a.html"},
        Case{"PlainPathWithASpace", "C:\\Users\\Ana María\\temp\\comentarios.html",
             "C:\\Users\\Ana María\\temp\\comentarios.html"},
        Case{"WebAddress", "https://www.example.com/a?b=c", "https://www.example.com/a?b=c"},
        Case{"WebAddressWithASpace", "https://www.example.com/a b", "https://www.example.com/a b"},
        Case{"FileSchemeWithOneSlash", "file:/C:/a b.html", "file:/C:/a b.html"},
        Case{"SchemeNotAtTheStart", " file:///a b", " file:///a b"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(ShellHandOff, EmptyTextIsFalseWithoutCallingTheShell) {
    FakeShell fake;
    EXPECT_FALSE(OpenWithShell("", fake.shell()));
    // The fake would have answered 42, which counts as accepted, so the false result comes from
    // the check for empty text.
    EXPECT_EQ(fake.calls, 0);
}

TEST(ShellHandOff, AcceptedOnlyWhenTheShellAnswersAbove32) {
    // The first element is spelled out as a pair to give the list its type; the others can then be
    // plain braces. 32 and 33 sit on either side of the limit, and the largest value would turn
    // negative, and so be refused, if the answer were narrowed to a signed type.
    for (const auto& [answer, accepted] : {std::pair<std::uintptr_t, bool>{0, false},
                                           {2, false},  // file not found
                                           {32, false},
                                           {33, true},
                                           {42, true},
                                           {std::numeric_limits<std::uintptr_t>::max(), true}}) {
        FakeShell fake;
        fake.answer = answer;
        EXPECT_EQ(OpenWithShell("https://www.example.com/", fake.shell()), accepted) << answer;
        EXPECT_EQ(fake.calls, 1);
    }
}

}  // namespace
}  // namespace quillon
