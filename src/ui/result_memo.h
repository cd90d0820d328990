// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box: a read-only text view over the list of result lines. The lines' text (every
// line followed by CR LF) is what an export writes; the view shows the same lines, left to
// right, a right-to-left month name kept from carrying the year and the time into its run by
// a mark in what is drawn only (see core/display_direction.h). A copy gives the lines' text.
#pragma once

#include <QImage>
#include <QPlainTextEdit>
#include <QRegion>

#include "core/display_direction.h"
#include "core/result_lines.h"

namespace quillon {

class ResultMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    // The text sits this much further in from every edge than in a plain text view.
    static constexpr int kInnerMargin = 5;
    // The corners are cut by an ellipse of this width and height.
    static constexpr int kCornerEllipse = 20;

    explicit ResultMemo(QWidget* parent = nullptr);

    const TextLines& lines() const { return lines_; }
    void setLines(TextLines lines);

    // The box's rounded outline in the screen's pixels at a device pixel ratio: at 150 % or
    // 200 % its steps are single pixels of the screen, not blocks of the window's units.
    QRegion outlineInPixels(qreal devicePixelRatio) const;

protected:
    bool event(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cutCorners();
    void paintFace();

    TextLines lines_;
    std::u16string original_;  // the lines' text with line feeds, as the view holds it
    ShownText shown_;          // and as it draws it
    QImage face_;  // the box's background inside the outline, at the screen's resolution
};

}  // namespace quillon
