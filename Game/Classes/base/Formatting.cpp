/*
 * Turns numbers, dates and durations into display text. The duration functions share split(),
 * which breaks seconds into four fields indexed by Unit, and clockForm(), which joins such fields
 * with colons. Unit names come from the text source, or as fixed letters while g_bInChina is off.
 * The text source must therefore be set before setToolInChina(true), which stores the unit texts
 * it reads at that moment.
 */
#include "base/Formatting.h"

#include "base/SSTimer.h"
#include "base/Saturate.h"

#include <algorithm>
#include <array>
#include <cstring>

// When on, durations use the stored unit texts and shorten() writes numbers in full.
bool g_bInChina = false;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// The values index kUnitSeconds, the result of split(), regionUnitTexts and the letters "dhms",
// and loops run from large to small, so the order must stay the same in all of them.
enum Unit { Day, Hour, Minute, Second, UnitCount };
constexpr std::array<int, UnitCount> kUnitSeconds = {kDay, kHour, kMinute, 1};

std::function<SSString(const std::string&)> textSource;
std::array<std::string, UnitCount> regionUnitTexts;

SSString textOf(const std::string& textId)
{
    // Without a source the id itself is shown.
    return textSource ? textSource(textId) : SSString(textId);
}

std::string unitText(int unit)
{
    // The ids count from 1: Day asks for ui_time_1 and Second for ui_time_4.
    return textOf("ui_time_" + std::to_string(unit + 1)).AsStdString();
}

std::string unitLetter(int unit)
{
    return g_bInChina ? regionUnitTexts[unit] : std::string(1, "dhms"[unit]);
}

/// The days, hours, minutes and seconds of a duration; all negative for a negative one.
std::array<int64_t, UnitCount> split(int64_t seconds)
{
    return {seconds / kDay, seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute};
}

std::string twoDigits(int64_t number)
{
    return (number <= 9 ? "0" : "") + std::to_string(number);
}

/// `count` of the fields from `first` on, with colons between.
std::string clockForm(int64_t seconds, Unit first, unsigned count = UnitCount)
{
    const auto fields = split(seconds);
    std::string text;
    for (int unit = first; unit < UnitCount && count > 0; ++unit, --count)
        text += (unit == first ? "" : ":") + twoDigits(fields[unit]);
    return text;
}

std::string formatDate(int64_t unixTime, const char* format, std::tm* (*breakDown)(const time_t*, std::tm*))
{
    const auto time = static_cast<time_t>(unixTime);
    std::tm date{};
    char text[128];
    // A time that cannot be broken down gives length 0, and so an empty string.
    return {text, breakDown(&time, &date) != nullptr ? std::strftime(text, sizeof text, format, &date) : 0};
}

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

} // namespace

void setFormattingTextSource(std::function<SSString(const std::string&)> source)
{
    textSource = std::move(source);
}

void setToolInChina(bool on)
{
    g_bInChina = on;
    // The texts are copies: after a change of language they stay as they were until this is called
    // again with true.
    for (int unit = Day; on && unit < UnitCount; ++unit)
        regionUnitTexts[unit] = unitText(unit);
}

std::string formatting::shorten(bool negative, uint64_t magnitude, int decimals)
{
    constexpr uint64_t kThousand = 1000;
    constexpr uint64_t kMillion = 1'000'000;
    const std::string sign = negative ? "-" : "";
    if (g_bInChina || magnitude < kThousand)
        return sign + std::to_string(magnitude);

    const uint64_t unit = magnitude < kMillion ? kThousand : kMillion;
    // The added unit keeps the fraction's leading zeros.
    const std::string fraction = std::to_string(unit + magnitude % unit).substr(1, decimals);
    // The fraction is cut, not rounded: 1,059 with 2 decimals takes "05" from "1059" and gives
    // 1.05K, and 999,999 gives 999.99K.
    return sign + std::to_string(magnitude / unit) + '.' + fraction + (unit == kThousand ? 'K' : 'M');
}

std::string formatting::groupThousands(bool negative, uint64_t magnitude)
{
    std::string text = std::to_string(magnitude);
    // The position is signed so that it can pass below 0 and end the loop. 1234567 gets commas at
    // 4 and then at 1, giving 1,234,567; three digits start at 0 and get none.
    for (auto position = std::ssize(text) - 3; position > 0; position -= 3)
        text.insert(position, 1, ',');
    return negative ? '-' + text : text;
}

