// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/regional_settings.h"

namespace quillon {

RegionalSettings RegionalSettings::Fallback() {
    return {{"January", "February", "March", "April", "May", "June", "July", "August", "September",
             "October", "November", "December"},
            ':'};
}

}  // namespace quillon
