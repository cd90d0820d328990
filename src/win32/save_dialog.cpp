// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/save_dialog.h"

#include <shobjidl.h>

#include "platform/windows/windows_text.h"
#include "report/report_export.h"
#include "win32/com_ptr.h"
#include "win32/system_error.h"

namespace quillon::win32 {

namespace {

// Puts the working folder back should the dialog have moved it.
class KeepWorkingFolder {
public:
    KeepWorkingFolder() {
        // The first call returns the size with the terminator and the second the length without
        // it: for C:\Work, 8 and then 7, so the last resize trims the null. A failure leaves the
        // string empty and the destructor then changes nothing.
        const DWORD length = GetCurrentDirectoryW(0, nullptr);
        before_.resize(length);
        before_.resize(GetCurrentDirectoryW(length, before_.data()));
    }
    ~KeepWorkingFolder() {
        if (!before_.empty()) SetCurrentDirectoryW(before_.c_str());
    }
    KeepWorkingFolder(const KeepWorkingFolder&) = delete;
    KeepWorkingFolder& operator=(const KeepWorkingFolder&) = delete;

private:
    std::wstring before_;
};

// Owns a string the shell allocates with the COM task allocator. put() does not free an earlier
// string, so use it once per object; freeing null is harmless.
class TaskText {
public:
    ~TaskText() { CoTaskMemFree(text_); }
    PWSTR* put() { return &text_; }
    PWSTR get() const { return text_; }

private:
    PWSTR text_ = nullptr;
};

// Only the user's own Cancel is no error: a dialog the shell cannot make or show, or whose
// choice it cannot name, is a failure the user must see, in the window's error box.
void Check(HRESULT result) {
    if (FAILED(result))
        ThrowSystemError("Unable to show the save dialog", static_cast<DWORD>(result));
}

std::optional<std::string> Choose(HWND owner, const ReportDialogSettings& settings) {
    ComPtr<IFileSaveDialog> dialog;
    // COM must already be initialised on this thread; otherwise this fails and the caller gets no
    // path.
    Check(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                           dialog.putVoid()));
    const std::wstring title = Utf8ToWide(settings.title);
    const std::wstring filterName = Utf8ToWide(settings.filterName);
    const std::wstring extension = Utf8ToWide(settings.defaultSuffix);
    const std::wstring pattern = Utf8ToWide(settings.filterPattern);
    // Holds bare pointers into filterName and pattern, so those strings must outlive the calls
    // that use it.
    const COMDLG_FILTERSPEC types[] = {{filterName.c_str(), pattern.c_str()}};
    Check(dialog->SetTitle(title.c_str()));
    Check(dialog->SetFileTypes(1, types));
    // File types are counted from 1.
    Check(dialog->SetFileTypeIndex(1));
    Check(dialog->SetDefaultExtension(extension.c_str()));
    Check(dialog->SetFileName(Utf8ToWide(settings.fileName).c_str()));
    FILEOPENDIALOGOPTIONS options = 0;
    Check(dialog->GetOptions(&options));
    // Adds to the dialog's default options. FOS_FORCEFILESYSTEM limits the choice to items with a
    // file system path, which SIGDN_FILESYSPATH needs below.
    options |= FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR | FOS_PATHMUSTEXIST;
    // A save dialog has the overwrite prompt on by default, so it must be cleared explicitly.
    options &= ~static_cast<FILEOPENDIALOGOPTIONS>(FOS_OVERWRITEPROMPT | FOS_FILEMUSTEXIST);
    Check(dialog->SetOptions(options));
    if (!settings.folder.empty()) {
        ComPtr<IShellItem> start;
        // A folder the shell cannot name leaves the dialog where it would open anyway.
        if (SUCCEEDED(SHCreateItemFromParsingName(Utf8ToWide(settings.folder).c_str(), nullptr,
                                                  IID_IShellItem, start.putVoid())))
            dialog->SetFolder(start.get());
    }
    const HRESULT shown = dialog->Show(owner);
    // Cancelling comes back as a failure code, so it is tested before Check.
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::nullopt;
    Check(shown);
    ComPtr<IShellItem> chosen;
    Check(dialog->GetResult(chosen.put()));
    TaskText path;
    Check(chosen->GetDisplayName(SIGDN_FILESYSPATH, path.put()));
    if (!path.get() || !*path.get()) return std::nullopt;
    return WideToUtf8(path.get());
}

}  // namespace

std::optional<std::string> ChooseReportPath(HWND owner, const ReportDialogSettings& settings) {
    const KeepWorkingFolder keep;
    return Choose(owner, settings);
}

}  // namespace quillon::win32
