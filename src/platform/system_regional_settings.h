// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The month names and time separator the program shows, as the user's regional settings
// give them. Loaded at start-up and again whenever the system announces a change.
#pragma once

#include "core/regional_settings.h"

namespace quillon {

// Linux: QLocale::system(). Windows: straight from the system (GetLocaleInfoW), which Qt
// does not read again after a change of the settings.
RegionalSettings LoadRegionalSettings();

}  // namespace quillon
