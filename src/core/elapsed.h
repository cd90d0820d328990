// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar time between two moments as whole years, months and days, in Spanish:
// "2 años, 10 meses, 25 días". Only the calendar dates of the two moments count.
#pragma once

#include <string>

#include "core/datetime.h"

namespace quillon {

struct ElapsedParts {
    int years = 0;
    int months = 0;
    int days = 0;
};

bool operator==(const ElapsedParts& a, const ElapsedParts& b);

// When the earlier moment lies after the later one (a clock set back), the parts are those
// of the reversed pair with every non-zero count negative.
ElapsedParts ElapsedBetween(SerialDateTime earlier, SerialDateTime later);

// "<years> años, <months> meses, <days> días", with no singular forms.
std::string ElapsedText(SerialDateTime earlier, SerialDateTime later);

}  // namespace quillon
