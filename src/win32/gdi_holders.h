// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Owners for the GDI and user handles the windows make: each frees its object once, when it
// goes or is given another; none can be copied, so none frees twice.
#pragma once

#include <windows.h>

#include <utility>

namespace quillon::win32 {

template <typename Handle, typename Free>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    ~Owned() { reset(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) reset(std::exchange(other.handle_, Handle{}));
        return *this;
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }
    void reset(Handle handle = Handle{}) {
        if (handle_ != Handle{}) Free{}(handle_);
        handle_ = handle;
    }
    Handle release() { return std::exchange(handle_, Handle{}); }

private:
    Handle handle_{};
};

struct FreeGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct FreeIcon {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct FreeMenu {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
struct FreeDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

using Brush = Owned<HBRUSH, FreeGdiObject>;
using Font = Owned<HFONT, FreeGdiObject>;
using Bitmap = Owned<HBITMAP, FreeGdiObject>;
using Region = Owned<HRGN, FreeGdiObject>;
using Icon = Owned<HICON, FreeIcon>;
using Menu = Owned<HMENU, FreeMenu>;
using MemoryDc = Owned<HDC, FreeDc>;

// Selects an object into a DC for one scope and puts the earlier one back.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), earlier_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, earlier_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ earlier_;
};

// A window's DC for one scope.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace quillon::win32
