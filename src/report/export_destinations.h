// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the "Exportar Resultado" menu, top to bottom, for both programs: each
// one's object name in the form design, its command id in the Windows menu, its label and
// what it does. Both menus are built from this list and nothing else, so a destination is
// added here alone.
#pragma once

#include <string>
#include <vector>

#include "report/report_export.h"

namespace quillon {

struct ExportDestination {
    const char* name;   // MenuItem1, ...
    int id;             // the Windows menu's command id, clear of every control's id
    const char* label;  // what the menu shows
    // Writes the result box's whole text; a window hands in its own toolkit's save dialog,
    // which the destinations that need no dialog leave alone.
    ExportOutcome (*run)(const std::string& text, const SaveDialog& dialog,
                         const ReportSources& sources);
};

const std::vector<ExportDestination>& ExportDestinations();

// The destination with this command id, or null.
const ExportDestination* ExportDestinationWithId(int id);

}  // namespace quillon