std::string FormateDate(int64_t unixTime)
{
    return formatDate(unixTime, "%Y-%m-%d %H:%M:%S", localtime_r);
}

std::string FormateGmDate(int64_t unixTime)
{
    return formatDate(unixTime, "%Y-%m-%d %H:%M:%S", gmtime_r);
}

std::string FormateDateMin(int64_t unixTime)
{
    return formatDate(unixTime, "%Y-%m-%d %H:%M", localtime_r);
}

std::string FormateDateHour(int64_t unixTime)
{
    return formatDate(unixTime, "%H:%M", localtime_r);
}

std::string FormateDateFromNow(int64_t unixTime)
{
    constexpr std::pair<int, const char*> kTextsByAgeLimit[] = {
        {kMinute, "mail_list_time_now"},      {5 * kMinute, "mail_list_time_1m"}, {10 * kMinute, "mail_list_time_5m"},
        {30 * kMinute, "mail_list_time_10m"}, {kHour, "mail_list_time_30m"},
    };
    // A time from outside may lie as far off as 64 bits reach.
    const int64_t age = saturatingSubtract(int64_t{SSTimer::getServerTime()}, unixTime);
    // The limits rise, so the first one above the age decides: 400 seconds is past 5 minutes but
    // under 10 and takes the 5m text. A time in the future has a negative age and takes the first
    // text.
    for (const auto& [limit, textId] : kTextsByAgeLimit) {
        if (age < limit)
            return textOf(textId).AsStdString();
    }
    if (age < kDay)
        return textOf("mail_list_time_1h").format(age / kHour).AsStdString();
    return formatDate(unixTime, "%m-%d", gmtime_r);
}

// Reads the fields as UTC and counts whole days since 1970. For 1 March 1972 that is 730 days for
// two years, 31 for January and 29 for the leap February: 790 days, or 68,256,000 seconds. A null
// pointer or a year outside 1970 to 2097 gives -1.
int64_t SS_mkgmtime(const std::tm* when)
{
    constexpr int kFirstYear = 1970;
    constexpr int kLastYear = 2097;
    constexpr int kTmBaseYear = 1900;
    constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (when == nullptr || when->tm_year < kFirstYear - kTmBaseYear || when->tm_year > kLastYear - kTmBaseYear)
        return -1;

    // Only the low 16 bits of a field count, read as signed. Day, hour, minute and second are not
    // checked against the calendar but simply added, so day 0 is the last day of the month before.
    const auto field = [](int value) -> int64_t { return static_cast<int16_t>(value); };
    const int year = when->tm_year + kTmBaseYear;
    int64_t days = field(when->tm_mday) - 1;
    for (int earlier = kFirstYear; earlier < year; ++earlier)
        days += isLeapYear(earlier) ? 366 : 365;
    for (int month = 0; month < std::min<int64_t>(field(when->tm_mon), std::ssize(kMonthDays)); ++month)
        days += kMonthDays[month] + (month == 1 && isLeapYear(year) ? 1 : 0);
    return days * kDay + field(when->tm_hour) * kHour + field(when->tm_min) * kMinute + field(when->tm_sec);
}

// Rounds up to the smallest unit shown, so a running countdown does not read zero early. 3601
// seconds down to minutes become 3660 and give "01h 01m"; a single second down to days gives "1d".
// Zero gives an empty text.
SSString FormatTime(uint32_t seconds, E_FormateTimeType smallestUnit)
{
    if (seconds == 0)
        return {};
    const int lastUnit = std::clamp<int>(static_cast<int>(smallestUnit), Day, Second);
    // In 64 bits, because adding almost a day to a large 32-bit count would wrap.
    const int64_t roundedUp = int64_t{seconds} + kUnitSeconds[lastUnit] - 1;
    const auto fields = split(roundedUp);

    std::string text = fields[Day] > 0 ? std::to_string(fields[Day]) + unitLetter(Day) : "";
    for (int unit = Hour; unit <= lastUnit; ++unit) {
        // Skips units larger than the whole duration, but keeps zeros below the first one shown:
        // an hour down to minutes is "01h 00m".
        if (roundedUp >= kUnitSeconds[unit])
            text += (text.empty() ? "" : " ") + twoDigits(fields[unit]) + unitLetter(unit);
    }
    return text;
}

