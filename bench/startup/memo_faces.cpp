// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the result box could draw its text with another file of the same face: where the
// memo's font resolves to one file of a family that has several (on Debian, URW Bookman's
// Type 1 file beside its OpenType one, which opens faster), the main window is filled with a
// fixed result and grabbed with each, and the grabs are compared pixel by pixel, with each
// file's line height in the box and, apart from where the lines fall, the image of every
// glyph the result uses. Figures only; nothing is asserted.
//   memo_faces [DIR]     DIR: where to save the grabs as PNG
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <cstdio>
#include <memory>
#include <set>

#include "app/system.h"
#include "core/install_date.h"
#include "core/result_lines.h"
#include "ui/main_window.h"
#include "ui/result_memo.h"

using namespace quillon;

namespace {

class PrintingErrorBox : public ErrorBox {
public:
    Choice show(const QString& /*caption*/, const QString& text) override {
        std::fprintf(stderr, "memo_faces: error box: %s\n", qPrintable(text));
        return Choice::Ok;
    }
    void inform(const QString& /*caption*/, const QString& text) override {
        std::fprintf(stderr, "memo_faces: information box: %s\n", qPrintable(text));
    }
};

class FixedOffset : public UtcOffsetSource {
public:
    std::int32_t MinutesEastAt(SerialDateTime) const override { return 60; }
};

class FixedClock : public LocalClock {
public:
    SerialDateTime Now() const override { return 45969.53125; }  // 2025-11-08 12:45
};

// What "Obtener Fechas" shows for a fixed install moment, clock and month names.
TextLines FixedResult() {
    RegionalSettings regional;
    regional.longMonthNames = {"enero",      "febrero", "marzo",     "abril",
                               "mayo",       "junio",   "julio",     "agosto",
                               "septiembre", "octubre", "noviembre", "diciembre"};
    regional.timeSeparator = ':';
    TextLines lines;
    FillResultText(lines, InstallCountToDateTime(1687000000u), FixedOffset(), FixedClock().Now(),
                   regional);
    return lines;
}

// The file behind a font: an OpenType (sfnt) file has a "head" table, a Type 1 file none.
const char* FileKind(const QFont& font) {
    return QRawFont::fromFont(font).fontTable("head").isEmpty() ? "Type 1" : "OpenType";
}

QFont WithFamily(QFont font, const QString& family) {
    font.setFamilies({family});
    return font;
}

int LineHeight(const ResultMemo& memo) {
    QTextDocument* document = memo.document();
    return qRound(document->documentLayout()->blockBoundingRect(document->firstBlock()).height());
}

QImage Grab(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) count += rowA[x] != rowB[x];
    }
    return count;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // A steady cursor, so that the grabs differ only where the text does.
    QApplication::setCursorFlashTime(0);
    const QString saveDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    MainWindowServices services = SystemWindowServices();
    services.errorBox = std::make_shared<PrintingErrorBox>();
    MainWindow form(services);
    auto* memo = form.findChild<ResultMemo*>(QStringLiteral("Memo1"));
    if (!memo) {
        std::fprintf(stderr, "memo_faces: no Memo1\n");
        return 1;
    }
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    memo->setLines(FixedResult());

    // The face the program's set-up resolves to, and the other files of its family: Qt names
    // each file of a family with several as "Family [foundry]".
    const QFont own = memo->font();
    const QString ownFace = QFontInfo(own).family();
    const QString family = ownFace.section(QStringLiteral(" ["), 0, 0);
    QStringList others;
    for (const QString& name : QFontDatabase::families()) {
        if (name != ownFace && name.startsWith(family + QStringLiteral(" ["))) others << name;
    }
    std::printf("result box face: %s (%s)", qPrintable(ownFace), FileKind(own));
    if (others.isEmpty()) {
        std::printf(", the only file of its family: nothing to compare\n");
        return 0;
    }
    std::printf("\n");

    const QImage ownShot = Grab(form);
    const int ownLine = LineHeight(*memo);
    if (!saveDir.isEmpty()) ownShot.save(QDir(saveDir).filePath(QStringLiteral("memo-own.png")));

    // Every character the result shows once, spaces aside.
    std::set<char16_t> characters;
    for (const QChar c : memo->toPlainText())
        if (!c.isSpace()) characters.insert(c.unicode());

    for (const QString& other : others) {
        const QFont font = WithFamily(own, other);
        memo->setFont(font);
        const QImage shot = Grab(form);
        if (!saveDir.isEmpty()) {
            QString name = other;
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            shot.save(QDir(saveDir).filePath(QStringLiteral("memo-%1.png").arg(name)));
        }
        std::printf("  against %s (%s):\n", qPrintable(QFontInfo(font).family()), FileKind(font));
        std::printf("    line height in the result box: %d px against %d px\n", LineHeight(*memo),
                    ownLine);
        std::printf("    filled window %dx%d: %d pixels differ\n", shot.width(), shot.height(),
                    DifferingPixels(ownShot, shot));

        // The glyphs alone, wherever the lines fall: each character's image at the memo's
        // size and hinting.
        const QRawFont ownRaw = QRawFont::fromFont(own);
        const QRawFont otherRaw = QRawFont::fromFont(font);
        int differ = 0;
        QString example, firstDiffering;
        for (const char16_t c : characters) {
            const QString text(QChar{c});
            const auto ownGlyph = ownRaw.glyphIndexesForString(text);
            const auto otherGlyph = otherRaw.glyphIndexesForString(text);
            if (ownGlyph.isEmpty() || otherGlyph.isEmpty()) continue;
            const QImage a = ownRaw.alphaMapForGlyph(ownGlyph.first(), QRawFont::PixelAntialiasing);
            const QImage b =
                otherRaw.alphaMapForGlyph(otherGlyph.first(), QRawFont::PixelAntialiasing);
            if (a == b) continue;
            ++differ;
            if (firstDiffering.isEmpty()) firstDiffering = QStringLiteral("; \"%1\"").arg(text);
            if (example.isEmpty() && a.size() != b.size()) {
                example = QStringLiteral("; \"%1\" is %2x%3 px against %4x%5")
                              .arg(text)
                              .arg(b.width())
                              .arg(b.height())
                              .arg(a.width())
                              .arg(a.height());
            }
        }
        std::printf("    glyph images: %d of %d characters differ%s\n", differ,
                    static_cast<int>(characters.size()),
                    qPrintable(example.isEmpty() ? firstDiffering : example));
    }
    // The method's own noise: the program's face again.
    memo->setFont(own);
    std::printf("  the program's face grabbed again: %d pixels differ\n",
                DifferingPixels(ownShot, Grab(form)));
    return 0;
}
