// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/install_date_source.h"
#include "platform/user_name.h"

namespace quillon {
namespace {

TEST(CurrentUserName, IsTheLoginNameOfTheEffectiveUser) {
    // The effective user ID decides, not the real one or an environment variable. An ID without a
    // passwd entry stops the test below.
    const passwd* entry = getpwuid(geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(CurrentUserName(), entry->pw_name);
}

}  // namespace
}  // namespace quillon
