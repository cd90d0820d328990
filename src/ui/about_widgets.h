// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Two small control kinds the About dialog's design promotes its labels and fields to: a
// label that reports a left click, and a line edit that leaves its text unselected when it
// gains the focus. To assistive technology the first is a link with a press action, the
// second read-only text whose text can be read, selected and copied.
#pragma once

#include <QLabel>
#include <QLineEdit>

namespace quillon {

// A label (text or picture) that emits clicked() when the left button is pressed and
// released over it, as a link is clicked, or when Enter or Space is pressed while it holds
// the focus. Only Tab gives it the focus, and only then does it draw the focus mark.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // What a left click does, for callers without a mouse (the press action of assistive
    // technology).
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

// QLineEdit selects all its text when Tab brings the focus in; these fields are for
// picking out and copying part of an address, so focusing one selects nothing. Frameless
// and read-only, they show no cursor, so a focused one draws the style's focus mark.
class NoAutoSelectLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NoAutoSelectLineEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillon
