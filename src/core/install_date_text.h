// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The one pattern in which the result writes the install moment,
// "dd mmmm yyyy  hh:mm:ss am/pm", with the regional month names and time separator.
#pragma once

#include <string>

#include "core/datetime.h"
#include "core/regional_settings.h"

namespace quillon {

// A local moment in the display pattern, rounded to the millisecond first.
std::string InstallDateText(SerialDateTime local, const RegionalSettings& regional);

}  // namespace quillon
