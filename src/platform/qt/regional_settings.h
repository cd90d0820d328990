// The month names and time separator of the user's regional settings, through QLocale.
#pragma once

#include <QLocale>

#include "result_text.h"

namespace quillon {

// The nominative month names (standaloneMonthName) and the separator of the long time
// format; the built-in fallbacks for whatever the locale leaves empty.
RegionalSettings RegionalSettingsOf(const QLocale& locale);

inline RegionalSettings LoadRegionalSettings() { return RegionalSettingsOf(QLocale::system()); }

}  // namespace quillon
