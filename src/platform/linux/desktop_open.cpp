// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/desktop_open.h"

#include <QDesktopServices>

#include "platform/open_default.h"

namespace quillon {

namespace {

// Turns a text into a URL and hands it to a launcher, whose answer becomes the result. The scheme
// test decides between reading the text as a URL and taking it as a local path. The launcher is
// passed in, so only the last function touches the desktop.
bool HasUrlScheme(const std::string& text) {
    const auto colon = text.find(':');
    // One letter before the colon is a drive ("C:\..."), not a scheme.
    if (colon == std::string::npos || colon < 2) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = text[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        // Digits and signs may not come first. "/tmp/a:b" fails at its leading slash and stays a
        // path.
        if (!letter && !(i > 0 && other)) return false;
    }
    return true;
}

}  // namespace

QUrl DesktopUrl(const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    if (HasUrlScheme(text)) return QUrl(qtext);
    return QUrl::fromLocalFile(qtext);
}

bool OpenWithDesktop(const std::string& text, const DesktopLauncher& launch) {
    if (text.empty()) return false;
    return launch(DesktopUrl(text));
}

bool OpenInDefaultApp(const std::string& text) {
    return OpenWithDesktop(text, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

}  // namespace quillon
