// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/main_window.h"

#include <commctrl.h>
#include <oleacc.h>

#include <cwchar>
#include <string>

#include "core/answer.h"
#include "core/window_look.h"
#include "platform/windows/windows_text.h"
#include "report/export_destinations.h"
#include "win32/about_dialog.h"
#include "win32/accessible_names.h"
#include "win32/design_text.h"
#include "win32/error_box.h"
#include "win32/fonts.h"
#include "win32/gdi_holders.h"
#include "win32/picture_ids.h"
#include "win32/save_dialog.h"
#include "win32/screen_units.h"
#include "win32/system_colours.h"
#include "win32/window_frame.h"

#ifndef QUILLON_CAPTION_VERSION
#define QUILLON_CAPTION_VERSION "1.0"
#endif

namespace quillon::win32 {

namespace {

constexpr const wchar_t* kClassName = L"QuillonMainWindow";
// Fixed size: no thick frame, no maximise box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero stops the enumeration: one match is enough.
    return 0;
}

// Asks the font list itself, because CreateFontIndirectW would quietly substitute another face for
// a missing one. DEFAULT_CHARSET lets the face match in any character set.
bool FontInstalled(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    WindowDc screen(nullptr);
    EnumFontFamiliesExW(screen.get(), &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// The first of the result box's faces that is installed, else any serif face.
Font ResultFont(UINT dpi) {
    static const std::wstring face = [] {
        for (const char* candidate : kResultFontFaces)
            if (FontInstalled(Wide(candidate).c_str())) return Wide(candidate);
        return std::wstring();
    }();
    LOGFONTW font{};
    font.lfHeight = -Scaled(kResultFontPixels, dpi);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = ANSI_CHARSET;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
    return Font(CreateFontIndirectW(&font));
}

HWND Child(HWND parent, HINSTANCE instance, const DesignedControl& control, DWORD style) {
    return Made(CreateWindowExW(
        0, L"BUTTON", Wide(control.text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr));
}

void Place(HWND control, const DesignedControl& designed, UINT dpi) {
    const RECT r = ScaledRect(designed.rect, dpi);
    // Keeping the z-order matters, as it is also the Tab order. The call takes a width and a
    // height, not edges: at 96 DPI BitBtn5's edges 16 and 224 give 208.
    SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetButtonIcon(HWND button, Icon& held, const AlphaPixels& pixels, int size) {
    Icon fresh = MakeIcon(Resized(pixels, size, size));
    SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(fresh.get()));
    held = std::move(fresh);  // the earlier icon goes once the button has the new one
}

}  // namespace

MainWindow::MainWindow(WindowServices services) : services_(std::move(services)) {}

MainWindow::~MainWindow() = default;

HWND MainWindow::create(HINSTANCE instance) {
    instance_ = instance;
    // The icon file's own sizes for the task bar and the title bar, not one scaled down.
    const auto icon = [instance](int width, int height) {
        return static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                             GetSystemMetrics(width), GetSystemMetrics(height),
                                             LR_SHARED));
    };
    Register(instance, kClassName, icon(SM_CXICON, SM_CYICON), icon(SM_CXSMICON, SM_CYSMICON));
    const std::wstring title = Wide(kMainForm.title) + L" " + Wide(QUILLON_CAPTION_VERSION);
    return createWindow(instance, kClassName, title.c_str(), kStyle, kExStyle, nullptr);
}

// An exception must not pass out of the window procedure into Windows' own code. After OK the call
// returns normally and the window goes on; after Cancel it does not return.
void MainWindow::guarded(const std::function<void()>& handler) { RunGuarded(window(), handler); }

void MainWindow::onCreate() {
    HWND self = window();
    regional_ = services_.loadRegional();

    HWND big = Child(self, instance_, kMainForm.control(kGetDatesButton), BS_OWNERDRAW);
    getDates_.attach(big);
    memo_.create(self, kResultMemo, instance_);
    exportButton_ =
        Child(self, instance_, kMainForm.control(kExportButton), BS_PUSHBUTTON | WS_TABSTOP);
    // The person and the envelope show their picture only; their text is their name.
    aboutButton_ = Child(self, instance_, kMainForm.control(kAboutButton),
                         BS_PUSHBUTTON | BS_ICON | WS_TABSTOP);
    feedbackButton_ = Child(self, instance_, kMainForm.control(kFeedbackButton),
                            BS_PUSHBUTTON | BS_ICON | WS_TABSTOP);
    // Creation order is the design's Tab order (kMainForm.tabOrder): Memo1, BitBtn5, BitBtn4,
    // BitBtn3; the big button is no tab stop.

    notepad_ = LoadAlphaPixels(QUILLON_PICTURE_NOTEPAD);
    envelope_ = LoadAlphaPixels(QUILLON_PICTURE_ENVELOPE);
    person_ = LoadAlphaPixels(QUILLON_PICTURE_PERSON);

    exportMenu_.reset(CreatePopupMenu());
    for (const ExportDestination& destination : ExportDestinations())
        AppendMenuW(exportMenu_.get(), MF_STRING, static_cast<UINT_PTR>(destination.id),
                    Wide(destination.label).c_str());

    // The envelope's hint, the only one of the window.
    tooltip_ =
        Made(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, self, nullptr, instance_, nullptr));
    std::wstring hint = Wide(kFeedbackHint);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = self;
    tool.uId = reinterpret_cast<UINT_PTR>(feedbackButton_);
    tool.lpszText = hint.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));

    followColours();
    memoBrush_.reset(CreateSolidBrush(ColorRef(kResultBoxBackground)));
    dpi_ = DpiOf(self);
    layout(dpi_);
    FitFrame(self, kMainForm.clientWidth, kMainForm.clientHeight, dpi_, true);
    FollowDarkTitleBar(self);
    AnnotateControl(memo_.window(), L"Resultado", nullptr);
    // It describes its keys, and never takes the focus, so it does not say it could.
    const std::wstring keys = Wide(kGetDatesKeys);
    AccessibleAnswer bigButton;
    bigButton.description = keys.c_str();
    bigButton.statesRemoved = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
    AnnotateControl(getDates_.window(), bigButton);

    guarded([this] {
        if (services_.prepareScratchFolder) services_.prepareScratchFolder();
    });
}

