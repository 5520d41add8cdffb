/*
 * Checks how numbers, durations, dates and names are turned into text for display. The results
 * depend on state shared by the process: the text source, the region mode, the server's time and
 * the time zone. The fixture installs its own text source and puts the other three back
 * afterwards. Each test sets what it needs and compares pairs of actual and expected text.
 */
#include "base/Formatting.h"

#include "base/SSTimer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

using Unit = E_FormateTimeType;

struct Formatting : testing::Test {
    Formatting()
    {
        // An unknown ID comes back as its own text, which is why some expected results below are
        // IDs such as mail_list_time_now.
        setFormattingTextSource([](const std::string& id) -> SSString {
            const std::map<std::string, const char*> texts = {{"ui_time_1", "天"},
                                                              {"ui_time_2", "时"},
                                                              {"ui_time_3", "分"},
                                                              {"ui_time_4", "秒"},
                                                              {"mail_list_time_1h", "{1} h ago"}};
            return texts.contains(id) ? texts.at(id) : id.c_str();
        });
    }
    // The server's time, the time zone and the region's way of writing belong to the process: a test after this one
    // meets them as they were.
    ~Formatting() override
    {
        setToolInChina(false);
        SSTimer::initServerTime(0);
        if (m_zone)
            setenv("TZ", m_zone->c_str(), 1);
        else
            unsetenv("TZ");
        // Makes the C library take up the restored zone.
        tzset();
    }

    // Copied before a test can change the variable, since the pointer from getenv() may not
    // outlive a setenv(). Empty means that TZ was not set at all, which is restored by unsetting
    // it.
    std::optional<std::string> m_zone = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;

    /// Pairs of a result and what it should be.
    static void expectTexts(std::initializer_list<std::pair<SSString, const char*>> cases)
    {
        for (const auto& [actual, expected] : cases)
            EXPECT_EQ(actual, expected);
    }
};

TEST_F(Formatting, NumbersAreTruncatedNeverRounded)
{
    // Rounding would turn 999,999 into 1000.0K. INT64_MIN has no positive counterpart in 64 bits,
    // so its sign cannot be dropped by negating it.
    expectTexts({
        {FormateNumber(999), "999"},
        {FormateNumber(1000U), "1.0K"},
        {FormateNumber(999'999), "999.9K"},
        {FormateNumber(-1'299'999LL), "-1.2M"},
        {FormateNumberEx(1'059'999), "1.05M"},
        {FormatThousandsSeparator(100), "100"},
        {FormatThousandsSeparator(-123'456), "-123,456"},
        {FormatThousandsSeparator(INT64_MIN), "-9,223,372,036,854,775,808"},
    });
}

TEST_F(Formatting, Durations)
{
    // FormatTime rounds the smallest unit shown upwards: 90 seconds are 02m and an hour is 1d. The
    // second argument of FormatTimeString limits how many units are shown, so 90,125 seconds, or
    // one day, 1:02:05, give "1D 01:02" for 3 and "1" for 1. FormatUnityTime names a single unit
    // when nothing is left over, as in 120 seconds, and otherwise writes a clock, as in 125.
    expectTexts({
        {FormatTime(0, Unit::Seconds), ""},
        {FormatTime(3661, Unit::Seconds), "01h 01m 01s"},
        {FormatTime(3600, Unit::Seconds), "01h 00m 00s"},
        {FormatTime(90, Unit::Minutes), "02m"},
        {FormatTime(86'400, Unit::Hours), "1d 00h"},
        {FormatTime(3600, Unit::Days), "1d"},
        {FormateDateTime(59), "00:00:59"},
        {FormateDateTime(90'125), "1D 01:02:05"},
        {FormateTimeTrim(0, 0), "00s"},
        {FormateTimeTrim(3600, 2), "1h00m"},
        {FormateTimeTrim(86'461, 0), "1d00h01m01s"},
        {FormatTimeString(3725, 2), "01:02"},
        {FormatTimeString(90'125, 3), "1D 01:02"},
        {FormatTimeString(90'125, 1), "1"},
        {FormatTimeString(90'125, 0), ""},
        {FormatUnityTime(0), "0s"},
        {FormatUnityTime(45), "45秒"},
        {FormatUnityTime(120), "2分"},
        {FormatUnityTime(125), "02:05"},
        {FormatUnityTime(3600), "1时"},
        {FormatUnityTime(3605), "01:00:05"},
        {FormatUnityTime(3660), "01:01:00"},
        {FormatUnityTime(86'400), "1天"},
        {FormatUnityTime(90'125), "1天 01:02:05"},
    });
}

TEST_F(Formatting, TheRegionModeWritesNumbersInFullAndUnitsInWords)
{
    setToolInChina(true);
    expectTexts({
        {FormateNumber(1'234'567), "1234567"},
        {FormatTime(90'060, Unit::Minutes), "1天 01时 01分"},
        {FormateDateTime(86'400), "1天 00:00:00"},
        {FormatTimeString(90'125, 2), "1天01"},
    });
}

TEST_F(Formatting, DatesAndAges)
{
    setenv("TZ", "UTC-8", 1);
    tzset();
    constexpr int64_t kNow = 951'868'800;
    SSTimer::initServerTime(kNow);
    // kNow is midnight UTC, so the local form shows 08:00. Ages move in steps: 3,599 seconds still
    // read as 30 minutes, 86,399 as 23 hours, and from a full day on the local date is shown.
    expectTexts({
        {FormateGmDate(kNow), "2000-03-01 00:00:00"},
        {FormateDateMin(kNow), "2000-03-01 08:00"},
        {FormateDateFromNow(kNow + 500), "mail_list_time_now"},
        {FormateDateFromNow(kNow - 60), "mail_list_time_1m"},
        {FormateDateFromNow(kNow - 3599), "mail_list_time_30m"},
        {FormateDateFromNow(kNow - 86'399), "23 h ago"},
        {FormateDateFromNow(kNow - 86'400), "02-29"},
        // Times from outside as far off as 64 bits reach: the oldest has no date to show, the latest is now.
        {FormateDateFromNow(INT64_MIN), ""},
        {FormateDateFromNow(INT64_MAX), "mail_list_time_now"},
    });

    std::tm date{};
    // Years count from 1900 and months from 0, so this is 1 March 2000. Year 69 lies before 1970
    // and gives -1.
    date.tm_year = 100;
    date.tm_mon = 2;
    date.tm_mday = 1;
    EXPECT_EQ(SS_mkgmtime(&date), kNow);
    date.tm_year = 69;
    EXPECT_EQ(SS_mkgmtime(&date), -1);
}

TEST_F(Formatting, NamesAreShortenedByWidth)
{
    // A Chinese character counts as two columns. Where a name is cut, the part kept is two columns
    // less than the limit: 6 leaves 4, which is two such characters, and 2 leaves nothing but the
    // dots. The last text holds half of a surrogate pair, which is not valid UTF-8, and is
    // replaced as a whole.
    expectTexts({
        {mathValueOmit("abcdef", 4, 1), "ab..."},
        {mathValueOmit("abc", 4, 1), "abc"},
        {mathValueOmit("王国之城", 6, 0), "王国..."},
        {mathValueOmit("abc", 2, 5), "..."},
        {mathValueOmit("a\xED\xA0\x80", 4, 0), "???"},
    });
}

} // namespace
