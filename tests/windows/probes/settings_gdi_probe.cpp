// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: WM_SETTINGCHANGE broadcasts that are not "intl"
// (Windows sends "Environment" whenever PATH changes, as an installer does) lay the main
// window out again, and must leave as many GDI objects as there were before them.
//
// GetGuiResources answers 0 under Wine, so the probe counts the objects itself: it asks
// GetObjectType of every handle index. A GDI handle's low word is its place in the
// process's handle table, and Wine's table takes a handle whose high word is zero for the
// entry there. That counts every object of the process, whoever made it (the icons' bitmaps
// that user32 makes, the controls' own), which a counter in the program's create and
// delete calls would not see. The count is checked first against bitmaps the probe makes
// and frees, so a way of counting that sees nothing fails instead of passing. Prints what it
// saw; exit code 0 when the count came back to its first value.
#include <cstdio>
#include <map>
#include <utility>

#include "app/system.h"
#include "probe_window.h"
#include "win32/main_window.h"

namespace {

// What Windows announces when PATH changes, and when the user changes the fonts or metrics.
constexpr std::pair<const wchar_t*, int> kBroadcasts[] = {{L"Environment", 50},
                                                          {L"WindowMetrics", 30}};

using Census = std::map<DWORD, int>;  // OBJ_... type to how many

Census TakeCensus() {
    Census census;
    if (const DWORD total = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
        census[0] = static_cast<int>(total);  // Windows itself counts; no types
        return census;
    }
    for (ULONG_PTR index = 1; index <= 0xFFFF; ++index)
        if (const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(index))) ++census[type];
    return census;
}

int Total(const Census& census) {
    int total = 0;
    for (const auto& [type, count] : census) total += count;
    return total;
}

const char* TypeName(DWORD type) {
    switch (type) {
        case 0:
            return "objects";
        case OBJ_BITMAP:
            return "bitmaps";
        case OBJ_BRUSH:
            return "brushes";
        case OBJ_FONT:
            return "fonts";
        case OBJ_REGION:
            return "regions";
        case OBJ_DC:
            return "DCs";
        case OBJ_MEMDC:
            return "memory DCs";
        case OBJ_PEN:
            return "pens";
        case OBJ_PAL:
            return "palettes";
        default:
            return "others";
    }
}

void Print(const char* what, const Census& census) {
    std::printf("%s %d (", what, Total(census));
    const char* separator = "";
    for (const auto& [type, count] : census) {
        std::printf("%s%d %s", separator, count, TypeName(type));
        separator = ", ";
    }
    std::printf(")\n");
}

// The count sees objects come and go: ten bitmaps made and freed again.
bool CountSeesObjects() {
    const int before = Total(TakeCensus());
    HBITMAP made[10];
    for (HBITMAP& bitmap : made) bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    const int during = Total(TakeCensus());
    for (HBITMAP bitmap : made) DeleteObject(bitmap);
    const int after = Total(TakeCensus());
    std::printf("counting: %d, with ten bitmaps more %d, freed %d\n", before, during, after);
    return during == before + 10 && after == before;
}

void Broadcast(const wchar_t* area) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(area),
                        SMTO_ABORTIFHUNG, 5000, &answer);
}

}  // namespace

int main() {
    probe::StartAsTheProgram();
    if (!CountSeesObjects()) {
        std::printf("this system's GDI objects cannot be counted this way\n");
        return 1;
    }
    quillon::win32::MainWindow window(quillon::SystemWindowServices());
    HWND main = window.create(GetModuleHandleW(nullptr));
    if (!main) {
        std::printf("no main window\n");
        return 1;
    }
    ShowWindow(main, SW_SHOWNOACTIVATE);
    probe::PumpUntil([] { return false; }, 300);
    const Census first = TakeCensus();
    Print("shown:", first);

    bool same = true;
    for (const auto& [area, count] : kBroadcasts) {
        for (int i = 0; i < count; ++i) {
            Broadcast(area);
            probe::PumpUntil([] { return false; }, 20);
        }
        probe::PumpUntil([] { return false; }, 300);
        const Census after = TakeCensus();
        char label[64];
        std::snprintf(label, sizeof label, "after %d \"%ls\" broadcasts:", count, area);
        Print(label, after);
        same = same && Total(after) == Total(first);
    }
    std::fflush(stdout);
    DestroyWindow(main);
    return same ? 0 : 1;
}
