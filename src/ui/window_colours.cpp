// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_colours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>

#include "core/contrast.h"
#include "platform/system_colours.h"

namespace quillon {

namespace {

Rgb ToRgb(const QColor& colour) { return Rgb{colour.red(), colour.green(), colour.blue()}; }

QColor ToColour(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// Calls its function for each change of the application's palette (Linux platform themes,
// QApplication::setPalette) and of the system's theme (Windows: WM_SYSCOLORCHANGE and
// WM_THEMECHANGED, which change the tooltip colours without touching the palette).
class SystemColourWatcher : public QObject {
public:
    SystemColourWatcher(QWidget& window, std::function<void()> apply)
        : QObject(&window), apply_(std::move(apply)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Applied once the window itself has taken the new palette, after this event.
        if (event->type() == QEvent::ApplicationPaletteChange ||
            event->type() == QEvent::ThemeChange)
            QMetaObject::invokeMethod(this, apply_, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> apply_;
};

}  // namespace

void FollowSystemColours(QWidget& window, std::function<void()> apply) {
    apply();
    new SystemColourWatcher(window, std::move(apply));
}

void UseTooltipColours(QWidget& window) {
    // The application's palette, not the window's own, which holds what was set before.
    const QPalette system = QApplication::palette(&window);
    QColor background = system.color(QPalette::ToolTipBase);
    QColor text = system.color(QPalette::ToolTipText);
    if (const std::optional<ColourPair> tooltip = SystemTooltipColours()) {
        background = ToColour(tooltip->background);
        text = ToColour(tooltip->text);
    }
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    window.setPalette(palette);
}

void UseCaptionColourOfFace(QAbstractButton& button) {
    QColor text = QApplication::palette(&button).color(QPalette::ButtonText);
    // Only the native style draws the face from the visual style; Fusion and the classic
    // Windows style draw it in the palette's button colour. The application's style is the
    // one that draws: a control's own style sheet (the About dialog's "Cerrar") wraps it.
    if (QApplication::style()->name().compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) ==
        0) {
        if (const std::optional<Rgb> styled = VisualStyleButtonText()) text = ToColour(*styled);
    }
    QPalette palette = button.palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, text);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, text);
    button.setPalette(palette);
}

void UseReadableLinkColour(QWidget& link, const QColor& designed) {
    const QPalette system = QApplication::palette(&link);
    // The link has no background of its own: what is behind it is its window's.
    const Rgb background = ToRgb(link.window()->palette().color(QPalette::Window));
    const QColor chosen =
        ToColour(ReadableOn(background, {ToRgb(designed), ToRgb(system.color(QPalette::Link)),
                                         ToRgb(system.color(QPalette::WindowText))}));
    QPalette palette = link.palette();
    palette.setColor(QPalette::WindowText, chosen);
    link.setPalette(palette);
}

}  // namespace quillon
