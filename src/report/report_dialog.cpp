// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_dialog.h"

#include <QDir>
#include <QFileDialog>

namespace quillon {

namespace {

// Puts the working directory back should a dialog (the Windows one, say) have moved it.
class KeepWorkingDirectory {
public:
    KeepWorkingDirectory() : before_(QDir::currentPath()) {}
    // Runs on every way out of the scope, a cancelled dialog included, and touches the process's
    // directory only when it differs from the one noted.
    ~KeepWorkingDirectory() {
        if (QDir::currentPath() != before_) QDir::setCurrent(before_);
    }
    KeepWorkingDirectory(const KeepWorkingDirectory&) = delete;
    KeepWorkingDirectory& operator=(const KeepWorkingDirectory&) = delete;

private:
    QString before_;
};

}  // namespace

SaveDialog QtSaveDialog(QWidget* owner) {
    // The function keeps the bare owner pointer, so the owner must still exist whenever it is
    // called.
    return [owner](const ReportDialogSettings& settings) -> std::optional<std::string> {
        // Declared before the dialog and so destroyed after it: the directory is put back once the
        // dialog is gone.
        const KeepWorkingDirectory keep;
        QFileDialog dialog(owner);
        ConfigureReportDialog(dialog, settings.fileName, settings.folder);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList files = dialog.selectedFiles();
        // An accepted dialog without a usable name counts as a cancel, so no empty path goes
        // further.
        if (files.isEmpty() || files.constFirst().isEmpty()) return std::nullopt;
        return QDir::toNativeSeparators(files.constFirst()).toStdString();
    };
}

ExportOutcome ExportToChosenPlace(const std::string& text, QWidget* owner,
                                  const ReportSources& sources) {
    // QtSaveDialog's result is a SaveDialog, which picks the overload in report_export.h; this one
    // does not call itself.
    return ExportToChosenPlace(text, QtSaveDialog(owner), sources);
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
    // A typed "enero" comes back as "enero.txt", while "enero.csv" keeps its own suffix.
    dialog.setDefaultSuffix(QString::fromUtf8(kReportDialogSuffix));
    dialog.selectFile(QString::fromStdString(fileName));
}

}  // namespace quillon
