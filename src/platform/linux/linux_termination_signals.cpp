// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>

#include "platform/termination_signals.h"

namespace quillon {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The writing end for the handler; a plain int, as an async-signal-safe handler needs.
volatile sig_atomic_t writeEnd = -1;

void OnSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe means a request is already waiting: the lost byte changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

struct TerminationSignals::Watch {
    int fds[2] = {-1, -1};
    std::array<struct sigaction, kSignals.size()> previous{};
    QSocketNotifier* notifier = nullptr;
};

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent), watch_(std::make_unique<Watch>()) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, watch_->fds) != 0)
        return;  // no watch: the signals keep their default effect
    writeEnd = watch_->fds[0];
    watch_->notifier = new QSocketNotifier(watch_->fds[1], QSocketNotifier::Read, this);
    connect(watch_->notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        int last = 0;
        while (::read(watch_->fds[1], &byte, 1) == 1) last = byte;
        if (last != 0) emit received(last);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &watch_->previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (watch_->fds[0] < 0) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &watch_->previous[i], nullptr);
    writeEnd = -1;
    delete watch_->notifier;
    ::close(watch_->fds[0]);
    ::close(watch_->fds[1]);
}

}  // namespace quillon
