/*
 * Checks that loggable() escapes control bytes and cuts long text, and that log() hands a sink
 * single, bounded lines.
 */
#include "Engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, ControlBytesCannotStartALineAndOutsideTextIsCut)
{
    EXPECT_EQ(engine::loggable("host\r\nip:forged\x7F\x01"), "host\\x0D\\x0Aip:forged\\x7F\\x01");
    EXPECT_EQ(engine::loggable("plain text, \"quoted\""), "plain text, \"quoted\"");
    EXPECT_EQ(engine::loggable(std::string(60'000, 'h')), std::string(engine::kLoggedTextBytes, 'h') + "...");
    // Two letters plus the four bytes of \x0A make 6, over the limit of 5, so the whole escape is
    // dropped.
    EXPECT_EQ(engine::loggable("ab\ncd", 5), "ab...") << "an escape is never cut in half";

    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    engine::log("name %s", "a\nb");
    engine::log("%s", std::string(5'000, 'x').c_str());
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "name a\\x0Ab");
    EXPECT_LE(lines[1].size(), 1'026U);
}

} // namespace
