// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/answer.h"

#include "core/install_date.h"
#include "core/result_lines.h"

namespace quillon {

// Takes the install history, the install moment and a single clock reading in that order, then
// derives both the result lines and the elapsed time from that same pair of moments.
std::optional<Answer> TakeAnswer(const AnswerSources& sources, const RegionalSettings& regional) {
    InstallHistory history = sources.readInstall();
    const std::optional<SerialDateTime> installed = ReadInstallDate(history.current);
    if (!installed) return std::nullopt;

    // The history can be moved only now, after ReadInstallDate has used its current answer.
    Answer answer{std::move(history), *installed, sources.clock->Now(), {}, {}};
    FillResultText(answer.lines, *installed, *sources.offsets, answer.now, regional);
    answer.elapsed = ElapsedBetween(ToLocalTime(*installed, *sources.offsets), answer.now);
    return answer;
}

}  // namespace quillon