void MainWindow::layout(UINT dpi) {
    dpi_ = dpi;
    // The earlier fonts go once the controls hold the new ones, never while they draw with them.
    Font buttonFont = UiFont(dpi, 16, false);
    Font memoFont = ResultFont(dpi);
    Place(getDates_.window(), kMainForm.control(kGetDatesButton), dpi);
    getDates_.invalidate();
    memo_.layout(ScaledRect(kMainForm.control(kResultMemo).rect, dpi), dpi, memoFont.get());
    for (HWND button : {exportButton_, feedbackButton_, aboutButton_}) {
        Place(button, kMainForm.control(GetDlgCtrlID(button)), dpi);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont.get()), TRUE);
    }
    buttonFont_ = std::move(buttonFont);
    memoFont_ = std::move(memoFont);
    // The icons change only with their size. A button keeps a copy of every icon it is
    // given that it frees only when it goes (Wine's common controls do, 3 bitmaps an icon), so
    // they are handed over again only when the DPI gives them another size.
    const int iconSize = Scaled(32, dpi);
    if (iconSize != iconSize_) {
        SetButtonIcon(exportButton_, notepadIcon_, notepad_, iconSize);
        SetButtonIcon(feedbackButton_, envelopeIcon_, envelope_, iconSize);
        SetButtonIcon(aboutButton_, personIcon_, person_, iconSize);
        iconSize_ = iconSize;
    }
}

void MainWindow::followColours() {
    backgroundColour_ = SystemColour(COLOR_INFOBK);
    textColour_ = SystemColour(COLOR_INFOTEXT);
    background_.reset(CreateSolidBrush(ColorRef(backgroundColour_)));
    // The reset above has just freed the old brush, so the result box must get the new handle at
    // once.
    memo_.setSurroundings(background_.get());
    getDates_.invalidate();
}

// Fills the whole client area, which is why WM_ERASEBKGND has nothing left to do. WS_CLIPCHILDREN
// keeps WM_PAINT's filling off the controls.
void MainWindow::paint(HDC dc) {
    RECT client{};
    GetClientRect(window(), &client);
    FillRect(dc, &client, background_.get());
}

LRESULT MainWindow::onControlColour(HDC dc, HWND control) {
    if (control == memo_.window()) {
        SetTextColor(dc, ColorRef(kResultBoxText));
        SetBkColor(dc, ColorRef(kResultBoxBackground));
        return reinterpret_cast<LRESULT>(memoBrush_.get());
    }
    // Round the buttons' faces: the window's own background.
    SetTextColor(dc, ColorRef(textColour_));
    SetBkColor(dc, ColorRef(backgroundColour_));
    return reinterpret_cast<LRESULT>(background_.get());
}

void MainWindow::onSettingChange(const wchar_t* area) {
    if (area && std::wcscmp(area, L"intl") == 0) {
        // If loading throws, the assignment does not happen and the earlier regional settings stay
        // in use.
        guarded([this] { regional_ = services_.loadRegional(); });
        return;
    }
    // Fonts or metrics may have changed.
    layout(dpi_);
    FollowDarkTitleBar(window());
}

// PreTranslate asks here before the dialog navigation. Returning true swallows the key, also for
// the repeats of a held one, which press nothing.
bool MainWindow::translateKeys(const MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
        GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0) {
        // One press for a held key, as with Space on a button.
        if (message.lParam & (1L << 30)) return true;
        // A focused button of this window is pressed by BM_CLICK, which comes back as WM_COMMAND
        // just like a mouse click. With the focus elsewhere, as in the result box, Enter presses
        // the big button.
        HWND focused = GetFocus();
        if (IsButton(focused) && GetParent(focused) == window())
            SendMessageW(focused, BM_CLICK, 0, 0);
        else
            getDates_.click();
        return true;
    }
    // With Alt down a letter arrives as WM_SYSKEYDOWN, and wParam is the key, so case does not
    // matter. AltGr counts as Ctrl+Alt, and the Ctrl test leaves it alone.
    if (message.message == WM_SYSKEYDOWN && message.wParam == 'O' && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_SHIFT) >= 0) {
        if (!(message.lParam & (1L << 30))) getDates_.click();
        return true;
    }
    return false;
}

