// What the result box shows after "Obtener Fechas": six lines, every one followed by CR LF,
// and the one pattern in which the install moment is written,
// "dd mmmm yyyy  hh:mm:ss am/pm", with the regional month names and time separator.
#pragma once

#include <array>
#include <string>

#include "datetime.h"
#include "local_time.h"

namespace quillon {

inline constexpr const char* kInstallLabel = "Instalaci\xC3\xB3n de Windows : ";
inline constexpr const char* kElapsedLabel = "Tiempo transcurrido    : ";
inline constexpr const char* kLineBreak = "\r\n";

// The parts of the user's regional settings that the pattern uses, as UTF-8.
struct RegionalSettings {
    std::array<std::string, 12> longMonthNames;
    char timeSeparator = ':';

    // "January" to "December" and ":", for whatever the system cannot supply.
    static RegionalSettings Fallback();
};

// The one ASCII character that stands between hour, minute and second, from the system's
// time-separator setting (UTF-8): its first character that is not a space, for a setting of
// one to three characters; typographic spaces, middle dot, em dash and apostrophe-like marks
// map to their ASCII look-alikes; anything else gives ":".
char TimeSeparatorFromSetting(const std::string& setting);

// The time-separator setting as a time format states it: the text after its hour field up to
// the next field ("HH:mm:ss" gives ":", "H.mm.ss" gives "."); quoted text counts literally.
std::string TimeSeparatorSettingFromTimeFormat(const std::string& format);

// A local moment in the program's display pattern, rounded to the millisecond first.
std::string InstallDateText(TDateTime local, const RegionalSettings& regional);

// The result box's content: an ordered list of lines, held as one string in which every
// line is followed by CR LF.
class TextLines {
public:
    void Clear() { text_.clear(); }
    void Add(const std::string& line) {
        text_ += line;
        text_ += kLineBreak;
    }
    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }

private:
    std::string text_;
};

// Replaces the lines with the six result lines for an install moment in UTC. Everything is
// worked out before the lines are touched, so an error leaves them as they were.
void FillResultText(TextLines& lines, TDateTime installUtc, const UtcOffsetSource& offsets,
                    const LocalClock& clock, const RegionalSettings& regional);

}  // namespace quillon
