// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope button's work without the window, for the browser test: writes the feedback
// page into $HOME/temp through the program's own click and prints the address that the
// desktop hand-off gives the browser (the file URL, percent-encoded, as xdg-open gets it).
// Exit code 1 with the error's text on standard error when the click fails.
#include <QString>
#include <QUrl>
#include <cstdio>
#include <string>

#include "core/error.h"
#include "feedback/feedback.h"
#include "platform/linux/desktop_open.h"

int main() {
    try {
        quillon::ScratchFolder(quillon::ScratchDir()).openFeedbackPage([](const std::string& path) {
            return quillon::OpenWithDesktop(path, [](const QUrl& url) {
                const QByteArray address = url.toString(QUrl::FullyEncoded).toUtf8();
                std::printf("%s\n", address.constData());
                return true;
            });
        });
    } catch (const quillon::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