void MainWindow::onCommand(int id, int code) {
    // A menu item's code is 0 too, which is BN_CLICKED: one test takes both.
    if (code != BN_CLICKED) return;
    switch (id) {
        case kGetDatesButton:
            guarded([this] { fillResult(); });
            break;
        case kExportButton:
            guarded([this] { showExportMenu(); });
            break;
        case kFeedbackButton:
            guarded([this] { services_.openFeedbackPage(); });
            break;
        case kAboutButton:
            guarded([this] { showAbout(); });
            break;
        default:
            if (const ExportDestination* destination = ExportDestinationWithId(id))
                guarded([this, destination] {
                    HWND owner = window();
                    tellAbout(destination->run(
                        resultLines().Text(),
                        [owner](const ReportDialogSettings& settings) {
                            return ChooseReportPath(owner, settings);
                        },
                        services_.report));
                });
            break;
    }
}

void MainWindow::tellAbout(ExportOutcome outcome) {
    // Otherwise the user would open yesterday's report and take it for today's.
    if (outcome == ExportOutcome::KeptEarlierReport)
        ShowInformationBox(window(), ErrorBoxCaption(), Utf8ToWide(kNothingToExportMessage));
}

void MainWindow::fillResult() {
    std::optional<Answer> answer = TakeAnswer(services_.answer, regional_);
    // With no answer the box keeps the lines it had; the same holds if TakeAnswer throws.
    if (answer) memo_.setLines(std::move(answer->lines));
}

void MainWindow::showExportMenu() {
    // The menu's top-left corner at the button's lower-left corner, wherever the window is now.
    RECT button{};
    // A client rectangle starts at 0, 0, so its bottom is the button's height: 41 at 96 DPI. The
    // menu call wants screen coordinates, hence the conversion.
    GetClientRect(exportButton_, &button);
    POINT corner{0, button.bottom};
    ClientToScreen(exportButton_, &corner);
    // Without TPM_RETURNCMD the choice is not returned but arrives as WM_COMMAND with the entry's
    // id. It is therefore handled outside this guard, and each menu case in onCommand has its own.
    TrackPopupMenuEx(exportMenu_.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, corner.x,
                     corner.y, window(), nullptr);
}

void MainWindow::showAbout() {
    HWND self = window();
    // The dialog's links run inside its own handlers: they go through the same guard.
    auto open = [this, self](const std::string& text) {
        bool accepted = false;
        // While the dialog is the active window, the error box belongs over it and not over the
        // main window behind.
        RunGuarded(GetActiveWindow() ? GetActiveWindow() : self,
                   [&] { accepted = services_.open(text); });
        // Still false when opening failed and the user chose OK.
        return accepted;
    };
    ShowAboutDialog(instance_, self, open);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            onCreate();
            return 0;
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window(), &ps);
            paint(dc);
            EndPaint(window(), &ps);
            return 0;
        }
        case WM_PRINTCLIENT:
            paint(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            return onControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->hwndItem == getDates_.window()) {
                getDates_.draw(*item, backgroundColour_, dpi_);
                return TRUE;
            }
            break;
        }
        case WM_COMMAND:
            onCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED:
            followColours();
            if (tooltip_) SendMessageW(tooltip_, message, wParam, lParam);
            RedrawWindow(window(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
            return 0;
        case WM_SETTINGCHANGE:
            onSettingChange(reinterpret_cast<const wchar_t*>(lParam));
            return 0;
        case WM_DPICHANGED:
            layout(HIWORD(wParam));
            FollowDpiChange(window(), *reinterpret_cast<const RECT*>(lParam), kMainForm.clientWidth,
                            kMainForm.clientHeight, dpi_);
            return 0;
        case WM_SIZE:
            // A maximise that came round the system menu (ShowWindow, another program) is
            // asked back, as a separate request.
            if (wParam == SIZE_MAXIMIZED) ShowWindowAsync(window(), SW_RESTORE);
            return 0;
        case WM_SYSCOMMAND:
            // The size is fixed by the design: no maximise, from any menu or key.
            if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE) return 0;
            break;
        case WM_CLOSE:
            guarded([this] { services_.cleanUpScratchFolder(); });
            DestroyWindow(window());
            return 0;
        case WM_ENDSESSION:
            // The end of the session closes the window as the user would.
            if (wParam) guarded([this] { services_.cleanUpScratchFolder(); });
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return byDefault(message, wParam, lParam);
}

}  // namespace quillon::win32
