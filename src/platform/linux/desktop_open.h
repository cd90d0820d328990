// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop hand-off on Linux, where there is no Windows shell: the text becomes a URL,
// which Qt's desktop services give to the desktop's launcher (xdg-open). The rule is apart
// from the launcher so that tests can stand in for it.
#pragma once

#include <QUrl>
#include <functional>
#include <string>

namespace quillon {

// A text with a URL scheme of two letters or more ("https:", "mailto:", "file:") is read as
// a URL as it stands; anything else is a local path.
QUrl DesktopUrl(const std::string& text);

using DesktopLauncher = std::function<bool(const QUrl& url)>;

// Empty text is false without a call; otherwise DesktopUrl goes to the launcher, whose
// answer is the result.
bool OpenWithDesktop(const std::string& text, const DesktopLauncher& launch);

}  // namespace quillon
