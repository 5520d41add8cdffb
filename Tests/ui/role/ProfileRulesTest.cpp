/*
 * Checks the rules behind the ranking, rename and statistics screens as plain function calls,
 * without opening a window. A ranking entry is turned into texts for fixed lines plus a kind of
 * picture, a typed name is cleaned and measured, and stored numbers are formatted for display.
 * Limits are tried on both sides, and unknown values must land on a defined fallback.
 */
#include "UI/role/RankRules.h"
#include "UI/role/RenameRules.h"
#include "UI/role/RoleAttrRows.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileRules, ADonationRowNamesTheLevelOfItsLeagueRank)
{
    // The rank comes as text holding a power of two, and the level is its exponent from "1" to
    // "32": "8" gives 3. "64" does not continue the series and gives 4, while text without a
    // number gives 0.
    const std::pair<const char*, uint8_t> cases[] = {{"0", 0},  {"1", 0},  {"2", 1},  {"4", 2}, {"8", 3},
                                                     {"16", 4}, {"32", 5}, {"64", 4}, {"", 0},  {"x", 0}};
    for (const auto& [rank, level] : cases) {
        const RankInfo entry{1, 0, 1, "Brenna", rank, 10};
        // In this ranking the entry's second text carries the rank, and the callback words the
        // level found from it. Passing it in keeps the rule free of the language tables.
        const RankRowTexts texts = rankRowTexts(static_cast<int>(RankType::LeagueDonation), entry,
                                                [](uint8_t shown) { return "level " + std::to_string(shown); });
        EXPECT_EQ(texts.nameText, "Brenna");
        EXPECT_EQ(texts.allianceText, "level " + std::to_string(level)) << "rank " << rank;
    }
}

TEST(ProfileRules, EachKindOfRowPutsItsTextsOnItsOwnLines)
{
    // The two texts differ so that a swap shows. Rankings of leagues put "second" on the name line
    // and "first" on the alliance line; the others keep them the other way round.
    const RankInfo entry{1, 0, 1, "first", "second", 10};
    struct Case {
        RankType type;
        RankRowTexts texts;
        RankPicture picture;
    };
    // The last row casts a number to the type to reach the fallback: texts placed as for a player,
    // but with a flag as picture.
    const Case cases[] = {
        {RankType::Power, {"", "first", "", "second"}, RankPicture::Portrait},
        {RankType::LeaguePower, {"", "second", "", "first"}, RankPicture::Flag},
        {RankType::LeagueKill, {"", "second", "", "first"}, RankPicture::Flag},
        {RankType::WorldLeaguePower, {"rank_list_name_3", "second", "", "first"}, RankPicture::Flag},
        {RankType::WorldHero, {"", "first", "rank_list_name_4", "second"}, RankPicture::Hero},
        {RankType::WorldPower, {"", "first", "rank_list_name_4", "second"}, RankPicture::Portrait},
        {RankType::Hero, {"", "first", "", "second"}, RankPicture::Hero},
        {static_cast<RankType>(40), {"", "first", "", "second"}, RankPicture::Flag},
    };
    for (const Case& test : cases) {
        const int type = static_cast<int>(test.type);
        // No formatter is given, so none of these kinds may call one. The donation ranking needs
        // it and has its own test.
        const RankRowTexts texts = rankRowTexts(type, entry, nullptr);
        EXPECT_EQ(texts.nameId, test.texts.nameId) << type;
        EXPECT_EQ(texts.nameText, test.texts.nameText) << type;
        EXPECT_EQ(texts.allianceId, test.texts.allianceId) << type;
        EXPECT_EQ(texts.allianceText, test.texts.allianceText) << type;
        EXPECT_EQ(rankPictureOf(type), test.picture) << type;
    }
    EXPECT_TRUE(isLeagueRanking(static_cast<int>(RankType::WorldLeaguePower)));
    EXPECT_FALSE(isLeagueRanking(static_cast<int>(RankType::LeagueDonation)));
}

TEST(ProfileRules, DonationsAreOrderedOnTheClientAndTheOwnPlaceFollows)
{
    // Amounts 5, 90 and 40 must end as 90, 40, 5. The entry with id 1 then stands third, so 3 is
    // returned instead of the place 1 passed in; places count from one.
    std::vector<RankInfo> entries = {{1, 0, 1, "a", "", 5}, {2, 0, 1, "b", "", 90}, {3, 0, 1, "c", "", 40}};
    EXPECT_EQ(sortDonations(entries, 1, 1), 3);
    EXPECT_EQ(entries[0].id, 2U);
    EXPECT_EQ(entries[1].id, 3U);
    EXPECT_EQ(sortDonations(entries, 99, 7), 7) << "not among them: the server's place stays";
}

