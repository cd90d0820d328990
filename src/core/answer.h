// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer that "Obtener Fechas" shows and the command line writes, taken in one place from
// the system's sources: what the system keeps about its installation, one reading of the
// clock, the six result lines and the elapsed time between the two. The window and the command
// line both take it here, so they cannot come to differ.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/datetime.h"
#include "core/elapsed.h"
#include "core/install_history.h"
#include "core/local_time.h"
#include "core/regional_settings.h"
#include "core/text_lines.h"

namespace quillon {

// Where an answer is read from; the running system's, or a test's stand-ins.
struct AnswerSources {
    std::function<InstallHistory()> readInstall;
    std::shared_ptr<const UtcOffsetSource> offsets;
    std::shared_ptr<const LocalClock> clock;
};

struct Answer {
    InstallHistory history;       // its current answer is a count
    SerialDateTime installedUtc;  // the current install moment
    SerialDateTime now;           // local time, the one reading of the clock
    ElapsedParts elapsed;         // from the local install moment to now
    TextLines lines;              // the result box's six lines
};

// No answer when the system keeps no install moment. Raises RegistryError when it keeps one
// that cannot be read, and the conversion error for an offset of a day or more.
std::optional<Answer> TakeAnswer(const AnswerSources& sources, const RegionalSettings& regional);

}  // namespace quillon
