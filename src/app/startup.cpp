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

// The plug-in Qt was asked for and does not have: its warning "Could not find the Qt
// platform plugin "<name>" in ..." comes before the fatal message. Empty when it was found
// (a display that does not answer makes it "Could not load ... even though it was found").
QString MissingPlugin() {
    static const QString marker = QStringLiteral("Could not find the Qt platform plugin \"");
    for (const HeldMessage& message : Held()) {
        const qsizetype at = message.text.indexOf(marker);
        if (at < 0) continue;
        const qsizetype from = at + marker.size();
        const qsizetype end = message.text.indexOf(QLatin1Char('"'), from);
        if (end > from) return message.text.mid(from, end - from);
    }
    return {};
}

// "minimal, linuxfb, offscreen, xcb" from Qt's fatal message, which lists what it has.
QString AvailablePlugins(const QString& fatal) {
    static const QString marker = QStringLiteral("Available platform plugins are:");
    const qsizetype at = fatal.indexOf(marker);
    if (at < 0) return QStringLiteral("none");
    QString list = fatal.mid(at + marker.size()).trimmed();
    if (list.endsWith(QLatin1Char('.'))) list.chop(1);
    return list.isEmpty() ? QStringLiteral("none") : list;
}

void HoldOrExit(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        Held().append({type, text});
        return;
    }
    const QString missing = MissingPlugin();
    if (!missing.isEmpty()) {
        std::fprintf(stderr,
                     "quillon: no Qt platform plug-in \"%s\" (asked for by -platform or "
                     "QT_QPA_PLATFORM); available platform plug-ins: %s.\n",
                     qPrintable(missing), qPrintable(AvailablePlugins(text)));
        std::fflush(stderr);
        std::_Exit(1);
    }
    std::fprintf(stderr,
                 "quillon: cannot open a display: DISPLAY=%s, WAYLAND_DISPLAY=%s; start it from a "
                 "graphical session or set DISPLAY or WAYLAND_DISPLAY to one that answers.\n",
                 Shown("DISPLAY").constData(), Shown("WAYLAND_DISPLAY").constData());
    std::fflush(stderr);
    std::_Exit(1);
}

QtMessageHandler& BeforeQuiet() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void DropUnsetRuntimeDirNote(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
    if (type == QtWarningMsg &&
        text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (BeforeQuiet()) {
        BeforeQuiet()(type, context, text);
        return;
    }
    // Qt's own handler, which qInstallMessageHandler(nullptr) would put back.
    qInstallMessageHandler(nullptr);
    qt_message_output(type, context, text);
    qInstallMessageHandler(DropUnsetRuntimeDirNote);
}

}  // namespace

void QuietUnsetRuntimeDirNote() { BeforeQuiet() = qInstallMessageHandler(DropUnsetRuntimeDirNote); }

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
