// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feedback/feedback.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "core/error.h"
#include "feedback/page_constants.h"
#include "platform/path_syntax.h"
#include "platform/qt/folders.h"
#include "platform/qt/replace_file.h"

namespace quillon {

namespace {

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

std::optional<QByteArray> EmbeddedPage() {
    QFile resource(QString::fromLatin1(kPageResourcePath));
    if (!resource.open(QIODevice::ReadOnly)) return std::nullopt;
    return resource.readAll();
}

bool HoldsExactly(const QString& path, const QByteArray& bytes) {
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly)) return false;
    return file.readAll() == bytes;
}

}  // namespace

std::optional<std::string> ScratchDirIn(const std::optional<std::string>& profileFolder) {
    if (!profileFolder) return std::nullopt;
    const std::optional<std::string> profile = DeterminedFolder(*profileFolder, *profileFolder);
    if (!profile) return std::nullopt;
    return *profile + PathSeparator() + kScratchFolderName;
}

std::optional<std::string> ScratchDir() { return ScratchDirIn(ProfileFolder()); }

std::string PageFilePath(const std::string& scratchDir) {
    return scratchDir + PathSeparator() + kPageFileName;
}

void OpenFeedbackPage(const std::optional<std::string>& scratchDir, const PageOpener& open) {
    if (!scratchDir) throw Error("Unable to determine the profile folder");

    // From the second click on the folder exists and this fails, which is fine; a folder
    // that could not be made shows up as the write's error.
    QDir().mkdir(ToQString(*scratchDir));

    const std::string pagePath = PageFilePath(*scratchDir);
    {
        const std::optional<QByteArray> page = EmbeddedPage();
        if (!page) throw Error(std::string("Resource \"") + kPageResourceName + "\" not found");
        ReplaceFile(pagePath, page->toStdString());
    }

    if (!QFileInfo(ToQString(pagePath)).isFile()) return;
    open(pagePath);
}

void CleanUpScratchDir(const std::optional<std::string>& scratchDir) {
    if (!scratchDir) return;
    const QString folder = ToQString(*scratchDir);
    if (!QFileInfo(folder).isDir()) return;

    const QString pagePath = ToQString(PageFilePath(*scratchDir));
    const std::optional<QByteArray> page = EmbeddedPage();
    if (page && HoldsExactly(pagePath, *page)) QFile::remove(pagePath);
    QDir().rmdir(folder);
}

}  // namespace quillon
