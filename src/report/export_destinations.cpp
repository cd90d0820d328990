// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/export_destinations.h"

namespace quillon {

namespace {

// Matches the signature of ExportDestination::run; this export needs no dialog, so that argument
// is dropped here.
ExportOutcome ToDesktop(const std::string& text, const SaveDialog&, const ReportSources& sources) {
    return ExportToDesktop(text, sources);
}

ExportOutcome BesideProgram(const std::string& text, const SaveDialog&,
                            const ReportSources& sources) {
    return ExportBesideProgram(text, sources);
}

}  // namespace

const std::vector<ExportDestination>& ExportDestinations() {
    // Built once, on the first call, and never changed, so the pointers ExportDestinationWithId
    // hands out stay valid.
    static const std::vector<ExportDestination> destinations{
        {"MenuItem1", 111, "ESCRITORIO", &ToDesktop},
        {"MenuItem2", 112, "JUNTO APP", &BesideProgram},
        {"MenuItem3", 113, "ELEGIR UBICACION", &ExportToChosenPlace},
    };
    return destinations;
}

// Searches the table in menu order: 112 gives the "JUNTO APP" entry, 114 matches none and gives
// null, which the caller must check for.
const ExportDestination* ExportDestinationWithId(int id) {
    for (const ExportDestination& destination : ExportDestinations())
        if (destination.id == id) return &destination;
    return nullptr;
}

}  // namespace quillon
