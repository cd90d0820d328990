// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The running system's services for the Windows program's windows. The install moment, the
// regional settings, the login name and the shell come from platform/windows; the zone and
// clock, the folders, the file replacement and the feedback page are stand-ins here until
// their Qt-free platform versions arrive.

#include <windows.h>
// after windows.h, which they build on
#include <shlobj.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "core/error.h"
#include "platform/install_date_source.h"
#include "platform/open_default.h"
#include "platform/system_regional_settings.h"
#include "platform/user_name.h"
#include "platform/windows/windows_text.h"
#include "report/report_names.h"
#include "win32/window_services.h"

namespace quillon::win32 {

namespace interim {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
// 1601-01-01, where FILETIME counts from, as a serial day.
constexpr double kFileTimeEpoch = -109205.0;

SerialDateTime SerialOf(const SYSTEMTIME& t) {
    FILETIME file{};
    SystemTimeToFileTime(&t, &file);
    const std::int64_t ticks =
        (static_cast<std::int64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
    const std::int64_t ms = ticks / kTicksPerMillisecond;
    const std::int64_t days = ms / kMillisecondsPerDay;
    return kFileTimeEpoch + static_cast<double>(days) +
           static_cast<double>(ms - days * kMillisecondsPerDay) / kMillisecondsPerDay;
}

SYSTEMTIME SystemTimeOf(SerialDateTime t) {
    const double ms = std::round((t - kFileTimeEpoch) * static_cast<double>(kMillisecondsPerDay));
    const auto ticks = static_cast<std::int64_t>(ms) * kTicksPerMillisecond;
    FILETIME file{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME out{};
    FileTimeToSystemTime(&file, &out);
    return out;
}

class ZoneOffset : public UtcOffsetSource {
public:
    std::int32_t OffsetMinutesAt(SerialDateTime utc) const override {
        const SYSTEMTIME universal = SystemTimeOf(utc);
        SYSTEMTIME local{};
        if (!SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) return 0;
        // Minutes west of Greenwich.
        return static_cast<std::int32_t>(std::lround((utc - SerialOf(local)) * 24 * 60));
    }
};

class Clock : public LocalClock {
public:
    SerialDateTime Now() const override {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        return SerialOf(now);
    }
};

std::optional<std::string> Folder(int csidl) {
    wchar_t path[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) || !*path)
        return std::nullopt;
    return WideToUtf8(path);
}

std::string ExecutablePath() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return WideToUtf8(std::wstring(path, length));
}

// Writes the bytes to a new file beside the target and moves it over the target in one step.
void ReplaceFile(const std::string& path, const std::string& bytes) {
    const std::wstring target = Utf8ToWide(path);
    if (bytes.empty() && GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) return;
    const std::wstring temporary = target + L".quillon-new";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw Error("Unable to create file \"" + path + "\"");
    DWORD written = 0;
    const bool ok = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()),
                                                &written, nullptr) &&
                                      written == bytes.size());
    CloseHandle(file);
    if (!ok) {
        DeleteFileW(temporary.c_str());
        throw Error("Stream write error");
    }
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileW(temporary.c_str());
        throw Error("Unable to create file \"" + path + "\"");
    }
}

std::string WorkingDirectory() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, path);
    return WideToUtf8(std::wstring(path, length));
}

}  // namespace interim

WindowServices SystemWindowServices() {
    WindowServices s;
    s.installDate = MakeSystemInstallDateSource();
    s.offsets = std::make_shared<interim::ZoneOffset>();
    s.clock = std::make_shared<interim::Clock>();
    s.loadRegional = &LoadRegionalSettings;
    s.open = [](const std::string& text) { return OpenInDefaultApp(text); };
    s.exportToDesktop = [](const std::string& text) {
        interim::ReplaceFile(
            DesktopReportPath(interim::Folder(CSIDL_DESKTOPDIRECTORY), CurrentUserName(), "\\"),
            text);
    };
    s.exportBesideProgram = [](const std::string& text) {
        interim::ReplaceFile(
            BesideProgramReportPath(interim::ExecutablePath(), CurrentUserName(), "\\/:"), text);
    };
    s.exportToChosenPlace = [](const std::string& text, const ReportPathChooser& choose) {
        if (const auto path = choose(ReportFileName(CurrentUserName()), interim::WorkingDirectory()))
            interim::ReplaceFile(*path, text);
    };
    s.prepareScratchFolder = [] {};
    s.openFeedbackPage = [] { throw Error("Resource \"comentarios\" not found"); };
    s.cleanUpScratchFolder = [] {};
    return s;
}

}  // namespace quillon::win32
