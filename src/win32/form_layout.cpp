// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/form_layout.h"

#include <iterator>
#include <stdexcept>

namespace quillon::win32 {

namespace {

// Main window, top to bottom (main_window.ui, and main_form.cpp's 16-pixel button fonts).
constexpr DesignedControl kMainControls[] = {
    {"BCMaterialDesignButton1",
     kGetDatesButton,
     {16, 8, 362, 51},
     "Obtener Fechas",
     nullptr,
     16,
     false},
    {"Memo1", kResultMemo, {16, 64, 362, 184}, "", "Resultado", 15, false},
    {"BitBtn5", kExportButton, {16, 256, 208, 41}, "Exportar Resultado", nullptr, 16, false},
    {"BitBtn3", kFeedbackButton, {256, 256, 56, 41}, "Envianos un comentario.", nullptr, 0, false},
    {"BitBtn4", kAboutButton, {314, 256, 64, 41}, "Acerca de", nullptr, 16, false},
};
// The design's order: the person before the envelope, though the envelope is left of it.
constexpr const char* kMainTabs[] = {"Memo1", "BitBtn5", "BitBtn4", "BitBtn3"};

// About dialog (about_dialog.ui); the credits and the addresses come from core/about_texts.h.
constexpr DesignedControl kAboutControls[] = {
    {"Image1", kLogoImage, {32, 24, 79, 80}, "Logotipo de Brastel", nullptr, 0, false},
    {"Label1", kBrandLabel, {136, 16, 116, 30}, "Brastel", nullptr, 21, true},
    {"Label2", kCreditsLabel, {136, 48, 224, 51}, nullptr, nullptr, 13, false},
    {"Label3", kWebSiteLink, {136, 104, 196, 17}, nullptr, nullptr, 13, true},
    {"Edit1", kContactField, {24, 147, 200, 17}, nullptr, "Correo de contacto", 13, false},
    {"Edit2", kSupportField, {24, 175, 200, 17}, nullptr, "Correo de soporte", 13, false},
    {"Image2", kFacebookImage, {240, 144, 48, 48}, "Facebook", nullptr, 0, false},
    {"Image3", kTwitterImage, {296, 144, 48, 48}, "Twitter", nullptr, 0, false},
    {"Image4", kDonateImage, {392, 57, 113, 64}, "Donar", nullptr, 0, false},
    {"SpeedButton1", kCloseButton, {409, 153, 96, 39}, "Cerrar", nullptr, 17, false},
};
// Names from the table above, in the order Tab visits them: the web link and the donation picture
// come before the two address fields. The logo, the brand and the credits are left out, so 7 of
// the 10 controls are listed.
constexpr const char* kAboutTabs[] = {"Label3", "Image4", "Edit1",       "Edit2",
                                      "Image2", "Image3", "SpeedButton1"};

}  // namespace

// Returns a reference into the static table, valid for the whole run. The first match wins, so ids
// must be unique within a form.
const DesignedControl& DesignedForm::control(int id) const {
    for (std::size_t i = 0; i < controlCount; ++i)
        if (controls[i].id == id) return controls[i];
    // The two forms' ids do not overlap, so asking kMainForm for kCloseButton (210) ends here.
    throw std::out_of_range("no such control");
}

// The client area is 395 by 307: the rightmost controls end at 16 + 362 = 378 and the lowest at
// 256 + 41 = 297. std::size keeps both counts in step with the tables.
const DesignedForm kMainForm{"Form1",   "Quillon",           395,
                             307,       kMainControls,       std::size(kMainControls),
                             kMainTabs, std::size(kMainTabs)};

// The client area is 522 by 216: controls reach 409 + 96 = 505 across and 153 + 39 = 192 down.
const DesignedForm kAboutForm{"Form_about", "Information",        522,
                              216,          kAboutControls,       std::size(kAboutControls),
                              kAboutTabs,   std::size(kAboutTabs)};

}  // namespace quillon::win32
