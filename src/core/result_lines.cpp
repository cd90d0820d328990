// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/result_lines.h"

#include <string>

#include "core/elapsed.h"
#include "core/install_date_text.h"

namespace quillon {

// Converts the UTC install moment to local time once and uses that value for both the date line
// and the elapsed time. Because now is local too, passing installUtc to ElapsedText would shift
// the result by the zone's offset.
void FillResultText(TextLines& lines, SerialDateTime installUtc, const UtcOffsetSource& offsets,
                    SerialDateTime now, const RegionalSettings& regional) {
    const SerialDateTime localInstall = ToLocalTime(installUtc, offsets);
    const std::string dateLine = InstallDateText(localInstall, regional);
    const std::string elapsedLine = ElapsedText(localInstall, now);

    lines.Clear();
    lines.Add("");
    lines.Add(kInstallLabel);
    lines.Add(dateLine);
    lines.Add("");
    lines.Add(kElapsedLabel);
    lines.Add(elapsedLine);
}

}  // namespace quillon
