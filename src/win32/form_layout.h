// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The designed layout of both windows for the Windows program: every control's name, id,
// rectangle in 96-DPI units, text, accessible name and font, and each window's Tab order.
// It is the same design as the Qt forms' .ui files; a test reads both and fails where they
// differ, so the two toolkits cannot drift apart. The look both toolkits share (the big
// button's settings, the result box's colours and font) is core/window_look.h, which the same
// test holds against the .ui files. No Windows header: the test runs anywhere.
#pragma once

#include <cstddef>

namespace quillon::win32 {

// A control's place and size in its window's client area, in pixels at 96 DPI.
struct DesignedRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DesignedControl {
    const char* name;  // the design's object name (Memo1, BitBtn5, ...)
    int id;            // the child window's id
    DesignedRect rect;
    const char* text;            // its window text; null where the program sets it
    const char* accessibleName;  // null where the window text is the name
    int fontPixels;              // the character height (lfHeight = -fontPixels); 0: the default
    bool bold;
};

struct DesignedForm {
    const char* name;
    const char* title;
    int clientWidth;
    int clientHeight;
    const DesignedControl* controls;
    std::size_t controlCount;
    const char* const* tabOrder;  // object names, first to last
    std::size_t tabCount;

    const DesignedControl& control(int id) const;
};

// The main window's ids.
enum MainId : int {
    kGetDatesButton = 101,  // BCMaterialDesignButton1
    kResultMemo = 102,      // Memo1
    kExportButton = 103,    // BitBtn5
    kFeedbackButton = 104,  // BitBtn3
    kAboutButton = 105,     // BitBtn4
    // The export menu's entries have their ids in report/export_destinations.h.
};

// The About dialog's ids.
enum AboutId : int {
    kLogoImage = 201,      // Image1
    kBrandLabel = 202,     // Label1
    kCreditsLabel = 203,   // Label2
    kWebSiteLink = 204,    // Label3
    kContactField = 205,   // Edit1
    kSupportField = 206,   // Edit2
    kFacebookImage = 207,  // Image2
    kTwitterImage = 208,   // Image3
    kDonateImage = 209,    // Image4
    kCloseButton = 210,    // SpeedButton1
};

extern const DesignedForm kMainForm;
extern const DesignedForm kAboutForm;

// What the big button's accessible description says about its keys.
inline constexpr const char* kGetDatesKeys = "Teclas: Intro o Alt+O";
// The feedback button's hint.
inline constexpr const char* kFeedbackHint = "Envianos un comentario.";

}  // namespace quillon::win32
