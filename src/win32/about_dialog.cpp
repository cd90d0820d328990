// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/about_dialog.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "core/about_texts.h"
#include "core/contrast.h"
#include "platform/windows/windows_text.h"
#include "win32/accessible_names.h"
#include "win32/design_text.h"
#include "win32/fonts.h"
#include "win32/form_window.h"
#include "win32/gdi_holders.h"
#include "win32/picture_ids.h"
#include "win32/pictures.h"
#include "win32/screen_units.h"
#include "win32/system_colours.h"
#include "win32/window_frame.h"

namespace quillon::win32 {

namespace {

// Runs a modal window with its own message loop instead of the system's dialog manager. run()
// creates the window hidden, and WM_CREATE arrives during that call, so onCreate() has built the
// controls, colours, fonts and pictures before anything shows. From then on handle() sends
// painting to drawItem(), clicks to onCommand(), and changes of theme or DPI to followColours()
// and layout(), which refill the members that painting reads. close() only raises closed_ and
// hides the window; run() sees the flag, leaves its loop and destroys the window.
constexpr const wchar_t* kClassName = L"QuillonAboutDialog";
// WS_VISIBLE is left out, so the window stays hidden until run() has disabled the owner.
// WS_CLIPCHILDREN keeps the face fill in WM_PAINT from painting over the controls.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
// The link's blue, as designed; it gives way only where it would not read.
constexpr Rgb kDesignedLink{0, 0, 255};
// A subclass is identified by its procedure and this id together, so installing and removing it
// must use the same pair.
constexpr UINT_PTR kHandSubclass = 3;
constexpr UINT_PTR kFieldSubclass = 4;

// The hand pointer over the link and the pictures.
LRESULT CALLBACK HandPointer(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    // The low word of lParam is the hit-test code, so only the client area gets the hand.
    // Returning TRUE stops the message here; passed on, it would let the control set its class
    // cursor again.
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    // WM_NCDESTROY is the last message a window gets, so the subclass is removed here and the
    // message still travels down the chain.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, HandPointer, kHandSubclass);
    return DefSubclassProc(window, message, wParam, lParam);
}

// The fields select nothing when the focus comes to them, by Tab or by a click.
LRESULT CALLBACK NoAutoSelect(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    // Dialog keyboard handling selects the whole text of a control that reports DLGC_HASSETSEL
    // when Tab reaches it. Only that bit is cleared; the edit's other answers, such as wanting the
    // arrow keys, stay as they are.
    if (message == WM_GETDLGCODE)
        return DefSubclassProc(window, message, wParam, lParam) &
               ~static_cast<LRESULT>(DLGC_HASSETSEL);
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, NoAutoSelect, kFieldSubclass);
    return DefSubclassProc(window, message, wParam, lParam);
}

// The buffer has one character more than the text for the terminator, and is then cut to the count
// really copied. "Cerrar" gives a buffer of 7 and a result of 6; an empty caption gives a buffer
// of 1 and an empty string.
std::wstring WindowText(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

class AboutDialog : public FormWindow {
public:
    // The opener is kept by reference, so it must outlive the dialog; ShowAboutDialog() ensures
    // this by running the dialog to its end before it returns.
    AboutDialog(HINSTANCE instance, HWND owner, const Opener& open)
        : instance_(instance), owner_(owner), open_(open) {}

    void run();

protected:
    bool translateKeys(const MSG& message) override;
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Creates the control at zero position and size; layout() places it later. For a child window
    // the menu argument carries the control id, by which GetDlgItem(), WM_COMMAND and WM_DRAWITEM
    // identify it.
    HWND make(const wchar_t* windowClass, int id, DWORD style, const std::wstring& text);
    void onCreate();
    void layout(UINT dpi);
    void followColours();
    void onCommand(int id);
    void drawItem(const DRAWITEMSTRUCT& item);
    void close();

    HINSTANCE instance_;
    HWND owner_;
    const Opener& open_;
    // Ends run()'s loop and makes a second close() do nothing.
    bool closed_ = false;
    UINT dpi_ = 96;
    // WM_CTLCOLOR answers hand these brushes to Windows without giving them away, so they have to
    // stay alive as members.
    Brush face_, field_;
    Rgb faceColour_{}, textColour_{}, linkColour_{}, fieldColour_{}, fieldText_{};
    // Controls borrow the font handle that WM_SETFONT gives them, so the fonts must live as long
    // as the controls use them.
    Font brandFont_, textFont_, linkFont_, closeFont_;
    bool overstrikeBrand_ = false, overstrikeLink_ = false;
    // The pictures as loaded. Each layout() scales from these and not from the last drawn size, so
    // repeated DPI changes do not add up their losses.
    AlphaPixels logo_, facebook_, twitter_, donate_;
    DrawablePicture logoDrawn_, facebookDrawn_, twitterDrawn_, donateDrawn_;
};

HWND AboutDialog::make(const wchar_t* windowClass, int id, DWORD style, const std::wstring& text) {
    return Made(CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0,
                                0, 0, window(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                instance_, nullptr));
}

void AboutDialog::onCreate() {
    // Created in the Tab order; the texts and the logo, which take no focus, first.
    make(L"STATIC", kLogoImage, SS_OWNERDRAW, Wide(kAboutForm.control(kLogoImage).text));
    // Drawn here, so that its bold shows where the system's bold face is not bold.
    make(L"STATIC", kBrandLabel, SS_OWNERDRAW, Wide(kAboutForm.control(kBrandLabel).text));
    std::wstring credits = Wide(about::kCreditLines);
    // SS_NOPREFIX shows an ampersand in the credits as itself instead of underlining the next
    // letter.
    make(L"STATIC", kCreditsLabel, SS_LEFT | SS_NOPREFIX, credits);
    HWND link =
        make(L"BUTTON", kWebSiteLink, BS_OWNERDRAW | WS_TABSTOP, Wide(about::kWebSiteAddress));
    HWND donate = make(L"BUTTON", kDonateImage, BS_OWNERDRAW | WS_TABSTOP,
                       Wide(kAboutForm.control(kDonateImage).text));
    for (int id : {kContactField, kSupportField}) {
        HWND field = make(L"EDIT", id, ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP,
                          Wide(id == kContactField ? about::kContactEmail : about::kSupportEmail));
        SetWindowSubclass(field, NoAutoSelect, kFieldSubclass, 0);
    }
    HWND facebook = make(L"BUTTON", kFacebookImage, BS_OWNERDRAW | WS_TABSTOP,
                         Wide(kAboutForm.control(kFacebookImage).text));
    HWND twitter = make(L"BUTTON", kTwitterImage, BS_OWNERDRAW | WS_TABSTOP,
                        Wide(kAboutForm.control(kTwitterImage).text));
    make(L"BUTTON", kCloseButton, BS_PUSHBUTTON | WS_TABSTOP,
         Wide(kAboutForm.control(kCloseButton).text));
    for (HWND clickable : {link, donate, facebook, twitter})
        SetWindowSubclass(clickable, HandPointer, kHandSubclass, 0);

    // The pictures must be loaded before layout(), which scales them to the current DPI.
    logo_ = LoadAlphaPixels(QUILLON_PICTURE_LOGO);
    facebook_ = LoadAlphaPixels(QUILLON_PICTURE_FACEBOOK);
    twitter_ = LoadAlphaPixels(QUILLON_PICTURE_TWITTER);
    donate_ = LoadAlphaPixels(QUILLON_PICTURE_DONATE);

    followColours();
    dpi_ = DpiOf(window());
    layout(dpi_);
    FitFrame(window(), kAboutForm.clientWidth, kAboutForm.clientHeight, dpi_, true);
    FollowDarkTitleBar(window());
    for (int id : {kContactField, kSupportField})
        AnnotateControl(GetDlgItem(window(), id),
                        Wide(kAboutForm.control(id).accessibleName).c_str(), nullptr);
    // The address and the pictures are buttons to Windows and open a page: links to a reader.
    AccessibleAnswer asLink;
    asLink.role = ROLE_SYSTEM_LINK;
    asLink.statesAdded = STATE_SYSTEM_LINKED;
    for (int id : {kWebSiteLink, kDonateImage, kFacebookImage, kTwitterImage})
        AnnotateControl(GetDlgItem(window(), id), asLink);
}

// Can run again at any time after the controls exist: it gives each one its font, scales its
// designed rectangle, sizes the text controls by measuring, and then rebuilds the pictures. The
// DPI is remembered so that a settings change can repeat the layout at the same scale.
void AboutDialog::layout(UINT dpi) {
    dpi_ = dpi;
    // The earlier fonts go once the controls hold the new ones.
    Font brandFont = UiFont(dpi, 21, true);
    Font textFont = UiFont(dpi, 13, false);
    Font linkFont = UiFont(dpi, 13, true);
    Font closeFont = UiFont(dpi, 17, false);
    // Where the bold face draws the regular's strokes (Wine's Tahoma Bold), the bold texts
    // are overstruck, one pixel wider.
    overstrikeBrand_ = !DrawsBolder(brandFont.get(), UiFont(dpi, 21, false).get());
    overstrikeLink_ = !DrawsBolder(linkFont.get(), textFont.get());
    for (std::size_t i = 0; i < kAboutForm.controlCount; ++i) {
        const DesignedControl& designed = kAboutForm.controls[i];
        HWND control = GetDlgItem(window(), designed.id);
        HFONT font = designed.id == kBrandLabel    ? brandFont.get()
                     : designed.id == kWebSiteLink ? linkFont.get()
                     : designed.id == kCloseButton ? closeFont.get()
                                                   : textFont.get();
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        RECT r = ScaledRect(designed.rect, dpi);
        // The brand, the credits and the link are as large as their text.
        if (designed.id == kBrandLabel || designed.id == kCreditsLabel ||
            designed.id == kWebSiteLink) {
            std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(
                GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
            WindowDc screen(control);
            // A device context does not start with the control's font, so without this selection
            // the text would be measured in the wrong one.
            Selection selected(screen.get(), font);
            RECT measured{0, 0, 0, 0};
            // DT_CALCRECT draws nothing and grows the rectangle to fit. As it starts at 0,0, right
            // and bottom become the text's width and height, and line breaks in the text count
            // towards the height.
            DrawTextW(screen.get(), text.c_str(), static_cast<int>(text.size()), &measured,
                      DT_CALCRECT | DT_NOPREFIX);
            const bool overstruck = designed.id == kBrandLabel    ? overstrikeBrand_
                                    : designed.id == kWebSiteLink ? overstrikeLink_
                                                                  : false;
            if (overstruck) ++measured.right;
            // The link's focus mark needs a pixel round the text.
            const int pad = designed.id == kWebSiteLink ? 2 : 0;
            // The link grows by the pad on each side and is then moved back by it, so its text
            // stays at the designed spot. With text of 100 by 16 designed at 20,50, the control
            // becomes 104 by 20 at 18,48, and the 2-pixel inset in drawItem() puts the text at
            // 20,50 again.
            r.right = r.left + measured.right + 2 * pad;
            r.bottom = r.top + measured.bottom + 2 * pad;
            if (pad) OffsetRect(&r, -pad, -pad);
        }
        SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // By now the controls hold the new handles, so replacing the members releases no font still in
    // use.
    brandFont_ = std::move(brandFont);
    textFont_ = std::move(textFont);
    linkFont_ = std::move(linkFont);
    closeFont_ = std::move(closeFont);
    const auto picture = [dpi](const AlphaPixels& pixels, const DesignedRect& rect) {
        return DrawablePicture(Resized(pixels, Scaled(rect.width, dpi), Scaled(rect.height, dpi)));
    };
    logoDrawn_ = picture(logo_, kAboutForm.control(kLogoImage).rect);
    facebookDrawn_ = picture(facebook_, kAboutForm.control(kFacebookImage).rect);
    twitterDrawn_ = picture(twitter_, kAboutForm.control(kTwitterImage).rect);
    donateDrawn_ = picture(donate_, kAboutForm.control(kDonateImage).rect);
    InvalidateRect(window(), nullptr, TRUE);
}

void AboutDialog::followColours() {
    // A dialog's own colours: the face, and on it the window text; the fields are read-only
    // text on the window colour. Each text takes what reads where the system's does not.
    faceColour_ = SystemColour(COLOR_BTNFACE);
    textColour_ =
        ReadableOn(faceColour_, {SystemColour(COLOR_WINDOWTEXT), SystemColour(COLOR_BTNTEXT),
                                 Rgb{0, 0, 0}, Rgb{255, 255, 255}});
    // Needs textColour_ already worked out, as it is the last candidate here.
    linkColour_ =
        ReadableOn(faceColour_, {kDesignedLink, SystemColour(COLOR_HOTLIGHT), textColour_});
    fieldColour_ = SystemColour(COLOR_WINDOW);
    fieldText_ = ReadableOn(fieldColour_,
                            {SystemColour(COLOR_WINDOWTEXT), Rgb{0, 0, 0}, Rgb{255, 255, 255}});
    // A new brush replaces the one that controls were given earlier, so a colour change has to be
    // followed by a repaint of the children too.
    face_.reset(CreateSolidBrush(ColorRef(faceColour_)));
    field_.reset(CreateSolidBrush(ColorRef(fieldColour_)));
}

// Fills the face first, because the pictures may be partly transparent and a focus mark from an
// earlier drawing must go. The logo and the brand return early, as they take no focus; the link
// and the other pictures break out of the switch to reach the focus mark.
void AboutDialog::drawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    FillRect(dc, &r, face_.get());
    // ODS_NOFOCUSRECT is set while Windows hides keyboard cues, for example when the user has only
    // used the mouse.
    const bool focused = (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT);
    switch (item.CtlID) {
        case kLogoImage:
            logoDrawn_.draw(dc, r.left, r.top);
            return;
        case kBrandLabel: {
            Selection selected(dc, brandFont_.get());
            SetTextColor(dc, ColorRef(textColour_));
            DrawBoldText(dc, WindowText(item.hwndItem), r, DT_LEFT | DT_TOP | DT_NOPREFIX,
                         overstrikeBrand_);
            return;
        }
        case kFacebookImage:
            facebookDrawn_.draw(dc, r.left, r.top);
            break;
        case kTwitterImage:
            twitterDrawn_.draw(dc, r.left, r.top);
            break;
        case kDonateImage:
            donateDrawn_.draw(dc, r.left, r.top);
            break;
        case kWebSiteLink: {
            Selection selected(dc, linkFont_.get());
            SetTextColor(dc, ColorRef(linkColour_));
            RECT inner = r;
            InflateRect(&inner, -2, -2);
            DrawBoldText(dc, WindowText(item.hwndItem), inner,
                         DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX, overstrikeLink_);
            break;
        }
        default:
            return;
    }
    if (focused) {
        SetTextColor(dc, ColorRef(textColour_));
        SetBkColor(dc, ColorRef(faceColour_));
        // DrawFocusRect() works by XOR, so drawing it twice on the same pixels would erase it; the
        // fill at the top makes each drawing start afresh.
        DrawFocusRect(dc, &r);
    }
}

// Gets only the control id, not the notification code. The edit fields also send WM_COMMAND, for
// instance on a focus change, and those end in the default case.
void AboutDialog::onCommand(int id) {
    switch (id) {
        case kCloseButton:
        // IDCANCEL is what dialog keyboard handling sends for Esc, so Esc closes like the button.
        case IDCANCEL:
            close();
            break;
        case kWebSiteLink: {
            // What the link shows at the moment of the click, unchanged.
            HWND link = GetDlgItem(window(), kWebSiteLink);
            std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(link)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(
                GetWindowTextW(link, text.data(), static_cast<int>(text.size()))));
            open_(WideToUtf8(text));
            break;
        }
        case kFacebookImage:
            open_(about::kFacebookAddress);
            break;
        case kTwitterImage:
            open_(about::kTwitterAddress);
            break;
        case kDonateImage:
            open_(about::kDonationAddress);
            break;
        default:
            break;
    }
}

void AboutDialog::close() {
    if (closed_) return;
    closed_ = true;
    // The owner takes its input back before the dialog goes, so that it is what activates.
    EnableWindow(owner_, TRUE);
    // Hidden and not destroyed, because this runs inside the window's own message handling; run()
    // destroys the window once its loop has ended.
    ShowWindow(window(), SW_HIDE);
}

// Enter presses the focused button itself, where dialog handling would look for a default button.
// Returning true marks the key as used; Enter in an address field is left to the usual handling.
bool AboutDialog::translateKeys(const MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        HWND focused = GetFocus();
        if (IsButton(focused) && GetParent(focused) == window()) {
            // Bit 30 of lParam says the key was already down. A first Enter arrives as 0x001C0001
            // and clicks; its auto-repeats arrive as 0x401C0001 and are swallowed, so holding the
            // key does not open a page again and again.
            if (!(message.lParam & (1L << 30))) SendMessageW(focused, BM_CLICK, 0, 0);
            return true;
        }
    }
    return false;
}

LRESULT AboutDialog::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            onCreate();
            return 0;
        // Claims the background as erased, so that it is filled once, in WM_PAINT, without
        // flicker.
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window(), &ps);
            FillRect(dc, &ps.rcPaint, face_.get());
            EndPaint(window(), &ps);
            return 0;
        }
        // Here the caller supplies the device context in wParam and there is no update region, so
        // the whole client area is filled.
        case WM_PRINTCLIENT: {
            RECT client{};
            GetClientRect(window(), &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, face_.get());
            return 0;
        }
        // A read-only edit asks for its colours with WM_CTLCOLORSTATIC, like a label, so the
        // fields have to be told apart by id and not by message.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
            if (id == kContactField || id == kSupportField) {
                SetTextColor(dc, ColorRef(fieldText_));
                SetBkColor(dc, ColorRef(fieldColour_));
                return reinterpret_cast<LRESULT>(field_.get());
            }
            SetTextColor(dc, ColorRef(textColour_));
            SetBkColor(dc, ColorRef(faceColour_));
            return reinterpret_cast<LRESULT>(face_.get());
        }
        case WM_CTLCOLORBTN:
            SetBkColor(reinterpret_cast<HDC>(wParam), ColorRef(faceColour_));
            return reinterpret_cast<LRESULT>(face_.get());
        case WM_DRAWITEM:
            drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_COMMAND:
            onCommand(LOWORD(wParam));
            return 0;
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED:
            followColours();
            // RDW_ALLCHILDREN is needed because the window clips its children: repainting the
            // window alone would leave the controls in the old colours.
            RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            return 0;
        case WM_SETTINGCHANGE:
            layout(dpi_);
            return 0;
        case WM_DPICHANGED:
            // The high word is the new DPI, for example 144 at 150 % scaling. layout() comes first
            // because it stores the value in dpi_, which the next call passes on along with the
            // rectangle Windows suggests.
            layout(HIWORD(wParam));
            FollowDpiChange(window(), *reinterpret_cast<const RECT*>(lParam),
                            kAboutForm.clientWidth, kAboutForm.clientHeight, dpi_);
            return 0;
        case WM_CLOSE:
            // Does not fall through to the default handling, which would destroy the window while
            // run() still uses it.
            close();
            return 0;
        default:
            break;
    }
    return byDefault(message, wParam, lParam);
}

