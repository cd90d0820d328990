// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/termination_signals.h"

namespace quillon {

// A GUI program on Windows is asked to end through WM_CLOSE and the session's
// WM_QUERYENDSESSION/WM_ENDSESSION, which Qt turns into close events and commitDataRequest.
struct TerminationSignals::Watch {};

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent), watch_(std::make_unique<Watch>()) {}

TerminationSignals::~TerminationSignals() = default;

}  // namespace quillon
