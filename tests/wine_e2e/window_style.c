// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
/* Prints the frame of the top-level window whose title is the first argument: its style bits
 * (GWL_STYLE in hex), whether it has WS_THICKFRAME and WS_MAXIMIZEBOX, and its client size.
 * With "maximize" it first asks the window to maximise, as the system menu would, and prints
 * the size it has then. Exit code 1 when no such window is open.
 *   window_style.exe TITLE [maximize] */
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

int wmain(int argc, wchar_t **argv) {
    HWND window;
    LONG style;
    RECT client;
    if (argc < 2) {
        fputs("usage: window_style.exe TITLE [maximize]\n", stderr);
        return 2;
    }
    window = FindWindowW(NULL, argv[1]);
    if (!window) return 1;
    if (argc > 2 && wcscmp(argv[2], L"maximize") == 0) {
        SendMessageTimeoutW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_ABORTIFHUNG, 5000, NULL);
        ShowWindowAsync(window, SW_MAXIMIZE);
        Sleep(1500);
    }
    style = GetWindowLongW(window, GWL_STYLE);
    GetClientRect(window, &client);
    printf("style %08lx thickframe %d maximizebox %d client %ldx%ld\n", (unsigned long)style,
           (style & WS_THICKFRAME) != 0, (style & WS_MAXIMIZEBOX) != 0,
           client.right - client.left, client.bottom - client.top);
    return 0;
}
