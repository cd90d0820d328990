// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/settings_change_filter.h"

#include <windows.h>

#include <QByteArray>
#include <cwchar>

#include "platform/qt/regional_change_filter.h"

namespace quillon {

// Watches native messages and runs the callback when a settings change names "intl", letting every
// message continue to its usual handling. MakeRegionalChangeFilter hands the filter out as Qt's
// interface type, so its caller needs no Windows class.
bool SettingsChangeFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    // lParam can be null for this message, so it is tested before wcscmp reads through it.
    if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
        std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0)
        onChange_();
    return false;  // other windows may want the message too
}

std::unique_ptr<QAbstractNativeEventFilter> MakeRegionalChangeFilter(
    std::function<void()> onChange) {
    return std::make_unique<SettingsChangeFilter>(std::move(onChange));
}

}  // namespace quillon
