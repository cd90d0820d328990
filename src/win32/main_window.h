// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program's main window: "Obtener Fechas" fills the result box, "Exportar
// Resultado" pops up the export menu under itself, the envelope opens the feedback page and
// the person the About dialog. A fixed frame with close and minimise only, the system's
// tooltip background (followed when the colours change), the designed rectangles at the
// window's DPI (again when it changes), the regional settings read again on WM_SETTINGCHANGE
// "intl". Enter presses the focused button, or "Obtener Fechas" where no button has the
// focus; Alt+O presses it anywhere in the window. Every handler runs through the error box's
// guard.
#pragma once

#include <windows.h>

#include "core/regional_settings.h"
#include "core/text_lines.h"
#include "win32/form_window.h"
#include "win32/gdi_holders.h"
#include "win32/material_button.h"
#include "win32/pictures.h"
#include "win32/result_memo.h"
#include "win32/window_services.h"

namespace quillon::win32 {

class MainWindow : public FormWindow {
public:
    explicit MainWindow(WindowServices services);
    ~MainWindow() override;

    // Creates the window hidden, laid out and centred; the caller shows it.
    HWND create(HINSTANCE instance);

    const TextLines& resultLines() const { return memo_.lines(); }
    const RegionalSettings& regionalSettings() const { return regional_; }
    UINT dpi() const { return dpi_; }

protected:
    bool translateKeys(const MSG& message) override;
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void onCreate();
    void layout(UINT dpi);
    void followColours();
    void onCommand(int id, int code);
    LRESULT onControlColour(HDC dc, HWND control);
    void onSettingChange(const wchar_t* area);
    void paint(HDC dc);
    void guarded(const std::function<void()>& handler);

    void fillResult();
    void showExportMenu();
    void tellAbout(ExportOutcome outcome);
    void showAbout();

    WindowServices services_;
    RegionalSettings regional_;
    HINSTANCE instance_ = nullptr;
    UINT dpi_ = 96;
    MaterialButton getDates_;
    ResultMemo memo_;
    HWND exportButton_ = nullptr, feedbackButton_ = nullptr, aboutButton_ = nullptr;
    HWND tooltip_ = nullptr;
    Menu exportMenu_;
    Brush background_, memoBrush_;
    Rgb backgroundColour_{}, textColour_{};
    Font buttonFont_, memoFont_;
    AlphaPixels notepad_, envelope_, person_;
    Icon notepadIcon_, envelopeIcon_, personIcon_;
    int iconSize_ = 0;  // the size the buttons' icons were made for
};

}  // namespace quillon::win32
