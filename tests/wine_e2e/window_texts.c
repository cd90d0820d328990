// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
/* Prints the controls of the top-level window whose title is the argument, one per line:
 * class name, a tab, the control's text (WM_GETTEXT, which Windows hands across processes),
 * in UTF-8. For the controls of the common dialogs, which a screenshot shows but the
 * clipboard cannot reach. With --rects each line ends with a tab and the control's place in
 * the window's client area, "x y width height", for measuring it in a picture. Exit code 1
 * when no such window is open.
 *   window_texts.exe TITLE [--rects] */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

static void put_utf8(const wchar_t *text) {
    char buffer[4096];
    DWORD written;
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    if (n > 1) WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), buffer, (DWORD)(n - 1), &written, NULL);
}

static BOOL CALLBACK print_control(HWND control, LPARAM top_level) {
    wchar_t class_name[256], text[1024];
    DWORD_PTR length = 0;
    if (!IsWindowVisible(control)) return TRUE;
    GetClassNameW(control, class_name, 256);
    text[0] = 0;
    if (SendMessageTimeoutW(control, WM_GETTEXT, 1024, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, &length))
        text[length < 1024 ? length : 1023] = 0;
    put_utf8(class_name);
    put_utf8(L"\t");
    put_utf8(text);
    if (top_level) {
        RECT r;
        wchar_t place[96];
        GetWindowRect(control, &r);
        MapWindowPoints(NULL, (HWND)top_level, (POINT *)&r, 2);
        wsprintfW(place, L"\t%ld %ld %ld %ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
        put_utf8(place);
    }
    put_utf8(L"\n");
    return TRUE;
}

int wmain(int argc, wchar_t **argv) {
    HWND window;
    if (argc < 2 || argc > 3 || (argc == 3 && wcscmp(argv[2], L"--rects") != 0)) {
        put_utf8(L"usage: window_texts.exe TITLE [--rects]\n");
        return 2;
    }
    window = FindWindowW(NULL, argv[1]);
    if (!window) return 1;
    EnumChildWindows(window, print_control, argc == 3 ? (LPARAM)window : 0);
    return 0;
}
