// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The tooltip colours are the system's as they are now: a change through SetSysColors (what
// the Colours control panel does) is what the next reading gives.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/system_colours.h"

namespace quillon {
namespace {

TEST(SystemTooltipColours, FollowAChangeOfTheSystemColours) {
    INT elements[] = {COLOR_INFOBK, COLOR_INFOTEXT};
    const COLORREF before[] = {GetSysColor(COLOR_INFOBK), GetSysColor(COLOR_INFOTEXT)};
    const COLORREF dark[] = {RGB(40, 40, 72), RGB(240, 240, 200)};
    ASSERT_TRUE(SetSysColors(2, elements, dark));
    const std::optional<ColourPair> changed = SystemTooltipColours();
    SetSysColors(2, elements, before);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->background, (Rgb{40, 40, 72}));
    EXPECT_EQ(changed->text, (Rgb{240, 240, 200}));

    const std::optional<ColourPair> restored = SystemTooltipColours();
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->background,
              (Rgb{GetRValue(before[0]), GetGValue(before[0]), GetBValue(before[0])}));
}

}  // namespace
}  // namespace quillon
