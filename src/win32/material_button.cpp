// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/material_button.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>

#include "win32/dib_info.h"
#include "win32/fonts.h"
#include "win32/gdi_holders.h"

namespace quillon::win32 {

namespace {

// A subclass is known by its procedure and this id together, so setting and removing it must both
// pass the same pair.
constexpr UINT_PTR kSubclassId = 1;
constexpr UINT_PTR kRippleTimer = 1;

// The caption's coverage: GDI draws it white on black in a DIB, whose green is the coverage.
AlphaMask CaptionMask(HWND button, int width, int height, const RectF& face, int textPixels,
                      UINT dpi) {
    // Where the bitmap can't be made, this mask goes back without a caption drawn into it, and the
    // button still paints its face.
    AlphaMask mask(width, height);
    const BITMAPINFO info = TopDownDibInfo(width, height);
    void* bits = nullptr;
    Bitmap dib(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib || !bits) return mask;
    MemoryDc dc(CreateCompatibleDC(nullptr));
    Selection selectBitmap(dc.get(), dib.get());
    // Grey-scale anti-aliasing: a coverage, not ClearType's coloured fringes.
    Font font = UiFont(dpi, textPixels, false, ANTIALIASED_QUALITY);
    // Declaration order matters here: destructors run in reverse, so the old font and bitmap are
    // selected back before the font, the DC and the bitmap are freed. GDI doesn't delete a bitmap
    // that is still selected.
    Selection selectFont(dc.get(), font.get());
    RECT all{0, 0, width, height};
    FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetTextColor(dc.get(), RGB(255, 255, 255));
    SetBkMode(dc.get(), TRANSPARENT);
    // One extra place for the terminating null that GetWindowTextW writes; the resize then cuts
    // the string to the count it returns, which leaves the null out.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(button)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(
        GetWindowTextW(button, caption.data(), static_cast<int>(caption.size()))));
    RECT faceRect{static_cast<LONG>(face.x), static_cast<LONG>(face.y),
                  static_cast<LONG>(face.x + face.width), static_cast<LONG>(face.y + face.height)};
    DrawTextW(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &faceRect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // GDI may batch its drawing, so it must be flushed before the bitmap's memory is read
    // directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // White text on black gives equal channels, so one byte is enough: an edge pixel 0x00808080
    // yields a coverage of 128.
    for (std::size_t i = 0; i < mask.alpha.size(); ++i)
        mask.alpha[i] = static_cast<std::uint8_t>((pixels[i] >> 8) & 0xFF);
    return mask;
}

}  // namespace

MaterialButton::~MaterialButton() {
    // The subclass holds a raw pointer to this object, so it must not outlive it. After
    // WM_NCDESTROY button_ is null and there is nothing left to remove.
    if (button_) RemoveWindowSubclass(button_, Subclass, kSubclassId);
}

void MaterialButton::attach(HWND button) {
    button_ = button;
    SetWindowSubclass(button, Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void MaterialButton::invalidate() {
    layersValid_ = false;
    if (button_) InvalidateRect(button_, nullptr, FALSE);
}

// Draws what stays the same between ripple frames, so that an animation step only blends
// ready-made masks. The caption text and look_ are not among the values draw() compares: a change
// in either shows only after invalidate().
void MaterialButton::buildLayers(int width, int height, Rgb background, UINT dpi) {
    // Design sizes are for 96 DPI: at 144 DPI f is 1.5, and a shadow of 3 becomes 4.5, blurred
    // with a radius of 5 after rounding. The text size goes on unscaled, along with the DPI.
    const double f = dpi / 96.0;
    const double shadow = look_.shadowSize * f;
    const double radius = look_.roundBorders * f;
    faceRect_ = MaterialFaceRect(width, height, shadow);
    below_ = Picture(width, height, background);
    if (look_.shadowSize > 0) {
        // The shadow's shape ends where the face ends; only its blurred rim shows beside and
        // below the face.
        AlphaMask shape = RoundedRectMask(
            width, height, RectF{shadow, shadow, width - 2 * shadow, height - 2 * shadow}, radius);
        BlurAlpha(shape, static_cast<int>(shadow + 0.5));
        Blend(below_, shape, look_.shadowColor);
    }
    face_ = RoundedRectMask(width, height, faceRect_, radius);
    Blend(below_, face_, look_.normalColor);
    caption_ = CaptionMask(button_, width, height, faceRect_, look_.textSize, dpi);
    halo_ = caption_;
    BlurAlpha(halo_, static_cast<int>(look_.textShadowSize * f + 0.5));
    layerWidth_ = width;
    layerHeight_ = height;
    layerDpi_ = dpi;
    layerBackground_ = background;
    layersValid_ = true;
}

void MaterialButton::draw(const DRAWITEMSTRUCT& item, Rgb background, UINT dpi) {
    const int width = item.rcItem.right - item.rcItem.left;
    const int height = item.rcItem.bottom - item.rcItem.top;
    if (width <= 0 || height <= 0) return;
    if (!layersValid_ || width != layerWidth_ || height != layerHeight_ || dpi != layerDpi_ ||
        background != layerBackground_)
        buildLayers(width, height, background, dpi);

    // A copy, so the ripple and text of this frame never reach the cached layer.
    Picture frame = below_;
    if (rippleRunning_) {
        // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms.
        const double t = static_cast<double>(GetTickCount() - rippleStart_) / kRippleMilliseconds;
        const double progress = RippleProgress(t);
        BlendDisc(frame, face_, rippleX_, rippleY_,
                  RippleReach(faceRect_, rippleX_, rippleY_) * progress, look_.normalColorEffect,
                  1.0 - progress);
    }
    // Halo and caption come after the ripple, which therefore runs under the text.
    Blend(frame, halo_, look_.textShadowColor);
    Blend(frame, caption_, look_.textColor);

    const BITMAPINFO info = TopDownDibInfo(width, height);
    SetDIBitsToDevice(item.hDC, item.rcItem.left, item.rcItem.top, static_cast<DWORD>(width),
                      static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height),
                      frame.pixels.data(), &info, DIB_RGB_COLORS);
}

void MaterialButton::startRipple(double x, double y) {
    rippleX_ = x;
    rippleY_ = y;
    rippleStart_ = GetTickCount();
    rippleRunning_ = true;
    // Setting a timer with the same id replaces the running one, so a press during a ripple
    // restarts it from the new point.
    SetTimer(button_, kRippleTimer, kFrameMilliseconds, nullptr);
    InvalidateRect(button_, nullptr, FALSE);
}

void MaterialButton::stopRipple() {
    if (!rippleRunning_) return;
    rippleRunning_ = false;
    KillTimer(button_, kRippleTimer);
    InvalidateRect(button_, nullptr, FALSE);
}

// Sent, not posted: the parent's handler has finished when this returns.
void MaterialButton::notifyParent() {
    SendMessageW(GetParent(button_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button_), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button_));
}

