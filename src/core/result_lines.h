// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the result box shows after "Obtener Fechas": an empty line, the install label, the
// install moment in local time, an empty line, the elapsed-time label and the elapsed time.
#pragma once

#include "core/datetime.h"
#include "core/local_time.h"
#include "core/regional_settings.h"
#include "core/text_lines.h"

namespace quillon {

inline constexpr const char* kInstallLabel = "Instalaci\xC3\xB3n de Windows : ";
inline constexpr const char* kElapsedLabel = "Tiempo transcurrido    : ";

// Replaces the lines with the six result lines for an install moment in UTC, seen at the local
// moment now. Everything is worked out before the lines are touched, so an error leaves them as
// they were.
void FillResultText(TextLines& lines, SerialDateTime installUtc, const UtcOffsetSource& offsets,
                    SerialDateTime now, const RegionalSettings& regional);

}  // namespace quillon
