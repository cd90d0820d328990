// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>

#include "platform/termination_signals.h"
#include "ui/main_window.h"

namespace quillon {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QList<HeldMessage>& Held() {
    static QList<HeldMessage> held;
    return held;
}

QByteArray Shown(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArrayLiteral("(unset)") : value;
}

void HoldOrExit(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        Held().append({type, text});
        return;
    }
    std::fprintf(stderr,
                 "quillon: cannot open a display: DISPLAY=%s, WAYLAND_DISPLAY=%s; start it from a "
                 "graphical session or set DISPLAY or WAYLAND_DISPLAY to one that answers.\n",
                 Shown("DISPLAY").constData(), Shown("WAYLAND_DISPLAY").constData());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(HoldOrExit)) {}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context;
        if (previous_)
            previous_(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    Held().clear();
}

void CloseOnTermination(QApplication& app, MainWindow& window) {
    auto* watch = new TerminationSignals(&window);
    QObject::connect(watch, &TerminationSignals::received, &window, &MainWindow::closeOnRequest);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     &MainWindow::closeOnRequest);
    // Should the loop end some other way, the window still closes, and cleans up, first.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] {
        if (window.isVisible()) window.close();
    });
}

}  // namespace quillon
