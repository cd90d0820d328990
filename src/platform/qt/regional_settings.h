// The month names and time separator of the user's regional settings, through QLocale.
#pragma once

#include <QLocale>

#include "result_text.h"
#ifdef _WIN32
#include "windows_regional.h"
#endif

namespace quillon {

// The nominative month names (standaloneMonthName) and the separator of the long time
// format; the built-in fallbacks for whatever the locale leaves empty.
RegionalSettings RegionalSettingsOf(const QLocale& locale);

// What the program shows, loaded at start-up and again when the system announces a change.
// On Windows straight from the system, which Qt does not re-read after a change.
inline RegionalSettings LoadRegionalSettings() {
#ifdef _WIN32
    return WindowsRegionalSettings();
#else
    return RegionalSettingsOf(QLocale::system());
#endif
}

}  // namespace quillon
