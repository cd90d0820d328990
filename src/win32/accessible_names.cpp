// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/accessible_names.h"

#include <oleacc.h>

namespace quillon::win32 {

namespace {

// Spelt out here so that nothing links oleacc itself: COM loads it when it is first asked.
constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kName = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID kDescription = {
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

// Kept for the whole run: released after COM has gone, it would call into an unloaded DLL.
IAccPropServices* Services() {
    static IAccPropServices* services = nullptr;
    static bool asked = false;
    if (!asked) {
        asked = true;
        if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    kIAccPropServices, reinterpret_cast<void**>(&services))))
            services = nullptr;
    }
    return services;
}

void Annotate(HWND control, const GUID& property, const wchar_t* text) {
    if (IAccPropServices* services = Services())
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                 text);
}

}  // namespace

void AnnotateName(HWND control, const wchar_t* name) { Annotate(control, kName, name); }

void AnnotateDescription(HWND control, const wchar_t* description) {
    Annotate(control, kDescription, description);
}

void ClearAnnotations(HWND control) {
    if (IAccPropServices* services = Services()) {
        MSAAPROPID properties[] = {kName, kDescription};
        services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 properties, 2);
    }
}

}  // namespace quillon::win32
