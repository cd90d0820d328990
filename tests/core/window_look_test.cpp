// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window_look.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// Both programs name their error box by this rule, whatever their executable is called.
TEST(ExecutableCaption, DropsTheLastSuffixOnly) {
    const struct {
        const char* fileName;
        const char* caption;
    } cases[] = {
        {"quillon.exe", "quillon"},   {"quillon", "quillon"},  {"quillon.tar.exe", "quillon.tar"},
        {".quillon", ".quillon"},  // a leading dot starts no suffix
        {".quillon.exe", ".quillon"}, {"quillon.", "quillon"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ExecutableCaption(c.fileName), c.caption) << c.fileName;
}

}  // namespace
}  // namespace quillon
