// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A termination signal while the program is busy: the handler only records it, the work in
// hand (here a report being replaced) completes, and the request arrives on the event loop.
#include "platform/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <vector>

#include "platform/replace_file.h"
#include "support/test_files.h"

namespace quillon {
namespace {

TEST(TerminationSignals, ArriveOnTheEventLoopAfterTheWorkInHand) {
    int argc = 1;
    char name[] = "termination_signals_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    test::ScratchFolder folder;
    const std::string report = folder / "ana_REPORTE FECHA WINDOWS.txt";
    test::WriteBytes(report, "earlier\r\n");

    std::vector<int> received;
    {
        TerminationSignals watch;
        QObject::connect(&watch, &TerminationSignals::received,
                         [&](int signalNumber) { received.push_back(signalNumber); });
        for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
            ASSERT_EQ(::raise(signalNumber), 0);  // the process lives on
            ReplaceFile(report, std::string(1 << 20, 'x'));
            EXPECT_TRUE(received.empty() || received.back() != signalNumber);
            QElapsedTimer waited;
            waited.start();
            while (received.empty() && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
            ASSERT_FALSE(received.empty());
            EXPECT_EQ(received.back(), signalNumber);
            received.clear();
        }
    }
    EXPECT_EQ(test::ReadBytes(report), std::string(1 << 20, 'x'));
    EXPECT_EQ(test::Names(folder.path()), std::set<std::string>{"ana_REPORTE FECHA WINDOWS.txt"});

    // Once the watch is gone the earlier handling is back.
    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace quillon
