// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
/* Posts WM_COMMAND messages, one for each pair of arguments, to the top-level window of that
 * class and title ("*" for any title), back to back in the order given, as a menu and a
 * button press would queue them. Exit code 1 when a window is not open.
 *   post_commands.exe CLASS TITLE ID [CLASS TITLE ID...] */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

int wmain(int argc, wchar_t **argv) {
    HWND windows[16];
    int count = 0, i;
    if (argc < 4 || (argc - 1) % 3 != 0 || (argc - 1) / 3 > 16) {
        fputs("usage: post_commands.exe CLASS TITLE ID [CLASS TITLE ID...]\n", stderr);
        return 2;
    }
    /* Every window is found first, so that the messages follow each other closely. */
    for (i = 1; i < argc; i += 3) {
        const wchar_t *title = wcscmp(argv[i + 1], L"*") == 0 ? NULL : argv[i + 1];
        windows[count] = FindWindowW(argv[i], title);
        if (!windows[count]) {
            fwprintf(stderr, L"no window of class %ls titled %ls\n", argv[i], argv[i + 1]);
            return 1;
        }
        ++count;
    }
    for (i = 0; i < count; ++i)
        PostMessageW(windows[i], WM_COMMAND, MAKEWPARAM(wcstol(argv[1 + 3 * i + 2], NULL, 10), 0), 0);
    return 0;
}