TEST(ProfileRules, NamesAreMeasuredInBytes)
{
    // This character takes three bytes in UTF-8, so two of them use 6 of the 16 bytes and leave
    // 10.
    const std::string threeBytes = "城";
    EXPECT_EQ(remainingNameBytes(threeBytes + threeBytes, 16), 10);
    EXPECT_EQ(remainingNameBytes(std::string(20, 'a'), 16), 0) << "never negative";
    // Both limits belong to the allowed range: 16 and 3 bytes fit, 17 and 2 do not.
    EXPECT_EQ(checkNameLength(std::string(16, 'a'), 3, 16), NameLength::Fits);
    EXPECT_EQ(checkNameLength(std::string(17, 'a'), 3, 16), NameLength::TooLong);
    EXPECT_EQ(checkNameLength("abc", 3, 16), NameLength::Fits);
    EXPECT_EQ(checkNameLength("ab", 3, 16), NameLength::TooShort);
    EXPECT_EQ(checkNameLength("", 3, 16), NameLength::TooShort);
    // One character is enough for the minimum of 3, because its three bytes are counted.
    EXPECT_EQ(checkNameLength(threeBytes, 3, 16), NameLength::Fits);
    // Ten characters, but 6 + 4 * 3 = 18 bytes, which is over the limit of 16.
    EXPECT_EQ(checkNameLength(std::string(6, 'a') + threeBytes + threeBytes + threeBytes + threeBytes, 3, 16),
              NameLength::TooLong);
    // Line breaks are taken out wherever they stand, and the text around them is joined.
    EXPECT_EQ(cleanTypedName("Al\ndr\r\nic"), "Aldric");
}

TEST(ProfileRules, EachReplyResultHasItsTipAndAnUnknownOneNone)
{
    EXPECT_STREQ(renameResultTip(0), "setting_name_msg_ok");
    EXPECT_STREQ(renameResultTip(1), "setting_name_msg_illicit");
    EXPECT_STREQ(renameResultTip(2), "setting_name_msg_long");
    EXPECT_STREQ(renameResultTip(3), "setting_name_msg_repeat");
    // A result without a tip gives null and not an empty string, so a caller has to test for it
    // before using the text.
    EXPECT_EQ(renameResultTip(4), nullptr);
    EXPECT_EQ(renameResultTip(-1), nullptr);
}

TEST(ProfileRules, StatisticRowsReadTheirOwnNumbersInTheirOwnFormat)
{
    // A row's position decides which number it reads, so a row inserted into the table shifts all
    // those after it. These samples from the start, middle and end would show such a shift.
    EXPECT_EQ(kRoleAttrRows[0].number, 7);
    EXPECT_EQ(kRoleAttrRows[4].number, 11);
    EXPECT_EQ(kRoleAttrRows[4].kind, AttrRowKind::Percent);
    EXPECT_EQ(kRoleAttrRows[14].number, 45);
    EXPECT_EQ(kRoleAttrRows[15].kind, AttrRowKind::Share);
    EXPECT_EQ(kRoleAttrRows[18].kind, AttrRowKind::Count);
    EXPECT_EQ(kRoleAttrRows[37].number, 44);
    EXPECT_EQ(kRoleAttrRows[38].number, 6);
    EXPECT_EQ(kOtherAttrRows[9], 4);
    EXPECT_EQ(kOtherAttrRows[10], 17);

    // A share is stored in hundredths of a percent and its fraction is cut, not rounded: 1299 /
    // 100 gives 12. A percent value is shown as it is.
    EXPECT_EQ(attrRowText(AttrRowKind::Share, 1299), "12%");
    EXPECT_EQ(attrRowText(AttrRowKind::Percent, 15), "15%");
    EXPECT_EQ(attrRowText(AttrRowKind::Count, 1'234'567), "1,234,567");

    EXPECT_FLOAT_EQ(energyPercent(37, 100), 37.0f);
    // A maximum of zero or less counts as full, which avoids dividing by it.
    EXPECT_FLOAT_EQ(energyPercent(37, 0), 100.0f);
    EXPECT_FLOAT_EQ(energyPercent(5, -3), 100.0f);
}

} // namespace
