// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The three destinations of "Exportar Resultado": the desktop, the program's folder and a place
// chosen in a save dialog. Each takes the result box's whole text and writes it with
// ReplaceFile; an empty text leaves an existing report of that name as it was. The system
// values are read afresh at each call, through sources that tests replace.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace quillon {

inline constexpr const char* kReportDialogTitle = "Respaldo de Archivo en Formato TXT";
inline constexpr const char* kReportDialogFilter = "Texto (delimitado por tabulaciones) (*.txt)";
inline constexpr const char* kReportDialogSuffix = "txt";

// Where an export takes the login name and the folders from.
struct ReportSources {
    std::function<std::string()> userName;
    std::function<std::optional<std::string>()> desktopFolder;
    std::function<std::string()> executablePath;
    std::function<std::string()> workingDirectory;
};

// The running system's values (platform/user_name.h, platform/qt/folders.h).
const ReportSources& SystemReportSources();

// "ESCRITORIO": <desktop>/<user>_REPORTE FECHA WINDOWS.txt. Raises quillon::Error and writes
// nothing when the system names no desktop folder.
void ExportToDesktop(const std::string& text, const ReportSources& sources = SystemReportSources());

// "JUNTO APP": the executable's folder part followed by the file name.
void ExportBesideProgram(const std::string& text,
                         const ReportSources& sources = SystemReportSources());

// "ELEGIR UBICACION": a modal save dialog owned by the given window; writes to the chosen path,
// or nothing on Cancel. The working directory is the same afterwards as before.
void ExportToChosenPlace(const std::string& text, QWidget* owner,
                         const ReportSources& sources = SystemReportSources());

// The save dialog's settings: title, suggested file name, initial folder, the one *.txt
// filter, default suffix, no question before replacing, no demand that the file exist.
void ConfigureReportDialog(QFileDialog& dialog, const std::string& fileName,
                           const std::string& folder);

}  // namespace quillon
