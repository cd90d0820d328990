// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// How the two windows take their colours from the system. Where the design names a system
// colour the window follows it, and the text on it is the system's matching text colour:
// the main window is the system's tooltip background, and a button's caption is the text
// colour of the face its style draws. Where the design fixes a colour it stays, with text
// that reads on it (the result box's black on cyan, in its form design). A link keeps the
// design's blue while that reads on the system's background. All of it is applied again
// whenever the system's colours change.
#pragma once

#include <QColor>
#include <functional>

class QAbstractButton;
class QWidget;

namespace quillon {

// Runs apply now, and again whenever the application's palette or the system's theme
// changes while window exists.
void FollowSystemColours(QWidget& window, std::function<void()> apply);

// The window's background and its text: the system's tooltip background and tooltip text.
void UseTooltipColours(QWidget& window);

// The caption in the text colour of the face the button's style draws: the visual style's
// where the native Windows style draws the face from it, else the palette's button text.
void UseCaptionColourOfFace(QAbstractButton& button);

// A link's text: the designed colour where it reads on the widget's background, else the
// palette's link colour, else the window text.
void UseReadableLinkColour(QWidget& link, const QColor& designed);

}  // namespace quillon
