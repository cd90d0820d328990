// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows announces a change of the regional settings with WM_SETTINGCHANGE "intl", which Qt
// does not turn into a locale-change event; this filter passes it on.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

namespace quillon {

class SettingsChangeFilter : public QAbstractNativeEventFilter {
public:
    explicit SettingsChangeFilter(std::function<void()> onChange)
        : onChange_(std::move(onChange)) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> onChange_;
};

}  // namespace quillon
