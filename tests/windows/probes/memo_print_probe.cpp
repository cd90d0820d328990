// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: the result box asked for a picture of itself
// (WM_PRINTCLIENT, as PrintWindow asks) draws what the screen shows, its face inside and the
// window's background in the rounded-off corners. Prints each pixel it reads; exit code 0
// when every one held.
#include <cstdio>

#include "core/text_lines.h"
#include "probe_window.h"
#include "win32/gdi_holders.h"
#include "win32/result_memo.h"

namespace {

// Three colours that differ from one another, so a pixel read back tells which brush reached it;
// one still in kUntouched was not painted at all.
constexpr COLORREF kFace = RGB(0x20, 0xa0, 0x40);
constexpr COLORREF kSurroundings = RGB(0xc0, 0x30, 0x30);
constexpr COLORREF kUntouched = RGB(0x10, 0x20, 0xf0);
// Borrowed from the holder in main, which sets it before the parent window exists and frees it
// only after that window is destroyed.
HBRUSH faceBrush;

// Static and read-only edit controls ask their parent for colours with this message. The returned
// brush fills the background and SetBkColor colours the cells behind the letters, so both use
// kFace.
LRESULT CALLBACK Parent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC) {
        SetBkColor(reinterpret_cast<HDC>(wParam), kFace);
        return reinterpret_cast<LRESULT>(faceBrush);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main() {
    using namespace quillon::win32;
    probe::StartAsTheProgram();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW type{sizeof type};
    type.lpfnWndProc = Parent;
    type.hInstance = instance;
    type.lpszClassName = L"MemoPrintProbe";
    if (!RegisterClassExW(&type)) return 1;
    Brush face(CreateSolidBrush(kFace)), surroundings(CreateSolidBrush(kSurroundings));
    faceBrush = face.get();
    HWND parent = CreateWindowExW(0, type.lpszClassName, L"memo", WS_POPUP, 0, 0, 200, 120, nullptr,
                                  nullptr, instance, nullptr);
    constexpr int kWidth = 160, kHeight = 80;
    bool held = false;
    {
        ResultMemo memo;
        memo.create(parent, 102, instance);
        memo.layout(RECT{10, 10, 10 + kWidth, 10 + kHeight}, 96,
                    static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        memo.setSurroundings(surroundings.get());
        quillon::TextLines lines;
        lines.Add("uno");
        memo.setLines(lines);

        const HDC screen = GetDC(nullptr);
        MemoryDc picture(CreateCompatibleDC(screen));
        // Made from the screen DC: a new memory DC holds a one-pixel monochrome bitmap, and a
        // bitmap compatible with it would lose the colours.
        Bitmap bitmap(CreateCompatibleBitmap(screen, kWidth, kHeight));
        ReleaseDC(nullptr, screen);
        // Declared after the DC and the bitmap, so it is destroyed before either of them.
        Selection selected(picture.get(), bitmap.get());
        Brush untouched(CreateSolidBrush(kUntouched));
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(picture.get(), &all, untouched.get());
        SendMessageW(memo.window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.get()),
                     PRF_CLIENT | PRF_ERASEBKGND);

        struct Row {
            const char* name;
            int x, y;
            COLORREF expected;
        };
        // Coordinates are the box's own, since the bitmap has its size: the last corner is 159,79
        // and the face is read at 150,40.
        const Row rows[] = {
            {"top left corner: the background", 0, 0, kSurroundings},
            {"bottom right corner: the background", kWidth - 1, kHeight - 1, kSurroundings},
            {"beside the text: the face", kWidth - 10, kHeight / 2, kFace},
        };
        held = true;
        for (const Row& row : rows) {
            const COLORREF got = GetPixel(picture.get(), row.x, row.y);
            const bool ok = got == row.expected;
            // A COLORREF keeps red in its low byte, so the hex reads blue, green, red: kFace
            // prints as 40a020.
            std::printf("%s: %s, %06lx (expected %06lx)\n", ok ? "ok" : "FAILED", row.name,
                        static_cast<unsigned long>(got), static_cast<unsigned long>(row.expected));
            held = held && ok;
        }
    }
    DestroyWindow(parent);
    return held ? 0 : 1;
}
