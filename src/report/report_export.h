// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The three destinations of "Exportar Resultado": the desktop, the program's folder and a place
// chosen in a save dialog. Each takes the result box's whole text and writes it with
// ReplaceFile; an empty text leaves an existing report of that name as it was, and says so
// in its answer, for the window to tell the user. The system
// values are read afresh at each call, through sources that tests replace. No window code:
// the save dialog is the window toolkit's, handed in as a SaveDialog (report_dialog.h has
// Qt's; the Windows program brings its own).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quillon {

inline constexpr const char* kReportDialogTitle = "Respaldo de Archivo en Formato TXT";
inline constexpr const char* kReportDialogFilter = "Texto (delimitado por tabulaciones) (*.txt)";
inline constexpr const char* kReportDialogPattern = "*.txt";
inline constexpr const char* kReportDialogSuffix = "txt";

// What an export did. An empty result box (no "Obtener Fechas" yet) has nothing to report:
// an earlier report of that name keeps its contents, and the window says why in
// kNothingToExportMessage; where there is none, the empty file is made (Written).
enum class ExportOutcome { Written, KeptEarlierReport, Cancelled };
inline constexpr const char* kNothingToExportMessage =
    "A\xC3\xBAn no hay nada que exportar: el reporte anterior se ha dejado como estaba.";

// Where an export takes the login name and the folders from.
struct ReportSources {
    std::function<std::string()> userName;
    std::function<std::optional<std::string>()> desktopFolder;
    std::function<std::string()> executablePath;
    std::function<std::string()> workingDirectory;
};

// The running system's values (platform/user_name.h, platform/folders.h).
const ReportSources& SystemReportSources();

// What the save dialog of "ELEGIR UBICACION" shows, all UTF-8: the title, the suggested file
// name (no folder), the initial folder, the one filter's name and pattern, and the suffix a
// name typed without one gets. It never asks before replacing and does not demand that the
// file exist.
struct ReportDialogSettings {
    std::string title;
    std::string fileName;
    std::string folder;
    std::string filterName;
    std::string filterPattern;
    std::string defaultSuffix;
};

// Shows the modal dialog and answers the full path the user confirmed, or nothing on Cancel.
// It leaves the working directory as it found it.
using SaveDialog = std::function<std::optional<std::string>(const ReportDialogSettings&)>;

// The settings for this user and working directory.
ReportDialogSettings ReportDialogSettingsFor(const ReportSources& sources);

// "ESCRITORIO": <desktop>/<user>_REPORTE FECHA WINDOWS.txt. Raises quillon::Error and writes
// nothing when the system names no desktop folder.
ExportOutcome ExportToDesktop(const std::string& text,
                              const ReportSources& sources = SystemReportSources());

// "JUNTO APP": the executable's folder part followed by the file name.
ExportOutcome ExportBesideProgram(const std::string& text,
                                  const ReportSources& sources = SystemReportSources());

// "ELEGIR UBICACION": writes to the path chosen in the dialog, or nothing on Cancel (or an
// empty answer).
ExportOutcome ExportToChosenPlace(const std::string& text, const SaveDialog& dialog,
                                  const ReportSources& sources = SystemReportSources());

}  // namespace quillon
