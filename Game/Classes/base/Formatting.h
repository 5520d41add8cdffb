#pragma once

#include "base/SSString.h"

#include <concepts>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

/// Connects the formatters to the text table. Until then a text id stands for its own text.
void setFormattingTextSource(std::function<SSString(const std::string& textId)> source);

/// The display region: when set, numbers are written in full and durations take their units from the text table.
extern bool g_bInChina;
void setToolInChina(bool on);

namespace formatting {

std::string shorten(bool negative, uint64_t magnitude, int decimals);
std::string groupThousands(bool negative, uint64_t magnitude);

template <std::integral Number>
uint64_t magnitudeOf(Number number)
{
    return number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
}

} // namespace formatting

/// "999", "1.9K", "1.2M": truncated, never rounded.
template <std::integral Number>
std::string FormateNumber(Number number)
{
    return formatting::shorten(number < 0, formatting::magnitudeOf(number), 1);
}

/// The same with two decimals.
template <std::integral Number>
std::string FormateNumberEx(Number number)
{
    return formatting::shorten(number < 0, formatting::magnitudeOf(number), 2);
}

/// "-1,234,567"
template <std::integral Number>
std::string FormatThousandsSeparator(Number number)
{
    return formatting::groupThousands(number < 0, formatting::magnitudeOf(number));
}

/// "2025-01-15 12:00:00" in the device's time zone.
std::string FormateDate(int64_t unixTime);
/// The same in UTC.
std::string FormateGmDate(int64_t unixTime);
/// "2025-01-15 12:00"
std::string FormateDateMin(int64_t unixTime);
/// "12:00"
std::string FormateDateHour(int64_t unixTime);
/// How long ago that was by the server's clock, in words; from a day on, the month and day.
std::string FormateDateFromNow(int64_t unixTime);
/// The Unix time of a UTC date in the years 1970 to 2097, otherwise -1.
int64_t SS_mkgmtime(const std::tm* when);

/// The unit that a duration is rounded up to.
enum class E_FormateTimeType { Days = 0, Hours = 1, Minutes = 2, Seconds = 3 };

/// "1d 01h 01m 01s"; empty for 0.
SSString FormatTime(uint32_t seconds, E_FormateTimeType smallestUnit);
/// The same into a buffer that must hold it.
void FormateTime(uint32_t seconds, char* out, E_FormateTimeType smallestUnit);
/// "01:02:05", or "1D 01:02:05".
std::string FormateDateTime(uint32_t seconds);
/// "1d1h01m01s", cut to `maxUnits` unless that is 0.
std::string FormateTimeTrim(uint32_t seconds, uint8_t maxUnits);
/// "1D 01:02:05", cut to `fields`, of which the days are one when shown.
SSString FormatTimeString(int seconds, unsigned fields);
/// "02:05" or "01:02:05"; a whole number of one unit has that unit's text: "45s", "1h".
SSString FormatUnityTime(uint32_t seconds);

/// Shortens a name whose width reaches `maxWidth`, where a character beyond ASCII counts twice: it loses the rest
/// and `cut` more characters, and ends in "...".
SSString mathValueOmit(const char* text, int maxWidth, int cut);
