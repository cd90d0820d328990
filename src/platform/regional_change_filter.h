// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a system announces a change of the regional settings in a way Qt does not pass on
// as QEvent::LocaleChange, a native event filter does. Windows sends WM_SETTINGCHANGE "intl";
// on Linux Qt's own event is enough and there is no filter.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>
#include <memory>

namespace quillon {

// A filter that calls onChange for each announcement, or null where none is needed.
// The caller installs it on the application and keeps it alive while installed.
std::unique_ptr<QAbstractNativeEventFilter> MakeRegionalChangeFilter(
    std::function<void()> onChange);

}  // namespace quillon
