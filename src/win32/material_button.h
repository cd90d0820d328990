// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The big "Obtener Fechas" button: a real owner-drawn BUTTON, so that its window text is its
// accessible name and its role a push button, drawn as the material design has it: a white
// face with rounded corners on a soft grey shadow, the caption in black with a dark blurred
// halo, and a silver ripple that spreads from every mouse press and fades within half a
// second. Any button of the mouse starts the ripple; only a left click presses it. It never
// takes the focus. The still layers are drawn once per size and colour and reused by every
// frame of the ripple; each frame goes to the screen in one blit.
#pragma once

#include <windows.h>

#include "core/contrast.h"
#include "core/material_raster.h"
#include "core/window_look.h"

namespace quillon::win32 {

class MaterialButton {
public:
    static constexpr int kRippleMilliseconds = 500;
    static constexpr UINT kFrameMilliseconds = 16;

    MaterialButton() = default;
    MaterialButton(const MaterialButton&) = delete;
    MaterialButton& operator=(const MaterialButton&) = delete;
    ~MaterialButton();

    // Takes over button, an owner-drawn BUTTON child; the parent hands it WM_DRAWITEM.
    void attach(HWND button);
    HWND window() const { return button_; }

    // The parent's WM_DRAWITEM for this button: draws on the background colour behind it.
    void draw(const DRAWITEMSTRUCT& item, Rgb background, UINT dpi);
    // The layers are made again at the next paint (a new DPI, new colours, a new font).
    void invalidate();

    // What a left click does, from the keyboard or assistive technology: the ripple from the
    // middle of the face, then BN_CLICKED to the parent.
    void click();

    bool rippleRunning() const { return rippleRunning_; }

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void startRipple(double x, double y);
    void stopRipple();
    void notifyParent();
    void buildLayers(int width, int height, Rgb background, UINT dpi);

    HWND button_ = nullptr;
    MaterialLook look_;
    // The still layers.
    bool layersValid_ = false;
    int layerWidth_ = 0, layerHeight_ = 0;
    UINT layerDpi_ = 0;
    Rgb layerBackground_{};
    Picture below_;
    AlphaMask face_, halo_, caption_;
    RectF faceRect_;
    // The ripple.
    bool rippleRunning_ = false;
    DWORD rippleStart_ = 0;
    double rippleX_ = 0, rippleY_ = 0;
    bool leftPressed_ = false;
};

}  // namespace quillon::win32
