// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the system values the program reads: an install-date source, a time zone
// and a clock that answer what a test sets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/install_date.h"
#include "core/install_history.h"
#include "core/local_time.h"

namespace quillon::test {

class FixedInstallDate : public InstallDateSource {
public:
    explicit FixedInstallDate(InstallDateAnswer answer =
                                  InstallDateAnswer::Of(InstallDateAnswer::Kind::ValueDoesNotExist))
        : answer(answer) {}
    InstallDateAnswer Query() const override { return answer; }
    InstallDateAnswer answer;
};

// An install history that holds only what the source answers at the moment it is read.
inline std::function<InstallHistory()> CurrentOnly(
    std::shared_ptr<const InstallDateSource> source) {
    return [source = std::move(source)] {
        InstallHistory history;
        history.current = source->Query();
        return history;
    };
}

// The same offset at every moment; minutes east, as UtcOffsetSource counts them (UTC-05:00 is
// -300).
class FixedOffset : public UtcOffsetSource {
public:
    explicit FixedOffset(std::int32_t minutes = 0) : minutes(minutes) {}
    std::int32_t MinutesEastAt(SerialDateTime) const override { return minutes; }
    std::int32_t minutes;
};

class FixedClock : public LocalClock {
public:
    explicit FixedClock(SerialDateTime now) : now(now) {}
    SerialDateTime Now() const override { return now; }
    SerialDateTime now;
};

}  // namespace quillon::test
