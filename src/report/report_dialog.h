// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog of "ELEGIR UBICACION" in Qt, for the Linux program.
#pragma once

#include <string>

#include "report/report_export.h"

class QFileDialog;
class QWidget;

namespace quillon {

// A QFileDialog owned by the given window, modal to it, made for each export and released
// after it. The working directory is put back should the dialog have moved it.
SaveDialog QtSaveDialog(QWidget* owner);

// "ELEGIR UBICACION" with Qt's dialog.
ExportOutcome ExportToChosenPlace(const std::string& text, QWidget* owner,
                                  const ReportSources& sources = SystemReportSources());

// The settings on a QFileDialog: title, suggested file name, initial folder, the one *.txt
// filter, default suffix, no question before replacing, no demand that the file exist.
void ConfigureReportDialog(QFileDialog& dialog, const std::string& fileName,
                           const std::string& folder);

}  // namespace quillon