void FormateTime(uint32_t seconds, char* out, E_FormateTimeType smallestUnit)
{
    const SSString text = FormatTime(seconds, smallestUnit);
    std::memcpy(out, text.c_str(), text.size() + 1);
}

std::string FormateDateTime(uint32_t seconds)
{
    if (seconds < kDay)
        return clockForm(seconds, Hour);
    // clockForm() starts at the hours and leaves the days out, so they are put in front: 90,061
    // seconds give "1D 01:01:01".
    return std::to_string(seconds / kDay) + (g_bInChina ? regionUnitTexts[Day] : "D") + ' ' + clockForm(seconds, Hour);
}

std::string FormateTimeTrim(uint32_t seconds, uint8_t maxUnits)
{
    const auto fields = split(seconds);
    std::string text;
    // A limit of 0 means all units.
    int unitsLeft = maxUnits != 0 ? int{maxUnits} : int{UnitCount};
    for (int unit = Day; unit < UnitCount && unitsLeft > 0; ++unit) {
        // Seconds are exempt from the skip, so a duration of 0 still gives "00s".
        if (unit != Second && int64_t{seconds} < kUnitSeconds[unit])
            continue;
        // Days and hours are padded only when zero: 86,460 seconds give "1d00h01m00s", or "1d00h"
        // with a limit of 2.
        const bool isPadded = unit >= Minute || fields[unit] == 0;
        text += (isPadded ? twoDigits(fields[unit]) : std::to_string(fields[unit])) + unitLetter(unit);
        --unitsLeft;
    }
    return text;
}

// The day count takes one of the fields: 90,061 seconds give "1D 01:01" for 3 fields and a bare
// "1" for 1. Under a day, 3 fields are hours, minutes and seconds.
SSString FormatTimeString(int seconds, unsigned fields)
{
    const int days = seconds / kDay;
    if (days == 0 || fields == 0)
        return clockForm(seconds, Hour, fields);
    if (fields == 1)
        return SSString::of(days);
    return std::to_string(days) + (g_bInChina ? regionUnitTexts[Day] : "D ") + clockForm(seconds, Hour, fields - 1);
}

SSString FormatUnityTime(uint32_t seconds)
{
    if (seconds == 0)
        return "0s";
    const auto [days, hours, minutes, rest] = split(seconds);
    const std::string dayText = days > 0 ? std::to_string(days) + unitText(Day) : "";

    // Whole hours are written with a unit instead of a clock; with no hours either, the duration
    // is whole days and the day text is enough.
    if (minutes == 0 && rest == 0)
        return hours > 0 ? dayText + std::to_string(hours) + unitText(Hour) : dayText;
    if (seconds >= kHour)
        return dayText + (days > 0 && hours > 0 ? " " : "") + clockForm(seconds, Hour);
    if (minutes > 0 && rest > 0)
        return clockForm(seconds, Minute);
    // Here just one of the two is above zero: 300 seconds show as 5 with the minute's unit text,
    // while 330 have already left as "05:30".
    return minutes > 0 ? std::to_string(minutes) + unitText(Minute) : std::to_string(rest) + unitText(Second);
}

SSString mathValueOmit(const char* text, int maxWidth, int cut)
{
    constexpr char16_t kSurrogateMask = 0xF800;
    constexpr char16_t kSurrogates = 0xD800;
    SSString whole(text);
    int width = 0;
    for (unsigned index = 0; index < whole.length(); ++index) {
        const char16_t character = whole[index];
        // The mask matches 0xD800 to 0xDFFF, the halves of a surrogate pair. Meeting one before
        // the cut replaces the whole text with maxWidth - 1 question marks.
        if ((character & kSurrogateMask) == kSurrogates)
            return SSString("?") * std::max(maxWidth - 1, 0);
        // A character that takes one byte counts as one column, a longer one as two.
        width += whole.substr(index, 1).size() == 1 ? 1 : 2;
        // A text must stay narrower than maxWidth to be kept whole. With maxWidth 8 and cut 2,
        // "abcdefgh" reaches the limit at index 7, keeps 5 characters and becomes "abcde...".
        if (width >= maxWidth)
            return whole.substr(0, std::max(static_cast<int>(index) - cut, 0)) + "...";
    }
    return whole;
}
