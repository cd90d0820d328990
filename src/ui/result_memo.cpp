// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/result_memo.h"

#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace quillon {

ResultMemo::ResultMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // The margin is painted in the view's own background, so it reads as part of the box.
    setViewportMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin);
    setBackgroundRole(QPalette::Base);
    // The box paints its own rounded face; the window's background shows round it.
    setAutoFillBackground(false);
    // It reads left to right as designed, in a window laid out right to left too.
    setLayoutDirection(Qt::LeftToRight);
}

void ResultMemo::setLines(TextLines lines) {
    lines_ = std::move(lines);
    // Each CR LF ends a line, so the view shows an empty line after the last one.
    original_ = QString::fromStdString(lines_.Text())
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .toStdU16String();
    shown_ = WithLeftToRightMarks(original_);
    setPlainText(QString::fromStdU16String(shown_.text));
    // Every line is a left-to-right paragraph, as designed, not one that a right-to-left
    // month at its start would turn round.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
}

QMimeData* ResultMemo::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(QString::fromStdU16String(
        OriginalOf(original_, shown_, static_cast<std::size_t>(cursor.selectionStart()),
                   static_cast<std::size_t>(cursor.selectionEnd()))));
    return data;
}

QRegion ResultMemo::outlineInPixels(qreal devicePixelRatio) const {
    // A rounded outline whose corners are quarter ellipses 20 wide and 20 high, in units.
    const qreal radius = kCornerEllipse / 2.0 * devicePixelRatio;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size()) * devicePixelRatio), radius,
                           radius);
    return QRegion(outline.toFillPolygon().toPolygon());
}

void ResultMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    cutCorners();
}

bool ResultMemo::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            // The frame's own paint event, not the text view's (that one goes to paintEvent).
            paintFace();
            break;
        case QEvent::PaletteChange:
        case QEvent::ScreenChangeInternal:
            face_ = QImage();
            cutCorners();
            break;
        default:
            break;
    }
    return QPlainTextEdit::event(event);
}

void ResultMemo::cutCorners() {
    // The mask is in the window's units; it takes every unit the outline touches, so that it
    // never cuts into the face, and it keeps the scroll bars inside the corners.
    const qreal dpr = devicePixelRatioF();
    const QRegion outline = outlineInPixels(dpr);
    QRegion mask;
    for (const QRect& r : outline) {
        const int left = static_cast<int>(std::floor(r.left() / dpr));
        const int top = static_cast<int>(std::floor(r.top() / dpr));
        const int right = static_cast<int>(std::ceil((r.right() + 1) / dpr));
        const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / dpr));
        mask += QRect(left, top, right - left, bottom - top);
    }
    setMask(mask);
    face_ = QImage();
}

void ResultMemo::paintFace() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (face_.size() != pixels || face_.devicePixelRatio() != dpr) {
        face_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        face_.fill(Qt::transparent);
        {
            // Painted pixel for pixel, so the outline's steps are the screen's own.
            QPainter p(&face_);
            p.setClipRegion(outlineInPixels(dpr));
            p.fillRect(face_.rect(), palette().brush(QPalette::Base));
        }
        face_.setDevicePixelRatio(dpr);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), face_);
}

}  // namespace quillon