void AboutDialog::run() {
    Register(instance_, kClassName, nullptr);
    // Raises where the window cannot be made; the caller's guard shows why.
    createWindow(instance_, kClassName, Wide(kAboutForm.title).c_str(), kStyle, kExStyle, owner_);
    // Disabling the owner is what makes the dialog modal. It comes after the creation, so a
    // failure there leaves the owner usable.
    EnableWindow(owner_, FALSE);
    ShowWindow(window(), SW_SHOW);
    // The dialog opens on the first address, with nothing selected.
    HWND first = GetDlgItem(window(), kContactField);
    SetFocus(first);
    SendMessageW(first, EM_SETSEL, 0, 0);
    MSG message;
    while (!closed_) {
        // With no window given, this takes the messages of the whole thread, so the disabled owner
        // still repaints while the dialog is open.
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // Zero means WM_QUIT and -1 an error. Both leave the loop, but only the quit is posted
        // again, with its exit code.
        if (got <= 0) {
            // The program is ending: the main loop gets its quit message back.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Repeats what close() did on the normal path, and is needed when the loop ended by a quit or
    // an error without close(). It comes before the destruction so that the owner can become
    // active.
    EnableWindow(owner_, TRUE);
    DestroyWindow(window());
}

}  // namespace

void ShowAboutDialog(HINSTANCE instance, HWND owner, const Opener& open) {
    AboutDialog dialog(instance, owner, open);
    dialog.run();
    // The dialog's window goes with it.
}

}  // namespace quillon::win32
