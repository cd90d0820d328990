// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLocale>

#include "platform/qt/locale_regional_settings.h"
#include "platform/qt/regional_change_filter.h"
#include "platform/regional_settings.h"

namespace quillon {

RegionalSettings LoadRegionalSettings() { return RegionalSettingsOf(QLocale::system()); }

// Qt sends QEvent::LocaleChange itself when the system's locale changes.
std::unique_ptr<QAbstractNativeEventFilter> MakeRegionalChangeFilter(std::function<void()>) {
    return nullptr;
}

}  // namespace quillon
