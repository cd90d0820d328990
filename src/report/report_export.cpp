// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/path_syntax.h"
#include "platform/qt/folders.h"
#include "platform/qt/replace_file.h"
#include "platform/user_name.h"
#include "report/report_names.h"

namespace quillon {

namespace {

// Puts the working directory back should a dialog (the Windows one, say) have moved it.
class KeepWorkingDirectory {
public:
    KeepWorkingDirectory() : before_(QDir::currentPath()) {}
    ~KeepWorkingDirectory() {
        if (QDir::currentPath() != before_) QDir::setCurrent(before_);
    }
    KeepWorkingDirectory(const KeepWorkingDirectory&) = delete;
    KeepWorkingDirectory& operator=(const KeepWorkingDirectory&) = delete;

private:
    QString before_;
};

// An empty result box has nothing to report: an earlier report of that name keeps its
// contents rather than being emptied for nothing. Where there is none, the empty file is made.
void SaveReport(const std::string& path, const std::string& text) {
    if (text.empty() && QFileInfo(QString::fromStdString(path)).isFile()) return;
    ReplaceFile(path, text);
}

}  // namespace

const ReportSources& SystemReportSources() {
    static const ReportSources sources{CurrentUserName, DesktopFolder, ExecutablePath,
                                       WorkingDirectory};
    return sources;
}

void ExportToDesktop(const std::string& text, const ReportSources& sources) {
    SaveReport(DesktopReportPath(sources.desktopFolder(), sources.userName(), PathSeparator()),
               text);
}

void ExportBesideProgram(const std::string& text, const ReportSources& sources) {
    SaveReport(BesideProgramReportPath(sources.executablePath(), sources.userName(),
                                       NativePathDelimiters()),
               text);
}

void ExportToChosenPlace(const std::string& text, QWidget* owner, const ReportSources& sources) {
    std::string chosen;
    {
        const KeepWorkingDirectory keep;
        QFileDialog dialog(owner);
        ConfigureReportDialog(dialog, ReportFileName(sources.userName()),
                              sources.workingDirectory());
        if (dialog.exec() != QDialog::Accepted) return;
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty() || files.constFirst().isEmpty()) return;
        chosen = QDir::toNativeSeparators(files.constFirst()).toStdString();
    }
    SaveReport(chosen, text);
}

void ConfigureReportDialog(QFileDialog& dialog, const std::string& fileName,
                           const std::string& folder) {
    dialog.setWindowTitle(QString::fromUtf8(kReportDialogTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Any name may be typed, an existing file is replaced without a question.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDirectory(QString::fromStdString(folder));
    dialog.setNameFilter(QString::fromUtf8(kReportDialogFilter));
    dialog.selectNameFilter(QString::fromUtf8(kReportDialogFilter));
    dialog.setDefaultSuffix(QString::fromUtf8(kReportDialogSuffix));
    dialog.selectFile(QString::fromStdString(fileName));
}

}  // namespace quillon
