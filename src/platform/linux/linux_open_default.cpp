// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDesktopServices>

#include "platform/open_default.h"
#include "platform/qt/desktop_open.h"

namespace quillon {

// Supplies Qt's desktop services as the launcher, leaving the empty-text check and the URL rule to
// OpenWithDesktop.
bool OpenInDefaultApp(const std::string& text) {
    return OpenWithDesktop(text, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

}  // namespace quillon
