// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feedback/feedback.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "core/error.h"
#include "feedback/page_check.h"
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
    if (!file.open(QIODevice::ReadOnly)) return false;
    const ReadPiece read = [&file]() -> std::optional<std::string> {
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError) return std::nullopt;
        return piece.toStdString();
    };
    return HoldsExactlyThePage(static_cast<std::uint64_t>(file.size()), read,
                               std::string_view(bytes.constData(), bytes.size()));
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

void ScratchFolder::openFeedbackPage(const PageOpener& open) {
    if (!path_) throw Error("Unable to determine the profile folder");

    // From the second click on the folder exists and this fails, which is fine; a folder
    // that could not be made shows up as the write's error.
    if (QDir().mkdir(ToQString(*path_))) madeFolder_ = true;

    const std::string pagePath = PageFilePath(*path_);
    {
        const std::optional<QByteArray> page = EmbeddedPage();
        if (!page) throw Error(std::string("Resource \"") + kPageResourceName + "\" not found");
        // Only the program's own page (left by this run, another instance or a run ended by
        // Cancel) is replaced; a file of the user's with that name is not ours to write over,
        // and anything but a regular file (a FIFO, a device) is no page for the browser.
        const QFileInfo existing(ToQString(pagePath));
        if (existing.exists() && (!existing.isFile() || !HoldsExactly(existing.filePath(), *page)))
            throw Error(UnableToCreateFileMessage(pagePath));
        ReplaceFile(pagePath, page->toStdString());
        wrotePage_ = true;
    }

    open(pagePath);
}

void ScratchFolder::cleanUp() {
    if (!path_) return;
    const QString folder = ToQString(*path_);
    if (!QFileInfo(folder).isDir()) return;

    if (wrotePage_) {
        const QString pagePath = ToQString(PageFilePath(*path_));
        const std::optional<QByteArray> page = EmbeddedPage();
        if (page && HoldsExactly(pagePath, *page)) QFile::remove(pagePath);
    }
    if (madeFolder_) QDir().rmdir(folder);
}

}  // namespace quillon
