// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/result_memo.h"

#include <QPainterPath>
#include <QRegion>

namespace quillon {

ResultMemo::ResultMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // The margin is painted in the view's own background, so it reads as part of the box.
    setViewportMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ResultMemo::setLines(TextLines lines) {
    lines_ = std::move(lines);
    // Each CR LF ends a line, so the view shows an empty line after the last one.
    setPlainText(QString::fromStdString(lines_.Text())
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ResultMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    cutCorners();
}

void ResultMemo::cutCorners() {
    // A rounded outline whose corners are quarter ellipses 20 wide and 20 high; the window's
    // background shows through what it cuts away.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), kCornerEllipse / 2.0, kCornerEllipse / 2.0);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

}  // namespace quillon
