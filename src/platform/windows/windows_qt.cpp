// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of the interfaces that Qt carries: the regional settings' change, Qt's
// own translations and the requests to end the program.

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <cwchar>

#include "platform/qt_translations.h"
#include "platform/regional_change_filter.h"
#include "platform/termination_signals.h"

namespace quillon {

namespace {

// Windows announces a change of the regional settings with WM_SETTINGCHANGE "intl", which Qt
// does not turn into a locale-change event; this filter passes it on.
class SettingsChangeFilter : public QAbstractNativeEventFilter {
public:
    explicit SettingsChangeFilter(std::function<void()> onChange)
        : onChange_(std::move(onChange)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0)
            onChange_();
        return false;  // other windows may want the message too
    }

private:
    std::function<void()> onChange_;
};

}  // namespace

std::unique_ptr<QAbstractNativeEventFilter> MakeRegionalChangeFilter(
    std::function<void()> onChange) {
    return std::make_unique<SettingsChangeFilter>(std::move(onChange));
}

// A static Qt has no translations folder of its own: the program embeds them.
QString QtTranslationsFolder() { return QStringLiteral(":/translations"); }

// A GUI program on Windows is asked to end through WM_CLOSE and the session's
// WM_QUERYENDSESSION/WM_ENDSESSION, which Qt turns into close events and commitDataRequest.
struct TerminationSignals::Watch {};

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent), watch_(std::make_unique<Watch>()) {}

TerminationSignals::~TerminationSignals() = default;

}  // namespace quillon
