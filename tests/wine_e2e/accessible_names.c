// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
/* Prints what assistive technology reads of each control of the top-level window whose title
 * is the argument, as a screen reader asks from its own process: for every child window its
 * id, the accessible name, the role number, the state bits (in hexadecimal) and the
 * description that AccessibleObjectFromWindow(OBJID_CLIENT) gives, one control a line,
 * tab-separated, in UTF-8.
 * With --others, prints instead for every control its id and which of the standard object's
 * other interfaces (IEnumVARIANT, IOleWindow) its object answers: a wrapper that hands those
 * on gives the standard object's identity behind its own.
 * Exit code 1 when no such window is open.
 *   accessible_names.exe [--others] TITLE */
#define COBJMACROS
#include <windows.h>
#include <oleacc.h>
#include <stdio.h>

/* IAccessible's IID, spelt out: mingw-w64's 64-bit oleacc import library also exports the name
 * IID_IAccessible, and a 64-bit link takes the address of its import thunk for the GUID. */
static const IID accessible_iid = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

static const IID enum_variant_iid = {0x00020404, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const IID ole_window_iid = {0x00000114, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

static void put_utf8(const wchar_t *text) {
    char buffer[4096];
    DWORD written;
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    if (n > 1) WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), buffer, (DWORD)(n - 1), &written, NULL);
}

static BOOL CALLBACK print_control(HWND control, LPARAM unused) {
    IAccessible *object = NULL;
    VARIANT self, role, state;
    BSTR name = NULL, description = NULL;
    wchar_t line[64];
    (void)unused;
    if (!IsWindowVisible(control)) return TRUE;
    if (FAILED(AccessibleObjectFromWindow(control, (DWORD)OBJID_CLIENT, &accessible_iid,
                                          (void **)&object)) || !object) {
        wsprintfW(line, L"%d\t(no accessible object)\t-1\n", GetDlgCtrlID(control));
        put_utf8(line);
        return TRUE;
    }
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VariantInit(&role);
    VariantInit(&state);
    IAccessible_get_accName(object, self, &name);
    IAccessible_get_accRole(object, self, &role);
    IAccessible_get_accState(object, self, &state);
    IAccessible_get_accDescription(object, self, &description);
    wsprintfW(line, L"%d\t", GetDlgCtrlID(control));
    put_utf8(line);
    put_utf8(name ? name : L"");
    if (state.vt == VT_I4)
        wsprintfW(line, L"\t%ld\t%lx\t", role.vt == VT_I4 ? role.lVal : -1L, state.lVal);
    else
        wsprintfW(line, L"\t%ld\t-\t", role.vt == VT_I4 ? role.lVal : -1L);
    put_utf8(line);
    put_utf8(description ? description : L"");
    put_utf8(L"\n");
    SysFreeString(name);
    SysFreeString(description);
    IAccessible_Release(object);
    return TRUE;
}

static BOOL CALLBACK print_others(HWND control, LPARAM unused) {
    static const struct { const IID *iid; const wchar_t *name; } others[] = {
        {&enum_variant_iid, L"\tIEnumVARIANT"}, {&ole_window_iid, L"\tIOleWindow"}};
    IAccessible *object = NULL;
    wchar_t line[32];
    size_t i;
    (void)unused;
    if (!IsWindowVisible(control)) return TRUE;
    if (FAILED(AccessibleObjectFromWindow(control, (DWORD)OBJID_CLIENT, &accessible_iid,
                                          (void **)&object)) || !object)
        return TRUE;
    wsprintfW(line, L"%d", GetDlgCtrlID(control));
    put_utf8(line);
    for (i = 0; i < sizeof others / sizeof others[0]; ++i) {
        IUnknown *other = NULL;
        if (SUCCEEDED(IAccessible_QueryInterface(object, others[i].iid, (void **)&other)) && other) {
            put_utf8(others[i].name);
            IUnknown_Release(other);
        }
    }
    put_utf8(L"\n");
    IAccessible_Release(object);
    return TRUE;
}

int wmain(int argc, wchar_t **argv) {
    HWND window;
    BOOL others = argc == 3 && lstrcmpW(argv[1], L"--others") == 0;
    if (argc != 2 && !others) {
        put_utf8(L"usage: accessible_names.exe [--others] TITLE\n");
        return 2;
    }
    window = FindWindowW(NULL, argv[argc - 1]);
    if (!window) return 1;
    CoInitialize(NULL);
    EnumChildWindows(window, others ? print_others : print_control, 0);
    /* Ends without the DLLs' teardown: under qemu-i386 a 32-bit Wine process that has used COM
     * across processes may die in it while Wine's RPC threads run on. What was asked is
     * printed and written by now. */
    TerminateProcess(GetCurrentProcess(), 0);
    return 0;
}
