// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog of "ELEGIR UBICACION": the shell's own (IFileSaveDialog), titled as
// designed, opening in the given folder with the report's name, the one *.txt type and the
// "txt" extension added where the user types none; an existing file is replaced without a
// question. The working folder is the same afterwards as before.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "report/report_export.h"

namespace quillon::win32 {

// The chosen path (UTF-8), or nothing when the user cancelled. A dialog that cannot be
// made or shown raises a quillon::Error with the system's reason.
std::optional<std::string> ChooseReportPath(HWND owner, const ReportDialogSettings& settings);

}  // namespace quillon::win32
