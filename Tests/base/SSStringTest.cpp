/*
 * Checks a UTF-8 string class, its builder and the saturating conversions against exact results.
 * Positions mostly count characters while size() counts bytes, so the texts use é and €, which
 * take two and three bytes. Copies share one buffer until one of them changes; comparing c_str()
 * pointers proves the sharing, comparing text proves the separation.
 */
#include "base/SSString.h"

#include "base/SSStringBuilder.h"
#include "base/Saturate.h"
#include "base/StringSources.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <thread>

namespace {

using testing::ElementsAre;

TEST(SSString, KeepsWholeCharactersUpToANulOrABadByte)
{
    // A stray continuation byte ends the string, and the good z behind it is lost too.
    EXPECT_EQ(SSString("a\x80z"), "a");
    EXPECT_EQ(SSString(std::string("ab\0c", 4)), "ab");
    // é takes two bytes, so a limit of 2 bytes cuts it in half and the half is dropped.
    EXPECT_EQ(SSString("aé", 2), "a");
    EXPECT_EQ(SSString("a\xE2\x82"), "a");
    EXPECT_TRUE(SSString(static_cast<const char*>(nullptr)).empty());

    const SSString text(u"aé€");
    EXPECT_EQ(text.size(), 6U);
    EXPECT_EQ(text.length(), 3U);
    EXPECT_EQ(text[2], u'€');
    // The position just past the end gives 0.
    EXPECT_EQ(text.at(3), 0);
    EXPECT_EQ(std::u16string(text.c_wstr(2)), u"aé");
}

TEST(SSString, CopiesShareUntilOneChanges)
{
    const SSString original = "Abc";
    SSString copy = original;
    EXPECT_EQ(copy.c_str(), original.c_str());
    // A count past the end is cut, and a substring that covers the whole text shares its buffer.
    EXPECT_EQ(original.substr(0, 100).c_str(), original.c_str());
    copy.lower() += "d";
    EXPECT_EQ(copy, "abcd");
    EXPECT_EQ(original, "Abc");
    copy = {};
    EXPECT_TRUE(copy.empty());
}

TEST(SSString, NeverWritesIntoConstantText)
{
    // An array rather than a literal, so that a write through the shared pointer would show in the
    // last check.
    char constant[] = "Keep";
    SSString text = SSConstString(constant);
    EXPECT_EQ(text.c_str(), constant);
    EXPECT_EQ(text.upper(), "KEEP");
    EXPECT_STREQ(constant, "Keep");
}

TEST(SSString, AppendsToItselfAcrossEveryChangeOfBuffer)
{
    SSString text = "aé";
    std::string expected = "aé";
    for (int round = 0; round < 12; ++round) {
        // Source and destination are one object, so growing must not lose the bytes still to be
        // read. Twelve doublings take 2 characters to 8192 and 3 bytes to 12288.
        text += text;
        expected += expected;
        ASSERT_EQ(text, expected);
    }
    EXPECT_EQ(text.length(), 2U << 12);
}

TEST(SSString, SearchesAndEditsByCharacter)
{
    const SSString text = "aébcé";
    EXPECT_EQ(text.find("b"), 2);
    EXPECT_EQ(text.find(u'é', 2), 4);
    EXPECT_EQ(text.find(""), -1);
    // The second argument is the lowest position a match may have, so the a at 2 is found.
    // std::string::rfind would search back from 1 and give 0.
    EXPECT_EQ(SSString("aXa").rfind("a", 1), 2);
    EXPECT_EQ(SSString("aXa").rfind("a", 3), -1);

    EXPECT_EQ(text.substr(1, 2), "éb");
    EXPECT_EQ(SSString(text).insert(2, "€"), "aé€bcé");
    // The position is cut to the end of the text, and 1 and 3 are a start and an excluded end,
    // which picks "éb". In substr and erase the second number is a count.
    EXPECT_EQ(SSString(text).insert(9, text, 1, 3), "aébcééb");
    EXPECT_EQ(SSString(text).erase(1, 2), "acé");
    EXPECT_EQ(SSString(text).erase(2), "aé");
    EXPECT_EQ(text.replace("é", "ee", true), "aeebcee");
    EXPECT_EQ(text.replace("é", "", false), "abcé");
    EXPECT_EQ(SSString(" \tx y\r\n").strip(), "x y");
    EXPECT_EQ(SSString("--").strip('-'), "");
    EXPECT_EQ(1 + SSString("é") * 2 + "-" + 23, "1éé-23");
}

TEST(SSString, Compares)
{
    // Two empty strings compare as 1, so 0 cannot be relied on as the sign of equality.
    EXPECT_EQ(SSString().compare(SSString()), 1);
    EXPECT_EQ(SSString().compare("a"), -1);
    EXPECT_TRUE(SSString() < "a");
    // é begins with byte 0xC3, which is negative as a signed char; ordering must not treat it so.
    EXPECT_TRUE(SSString("z") < "é");
    EXPECT_TRUE(SSString("Photo.PNG").endsWith(".png", false));
    EXPECT_FALSE(SSString("Photo.PNG").beginsWith("photo", true));
    EXPECT_EQ(SSString("ab").getHashCode(), 97U * 19938 + 98);
}

TEST(SSString, ConvertsNumbers)
{
    // Whole numbers print without decimals, others with two. 2.999 is not whole, so it keeps them
    // even after rounding to 3.00.
    const std::pair<float, const char*> floats[] = {{-2.5f, "-2.50"}, {3, "3"},         {1.1f, "1.10"},
                                                    {1.05f, "1.05"},  {2.999f, "3.00"}, {-0.25f, "-0.25"}};
    for (const auto& [value, text] : floats)
        EXPECT_EQ(SSString::of(value), text);
    // This value has no positive counterpart in its type, so plain negation would overflow.
    EXPECT_EQ(SSString::of(LLONG_MIN), "-9223372036854775808");

    EXPECT_EQ(SSString(" -12x").toInteger(), -12);
    EXPECT_EQ(SSString("99999999999").toInteger(), INT_MAX);
    EXPECT_EQ(SSString("-99999999999").toInteger(), INT_MIN);
    // The text is 2^64 + 1 and wraps round to 1, whereas toInteger() stops at the limits.
    EXPECT_EQ(SSString::toUInteger64("18446744073709551617"), 1U);
    EXPECT_EQ(SSString::toUInteger64("-1"), 0U);
    EXPECT_EQ(SSString("1ffffffff").toLongFormRadix(16), UINT32_MAX);

    EXPECT_EQ(saturate(-2.9f), -2);
    EXPECT_EQ(saturate(2147483648.0f), INT_MAX);
    EXPECT_EQ(saturate<uint8_t>(-1.0), 0);
    EXPECT_EQ(saturate(std::nan("")), 0);
    // The bits of 2^31 read as a negative int, so the range check must respect the sign of the
    // source type.
    EXPECT_EQ(saturate<int32_t>(uint32_t{1} << 31), INT_MAX);
    EXPECT_EQ(saturate<int32_t>(uint32_t{7}), 7);
    EXPECT_EQ(saturate<uint16_t>(-1), 0);
    EXPECT_EQ(saturate<int8_t>(INT64_MIN), INT8_MIN);
    EXPECT_EQ(saturate<uint64_t>(INT_MIN), 0U);
}

TEST(SSString, SplitsIntoEveryPieceEmptyOnesIncluded)
{
    std::vector<SSString> pieces;
    // Splitting an empty SSString adds no piece, while the static form below adds one empty piece
    // for an empty text.
    SSString().splitTo(pieces, ',');
    SSString("a,,b,").splitTo(pieces, ',');
    // The limit counts cuts, not pieces: two cuts leave "z,w" whole.
    SSString("x,y,z,w").splitTo(pieces, ',', 2);
    EXPECT_THAT(pieces, ElementsAre("a", "", "b", "", "x", "y", "z,w"));

    std::vector<std::string> ofNothing;
    SSString::splitTo("", ofNothing, ',');
    EXPECT_THAT(ofNothing, ElementsAre(""));
}

TEST(SSString, FillsEachPlaceholderOnceAndInTurn)
{
    EXPECT_EQ(SSString("x{2}y{1}z{1}").format("A"), "x{2}yAz{1}");
    // Leading digits choose the argument and the rest up to the brace is ignored, so {01:n} takes
    // 7 and {2x} takes 1.50. {10} is read as ten and stays, as does the unclosed {3.
    EXPECT_EQ(SSString("{a}{ 1}{-1}{}{10}{01:n}{2x}{3").format(7, 1.5f, "c"), "{a}{ 1}{-1}{}{10}71.50{3");
    // The second argument is sought in the text that already holds the first, so a placeholder
    // brought in by an argument is filled too.
    EXPECT_EQ(SSString("{1}").format("<{2}>", std::string("inner")), "<inner>");
    EXPECT_EQ(SSString("{2} {1}").format(std::vector<SSString>{"a", "b"}), "b a");

    const StringSource upperCase = [](const SSString& name) { return name.getUpper(); };
    EXPECT_EQ(FormatStringByCustomSourceID("a{name}b{1}c{}d{", upperCase), "aNAMEb{1}c}d");
}

TEST(SSString, ThreadsShareThePoolButNoBody)
{
    const auto churn = [](const char* seed) {
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(SSString(seed) + i, seed + std::to_string(i));
    };
    // Both threads build and drop strings at the same time. The join must come before the thread
    // object goes, or the program terminates.
    std::thread other(churn, "other");
    churn("main");
    other.join();
}

TEST(SSStringBuilder, JoinsItsChunksAndLeavesEarlierResultsAlone)
{
    SSStringBuilder builder(4);
    // The builder writes 0.5 with one decimal, unlike SSString::of.
    const SSString first = builder.Append("abc").Append("é").Append(false).Append(12).Append(0.5f).AsString();
    EXPECT_EQ(builder.AsString().c_str(), first.c_str());

    const std::string bulk(20'000, 'x');
    EXPECT_EQ(builder.Append(bulk).Append("yz", 1).AsString(), "abcéfalse120.5" + bulk + "y");
    // The earlier result must survive later appends, so the builder may not go on writing into
    // text it has handed out.
    EXPECT_EQ(first, "abcéfalse120.5");
    EXPECT_EQ(SSStringBuilder(&builder).AsString(), builder.AsString());

    builder.Clear();
    EXPECT_STREQ(builder.c_str(), "");
    EXPECT_STREQ(builder.Append('q').c_str(), "q");
}

} // namespace
