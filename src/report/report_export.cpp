// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_export.h"

#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/path_syntax.h"
#include "platform/replace_file.h"
#include "platform/user_name.h"
#include "report/report_names.h"

namespace quillon {

namespace {

// An empty result box has nothing to report: an earlier report of that name keeps its
// contents rather than being emptied for nothing. Where there is none, the empty file is made.
ExportOutcome SaveReport(const std::string& path, const std::string& text) {
    if (text.empty() && IsFile(path)) return ExportOutcome::KeptEarlierReport;
    ReplaceFile(path, text);
    return ExportOutcome::Written;
}

}  // namespace

const ReportSources& SystemReportSources() {
    static const ReportSources sources{CurrentUserName, DesktopFolder, ExecutablePath,
                                       WorkingDirectory};
    return sources;
}

ReportDialogSettings ReportDialogSettingsFor(const ReportSources& sources) {
    return {kReportDialogTitle,         ReportFileName(sources.userName()),
            sources.workingDirectory(), kReportDialogFilter,
            kReportDialogPattern,       kReportDialogSuffix};
}

ExportOutcome ExportToDesktop(const std::string& text, const ReportSources& sources) {
    return SaveReport(
        DesktopReportPath(sources.desktopFolder(), sources.userName(), PathSeparator()), text);
}

ExportOutcome ExportBesideProgram(const std::string& text, const ReportSources& sources) {
    return SaveReport(BesideProgramReportPath(sources.executablePath(), sources.userName(),
                                              NativePathDelimiters()),
                      text);
}

ExportOutcome ExportToChosenPlace(const std::string& text, const SaveDialog& dialog,
                                  const ReportSources& sources) {
    const std::optional<std::string> chosen = dialog(ReportDialogSettingsFor(sources));
    if (!chosen || chosen->empty()) return ExportOutcome::Cancelled;
    return SaveReport(*chosen, text);
}

}  // namespace quillon