void MaterialButton::click() {
    // The face's centre is used only while the layers are valid; before the first draw or after
    // invalidate(), faceRect_ may be unset or stale, and the client area's centre serves instead.
    const double centreX = faceRect_.width > 0 ? faceRect_.x + faceRect_.width / 2 : 0;
    const double centreY = faceRect_.height > 0 ? faceRect_.y + faceRect_.height / 2 : 0;
    RECT client{};
    GetClientRect(button_, &client);
    startRipple(layersValid_ ? centreX : client.right / 2.0,
                layersValid_ ? centreY : client.bottom / 2.0);
    notifyParent();
}

LRESULT CALLBACK MaterialButton::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
    auto* button = reinterpret_cast<MaterialButton*>(self);
    // The window's last message: the object lets go of the handle here, so its destructor and
    // invalidate() leave a dead window alone.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, Subclass, kSubclassId);
        button->button_ = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return button->handle(message, wParam, lParam);
}

LRESULT MaterialButton::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click; without this case it would
        // not count as a press.
        case WM_LBUTTONDBLCLK:
            // The button's own handling would take the focus; it is done here instead.
            startRipple(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            leftPressed_ = true;
            // With the capture, the release arrives here even when the pointer has left the
            // button.
            SetCapture(button_);
            return 0;
        case WM_LBUTTONUP: {
            // Read before ReleaseCapture, which sends WM_CAPTURECHANGED at once, and that clears
            // the flag.
            const bool wasPressed = leftPressed_;
            leftPressed_ = false;
            if (GetCapture() == button_) ReleaseCapture();
            RECT client{};
            GetClientRect(button_, &client);
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Releasing outside cancels the click. The right and bottom edges count as outside: in
            // a client area 200 wide, x = 199 clicks and x = 200 does not.
            if (wasPressed && PtInRect(&client, at)) notifyParent();
            return 0;
        }
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_XBUTTONDOWN:
        case WM_XBUTTONDBLCLK:
            // The other mouse buttons show the ripple but never notify the parent.
            startRipple(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            // Windows expects TRUE for a handled X button message, unlike the other mouse
            // messages.
            return message == WM_XBUTTONDOWN || message == WM_XBUTTONDBLCLK ? TRUE : 0;
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            return 0;
        case WM_CAPTURECHANGED:
            // Losing the capture to another window drops the press, so a later release does not
            // click.
            leftPressed_ = false;
            return 0;
        case BM_CLICK:
            click();
            return 0;
        case WM_TIMER:
            if (wParam == kRippleTimer) {
                if (GetTickCount() - rippleStart_ >= static_cast<DWORD>(kRippleMilliseconds))
                    stopRipple();
                else
                    InvalidateRect(button_, nullptr, FALSE);
                return 0;
            }
            break;
        case WM_ERASEBKGND:
            // Nothing to erase: draw() covers the whole item rectangle, and erasing first would
            // flicker.
            return TRUE;
        case WM_SETFOCUS:
            // Never the focus: hand it back to where it came from.
            if (wParam) SetFocus(reinterpret_cast<HWND>(wParam));
            return 0;
        case WM_DESTROY:
            // Ends the animation while the window still exists, then lets the button class do its
            // own cleanup.
            KillTimer(button_, kRippleTimer);
            rippleRunning_ = false;
            break;
        default:
            break;
    }
    return DefSubclassProc(button_, message, wParam, lParam);
}

}  // namespace quillon::win32
