// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/result_memo.h"

#include <commctrl.h>

#include <algorithm>

#include "core/display_direction.h"
#include "platform/windows/windows_text.h"
#include "win32/form_window.h"
#include "win32/gdi_holders.h"
#include "win32/screen_units.h"

namespace quillon::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 2;

}  // namespace

ResultMemo::~ResultMemo() {
    if (edit_) RemoveWindowSubclass(edit_, Subclass, kSubclassId);
}

void ResultMemo::create(HWND parent, int id, HINSTANCE instance) {
    // Word wrap on, so no horizontal bar is ever needed; the vertical one shows when needed.
    edit_ = Made(CreateWindowExW(
        0, L"EDIT", L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL |
            ES_NOHIDESEL,
        0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr));
    SetWindowSubclass(edit_, Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void ResultMemo::layout(const RECT& place, UINT dpi, HFONT font) {
    dpi_ = dpi;
    const int width = place.right - place.left, height = place.bottom - place.top;
    SetWindowPos(edit_, nullptr, place.left, place.top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The font resets the EDIT's margins; the inner margin goes on top of them.
    applyMargin();
    const int ellipse = Scaled(kCornerEllipse, dpi);
    // The window system owns the region from here on.
    SetWindowRgn(edit_, CreateRoundRectRgn(0, 0, width, height, ellipse, ellipse), TRUE);
    updateScrollBar();
    InvalidateRect(edit_, nullptr, TRUE);
}

void ResultMemo::setSurroundings(HBRUSH brush) {
    surroundings_ = brush;
    if (edit_) InvalidateRect(edit_, nullptr, FALSE);
}

void ResultMemo::updateScrollBar() {
    TEXTMETRICW metrics{};
    {
        WindowDc screen(edit_);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(edit_, WM_GETFONT, 0, 0));
        Selection selected(screen.get(), font);
        GetTextMetricsW(screen.get(), &metrics);
    }
    RECT text{};
    SendMessageW(edit_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const auto lines = static_cast<LONG>(SendMessageW(edit_, EM_GETLINECOUNT, 0, 0));
    const bool needed = lines * metrics.tmHeight > text.bottom - text.top;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(edit_, GWL_STYLE));
    if (needed == ((style & WS_VSCROLL) != 0)) return;
    SetWindowLongPtrW(edit_, GWL_STYLE, static_cast<LONG_PTR>(style ^ WS_VSCROLL));
    SetWindowPos(edit_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void ResultMemo::paint(HDC target) {
    RECT client{};
    GetClientRect(edit_, &client);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return;
    // The EDIT draws into a picture of its own, the corners go over it, and the whole goes
    // to the screen in one blit.
    MemoryDc buffer(CreateCompatibleDC(target));
    Bitmap picture(CreateCompatibleBitmap(target, width, height));
    {
        Selection selected(buffer.get(), picture.get());
        const auto face = reinterpret_cast<HBRUSH>(
            SendMessageW(GetParent(edit_), WM_CTLCOLORSTATIC,
                         reinterpret_cast<WPARAM>(buffer.get()), reinterpret_cast<LPARAM>(edit_)));
        if (face) FillRect(buffer.get(), &client, face);
        // The EDIT may leave a clip of its own on the DC it painted.
        const int saved = SaveDC(buffer.get());
        DefSubclassProc(edit_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer.get()), PRF_CLIENT);
        RestoreDC(buffer.get(), saved);
        if (surroundings_) {
            RECT window{};
            GetWindowRect(edit_, &window);
            const int ellipse = Scaled(kCornerEllipse, dpi_);
            Region outside(CreateRectRgn(0, 0, width, height));
            Region outline(CreateRoundRectRgn(0, 0, window.right - window.left,
                                              window.bottom - window.top, ellipse, ellipse));
            CombineRgn(outside.get(), outside.get(), outline.get(), RGN_DIFF);
            FillRgn(buffer.get(), outside.get(), surroundings_);
        }
        BitBlt(target, 0, 0, width, height, buffer.get(), 0, 0, SRCCOPY);
    }
}

void ResultMemo::applyMargin() {
    RECT text{};
    SendMessageW(edit_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const int margin = Scaled(kInnerMargin, dpi_);
    // A side shorter than twice the margin collapses to its midpoint instead of turning over.
    const auto shrink = [margin](LONG& first, LONG& second) {
        if (second - first < 2 * margin) {
            first = second = (first + second) / 2;
        } else {
            first += margin;
            second -= margin;
        }
    };
    shrink(text.left, text.right);
    shrink(text.top, text.bottom);
    SendMessageW(edit_, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&text));
}

void ResultMemo::setLines(TextLines lines) {
    lines_ = std::move(lines);
    const std::wstring text = Utf8ToWide(lines_.Text());
    original_.assign(text.begin(), text.end());
    shown_ = WithLeftToRightMarks(original_);
    // The box's own reading order stays left to right (no WS_EX_RTLREADING, ES_LEFT).
    SetWindowTextW(edit_, std::wstring(shown_.text.begin(), shown_.text.end()).c_str());
    updateScrollBar();
}

void ResultMemo::copySelection() {
    DWORD from = 0, to = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    if (from == to) return;
    const std::u16string copied = OriginalOf(original_, shown_, from, to);
    if (!OpenClipboard(edit_)) return;
    EmptyClipboard();
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (copied.size() + 1) * sizeof(wchar_t))) {
        auto* out = static_cast<wchar_t*>(GlobalLock(block));
        if (out) {
            std::copy(copied.begin(), copied.end(), out);
            out[copied.size()] = L'\0';
            GlobalUnlock(block);
        }
        if (!out || !SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    }
    CloseClipboard();
}

LRESULT CALLBACK ResultMemo::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
    auto* memo = reinterpret_cast<ResultMemo*>(self);
    switch (message) {
        case WM_GETDLGCODE: {
            // Tab and Enter belong to the window: Tab moves on, Enter presses the big button.
            LRESULT code = DefSubclassProc(window, message, wParam, lParam);
            code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
            return code;
        }
        case WM_KEYDOWN:
            if (wParam == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
                SendMessageW(window, EM_SETSEL, 0, -1);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == 1) return 0;  // Ctrl+A's character: done at the key press
            break;
        case WM_COPY:
            // The text as the lines have it, without the marks the box draws with.
            memo->copySelection();
            return 0;
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            memo->paint(dc);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_PRINTCLIENT:
            // As on the screen, for PrintWindow and whoever else asks for a picture of it:
            // the EDIT's own would leave the corners square.
            memo->paint(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_SIZE: {
            // The EDIT resets its formatting rectangle when it is resized.
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            memo->applyMargin();
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, Subclass, kSubclassId);
            memo->edit_ = nullptr;
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace quillon::win32
