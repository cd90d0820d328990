// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Requests to end the program that come from outside its windows: on Linux the signals
// SIGTERM, SIGINT and SIGHUP. The handler only writes a byte to a socket pair, which a
// QSocketNotifier turns into received() on the event loop, so whatever runs when a signal
// arrives (an export's file replacement, say) finishes first. Windows asks a GUI program to
// end through its windows and the session, which Qt already delivers; nothing is watched
// there.
#pragma once

#include <QObject>
#include <memory>

namespace quillon {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Watches the signals while it lives; one at a time. The earlier handlers come back
    // when it goes.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace quillon
