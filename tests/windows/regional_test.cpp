// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The regional values as Windows states them for the thread's locale, read again after the
// locale changes.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/windows/windows_regional.h"

namespace quillon {
namespace {

// Sets the thread's locale for one test and puts the earlier one back.
class ThreadLocaleGuard {
public:
    explicit ThreadLocaleGuard(LANGID language) : earlier_(GetThreadLocale()) {
        ok_ = SetThreadLocale(MAKELCID(language, SORT_DEFAULT)) != 0;
    }
    ~ThreadLocaleGuard() { SetThreadLocale(earlier_); }
    bool ok() const { return ok_; }

private:
    LCID earlier_;
    bool ok_ = false;
};

TEST(WindowsRegionalSettings, FollowTheLocaleEveryTimeTheyAreRead) {
    struct Case {
        LANGID language;
        const char* january;
        const char* december;
        char separator;
    };
    const Case cases[] = {
        {MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN), "enero", "diciembre", ':'},
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "January", "December", ':'},
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), "Januar", "Dezember", ':'},
        {MAKELANGID(LANG_FINNISH, SUBLANG_FINNISH_FINLAND), "tammikuu", "joulukuu", '.'},
    };
    for (const Case& c : cases) {
        const ThreadLocaleGuard guard(c.language);
        ASSERT_TRUE(guard.ok()) << c.january;
        const RegionalSettings settings = WindowsRegionalSettings();
        EXPECT_EQ(settings.longMonthNames[0], c.january);
        EXPECT_EQ(settings.longMonthNames[11], c.december);
        EXPECT_EQ(settings.timeSeparator, c.separator) << c.january;
    }
}

}  // namespace
}  // namespace quillon
