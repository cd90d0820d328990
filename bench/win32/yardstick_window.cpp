// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Win32 window with the kinds of controls Quillon's has: static texts, buttons, a
// read-only multiline edit, a popup menu, a second window, and the save dialog's and the
// message box's code linked in. Titled "yardstick"; 395 x 307 like the main window.

#include <windows.h>
// after windows.h, which it builds on
#include <commdlg.h>

namespace {

HMENU menu = nullptr;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == 1) {
                RECT r;
                GetWindowRect(GetDlgItem(window, 1), &r);
                TrackPopupMenuEx(menu, TPM_LEFTALIGN, r.left, r.bottom, window, nullptr);
            } else if (LOWORD(wParam) == 2) {
                wchar_t file[MAX_PATH] = L"report.txt";
                OPENFILENAMEW dialog{};
                dialog.lStructSize = sizeof dialog;
                dialog.hwndOwner = window;
                dialog.lpstrFile = file;
                dialog.nMaxFile = MAX_PATH;
                GetSaveFileNameW(&dialog);
            } else if (LOWORD(wParam) == 3) {
                MessageBoxW(window, L"error", L"yardstick", MB_ICONERROR | MB_OKCANCEL);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND Child(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, int x, int y, int w,
           int h, int id) {
    return CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"yardstick";
    RegisterClassW(&windowClass);
    menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 11, L"ESCRITORIO");
    AppendMenuW(menu, MF_STRING, 12, L"JUNTO APP");
    AppendMenuW(menu, MF_STRING, 13, L"ELEGIR UBICACION");
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 395, 307};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window =
        CreateWindowExW(0, L"yardstick", L"yardstick", style, 100, 100, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    Child(window, L"STATIC", L"Fecha de instalación", 0, 10, 10, 200, 20, 10);
    Child(window, L"STATIC", L"Brastel", 0, 10, 32, 200, 20, 9);
    Child(window, L"BUTTON", L"Exportar Resultado", BS_PUSHBUTTON, 10, 60, 150, 30, 1);
    Child(window, L"BUTTON", L"Guardar", BS_PUSHBUTTON, 170, 60, 100, 30, 2);
    Child(window, L"BUTTON", L"Obtener Fechas", BS_OWNERDRAW, 280, 60, 100, 30, 3);
    Child(window, L"EDIT", L"\r\nInstalación de Windows : \r\n",
          ES_MULTILINE | ES_READONLY | WS_BORDER, 10, 100, 370, 190, 4);
    // The second window, made hidden as an About dialog would be before it is shown.
    CreateWindowExW(0, L"yardstick", L"about", style, 0, 0, 300, 200, window, nullptr, instance,
                    nullptr);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
