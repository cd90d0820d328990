// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box Memo1: a read-only multiline EDIT over the list of result lines, whose text
// (every line followed by CR LF) is what an export writes and what the box shows. Its corners
// are cut by a rounded outline (an ellipse of 20 x 20 design pixels) and its text sits 5
// design pixels further in from every edge than the EDIT's own margins. Tab and Enter pass
// through it to the window; Ctrl+A selects all of it. The outline is the window's region, and
// the box also paints the corners outside it in the colour behind it, for window systems that
// keep a child's region but do not clip its drawing to it (Wine). The vertical scroll bar
// shows only when the text is taller than the box. A right-to-left month name is kept from
// carrying the year and the time into its run by a mark in what the box draws (see
// core/display_direction.h); what a copy puts on the clipboard is the lines' text without it.
#pragma once

#include <windows.h>

#include <string>

#include "core/display_direction.h"
#include "core/text_lines.h"
#include "win32/gdi_holders.h"

namespace quillon::win32 {

class ResultMemo {
public:
    static constexpr int kInnerMargin = 5;
    static constexpr int kCornerEllipse = 20;

    ResultMemo() = default;
    ResultMemo(const ResultMemo&) = delete;
    ResultMemo& operator=(const ResultMemo&) = delete;
    ~ResultMemo();

    void create(HWND parent, int id, HINSTANCE instance);
    HWND window() const { return edit_; }

    // Its place at a DPI, its font, the rounded outline and the inner margin.
    void layout(const RECT& place, UINT dpi, HFONT font);

    const TextLines& lines() const { return lines_; }
    void setLines(TextLines lines);

    // What shows round the box (the window's background); not owned.
    void setSurroundings(HBRUSH brush);

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);
    void applyMargin();
    void updateScrollBar();
    void paint(HDC target);
    void copySelection();

    HWND edit_ = nullptr;
    UINT dpi_ = 96;
    HBRUSH surroundings_ = nullptr;
    TextLines lines_;
    std::u16string original_;  // the lines' text
    ShownText shown_;          // as the box draws it
};

}  // namespace quillon::win32
