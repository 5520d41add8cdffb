/*
 * Checks the text and number rules of the league screens: quest descriptions, names, the least
 * power to join, the join note, the log and the rankings. Inputs go straight into free functions,
 * and the returned texts, ids or numbers are compared. The log test goes through logLine(), which
 * wraps a payload in an entry and runs the formatter of its kind. The last test sends a ranking
 * through a stream and reads it back.
 */
#include "UI/league/LeagueRules.h"
#include "Tests/support/game/UiTest.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/league/LeagueManageUI.h"
#include "UI/league/LeagueMsgCell.h"
#include "UI/league/quest/LeagueQuestText.h"
#include "UI/role/RankShow.h"
#include "base/core/DataStream.h"
#include "config/text/TextInfo.h"

namespace {

class LeagueRules : public UiTest {};

// A kind without a formatter gets a marker text, to keep it apart from a formatter that ran and
// wrote nothing, which gives an empty string.
std::string logLine(int kind, const std::string& payload)
{
    LeagueLatestInfo entry;
    entry.type = static_cast<LeagueLatestType>(kind);
    entry.content = payload;
    TextInfo out;
    if (!getTextInfo(entry, &out, nullptr))
        return "(no formatter)";
    return out.text.AsStdString();
}

} // namespace

TEST_F(LeagueRules, AQuestThatCountsOneTakesItsTextsFormForOne)
{
    // The description is filled in plain digits, yet in the form for one: "Help league members 1 times" before.
    LeagueQuestConfigManager::Quest quest;
    quest.QuestName = "league_quest_1";
    quest.targets = {{.value = 1}, {.value = 3}, {.value = 1200}};
    // The second argument counts targets from 1, so 3 picks the value 1200, written without a
    // thousands separator.
    EXPECT_EQ(GetLeagueQuestDescription(&quest, 1), "Help league members once");
    EXPECT_EQ(GetLeagueQuestDescription(&quest, 2), "Help league members 3 times");
    EXPECT_EQ(GetLeagueQuestDescription(&quest, 3), "Help league members 1200 times");
}

TEST_F(LeagueRules, ANewLeaguesNameIsTrimmedAndWeighedInBytes)
{
    // Valid names have 4 to 24 bytes after trimming, so eight characters of three bytes each just
    // fit. Line breaks go even from the middle, and wide and no-break spaces are trimmed like
    // plain ones. The literal around "Abcd" is split because a hex escape would take its letters
    // as further digits.
    const struct {
        std::string typed;
        std::string sent;
        bool valid;
    } cases[] = {
        {"Abc", "Abc", false},
        {"Abcd", "Abcd", true},
        {std::string(24, 'a'), std::string(24, 'a'), true},
        {std::string(25, 'a'), std::string(25, 'a'), false},
        {"\xe9\xbe\x8d\xe9\xbe\x8d\xe9\xbe\x8d\xe9\xbe\x8d\xe9\xbe\x8d\xe9\xbe\x8d\xe9\xbe\x8d\xe9\xbe\x8d", "", true},
        {"  Abcd  ", "Abcd", true},
        {" ab ", "ab", false},
        {"Ab\ncd", "Abcd", true},
        {"\xe3\x80\x80"
         "Abcd"
         "\xc2\xa0",
         "Abcd", true},
        {"   ", "", false},
        {"", "", false},
    };
    for (const auto& [typed, sent, valid] : cases) {
        const std::string normalised = normaliseNewLeagueName(typed);
        // An empty expectation leaves the normalised text unchecked; validity is checked in every
        // case.
        if (!sent.empty()) {
            EXPECT_EQ(normalised, sent) << typed;
        }
        EXPECT_EQ(isValidNewLeagueName(normalised), valid) << typed;
    }
    EXPECT_FALSE(isValidNewLeagueName(std::string(27, 'a')));
}

TEST_F(LeagueRules, RenamesCountCharactersWithinABytesLimitAndShortNamesAreThreeAscii)
{
    EXPECT_TRUE(isValidLeagueRename("Abcd"));
    EXPECT_FALSE(isValidLeagueRename("Abc"));
    EXPECT_TRUE(isValidLeagueRename(std::string(20, 'a')));
    EXPECT_FALSE(isValidLeagueRename(std::string(21, 'a')));
    std::string twenty;
    for (int i = 0; i < 20; ++i)
        twenty += "\xc3\xa9";
    EXPECT_FALSE(isValidLeagueRename(twenty)) << "20 characters, but 40 bytes";
    EXPECT_EQ(withoutLineBreaks("Ab\r\ncd\n"), "Abcd");
    for (const char* good : {"ABC", "a1_", "abc"})
        EXPECT_TRUE(isValidShortName(good)) << good;
    // The third of these is three bytes long but two characters, one of them outside ASCII.
    for (const char* bad : {"AB", "ABCD", "A\xc3\xa9", ""})
        EXPECT_FALSE(isValidShortName(bad)) << bad;
}

TEST_F(LeagueRules, TheLeastBattlePowerStepsByItsBandAndATypedValueIsClamped)
{
    // A band is a starting value and its step, highest first. Going up from 100'000 takes that
    // band's 10'000, while going down takes the 1'000 of the band below and gives 99'000. The
    // second argument raises a multiplier: at 100 the step from 0 is 10 times 1'000.
    const std::vector<std::pair<int64_t, int64_t>> steps = {{100'000, 10'000}, {0, 1'000}};
    EXPECT_EQ(stepBattlePower(100'000, 0, 1, steps), 110'000);
    EXPECT_EQ(stepBattlePower(100'000, 0, -1, steps), 99'000);
    EXPECT_EQ(stepBattlePower(0, 0, -1, steps), 0);
    EXPECT_EQ(stepBattlePower(0, 100, 1, steps), 10'000) << "the multiplier stops at 10";
    EXPECT_EQ(stepBattlePower(5, 1, 0, steps), 5);

    // Commas and points are both dropped as separators, so the three zeros count. Digits too many
    // for 64 bits give the largest value.
    EXPECT_EQ(parseBattlePower("1,500.000"), 1'500'000);
    EXPECT_EQ(parseBattlePower("  42abc"), 42);
    EXPECT_EQ(parseBattlePower("abc"), 0);
    EXPECT_EQ(parseBattlePower("-5000"), 0) << "a typed value never goes below 0";
    EXPECT_EQ(parseBattlePower("99999999999999999999999"), std::numeric_limits<int64_t>::max());

    EXPECT_TRUE(meetsBattlePower(0, 0));
    EXPECT_TRUE(meetsBattlePower(500, 500));
    EXPECT_FALSE(meetsBattlePower(499, 500));
}

// The card's note on joining says what its button does while it is shown, and why there is none while it is not.
TEST(LeagueCard, TheJoinNoteSaysWhatTheButtonDoesOrWhyThereIsNone)
{
    constexpr uint64_t kOwn = 7'001;
    struct Case {
        uint8_t autoEnter, closed;
        int64_t minPower;
        bool selfInLeague;
        uint64_t leagueId;
        int64_t playerPower;
        const char* note;
    };
    // The cases show which reason wins: membership comes before a closed league, and a closed
    // league before too little power. A power equal to the least, 500, is enough.
    for (const Case& c : std::initializer_list<Case>{
             {1, 0, 0, false, 7'004, 10, "guild_card_join_open"},
             {0, 0, 0, false, 7'002, 10, "guild_card_join_apply"},
             {1, 0, 500, false, 7'005, 500, "guild_card_join_open"},
             {1, 1, 0, false, 7'003, 10, "guild_card_join_closed"},
             {0, 1, 500, false, 7'003, 10, "guild_card_join_closed"},
             {1, 0, 500, false, 7'005, 499, "guild_card_join_power"},
             {1, 0, 0, true, kOwn, 10, "guild_card_join_member"},
             {1, 1, 0, true, 7'003, 10, "guild_card_join_other"},
         }) {
        SLeagueInfo league;
        league.id = c.leagueId;
        league.autoEnter = c.autoEnter;
        league.closed = c.closed;
        league.minBattlePower = c.minPower;
        const LeagueJoinNote note = joinNoteFor(league, c.selfInLeague, c.selfInLeague ? kOwn : 0, c.playerPower);
        EXPECT_STREQ(note.textId, c.note) << league.id << " for power " << c.playerPower;
        // The notes for open and apply are the two under which canApplyTo must agree; under the
        // others it must refuse.
        const bool offered =
            std::string_view(c.note) == "guild_card_join_open" || std::string_view(c.note) == "guild_card_join_apply";
        EXPECT_EQ(canApplyTo(league, c.selfInLeague, c.playerPower), offered) << c.note;
        if (std::string_view(c.note) == "guild_card_join_power") {
            EXPECT_EQ(note.need, 500);
            EXPECT_EQ(note.have, 499);
        }
    }
}

TEST_F(LeagueRules, EveryKindOfTheLogHasItsFormatterAndFillsItsText)
{
    EXPECT_EQ(logLine(0, "Hello"), "Hello");
    EXPECT_EQ(logLine(1, R"({"name":"Mira"})"), "Mira has joined the league.");
    // "is_win" tells that the attacker won, which the first text of the pair says.
    EXPECT_EQ(logLine(3, R"({"name":"Cedric","is_win":true,"attacker_name":"Morwen","x":1,"y":2})"),
              "Morwen sacked the city of Cedric. Avenge Cedric!");
    // The payload's own names, x and y, give way to those found by npc_league_id. That id is
    // beyond what a double holds exactly, so it must be read as an integer.
    EXPECT_EQ(logLine(7, R"({"name":"x","league_name":"y","dominion_id":1,"npc_league_id":1000000000000000001})"),
              "Warlord Grimm of The Iron Pack has taken our territory Oakford.");
    EXPECT_EQ(logLine(5, R"({"science_id":999,"level":1})"), "") << "an unknown technology writes nothing";
    EXPECT_EQ(logLine(106, R"({"operator":"A","other":"B","level":16})"), "A raised B to Marshal.");
    EXPECT_EQ(logLine(106, R"({"operator":"A","other":"B","level":32})"), "A raised B to Leader.");
    EXPECT_EQ(logLine(110, R"({"operator":"A","battle_value":1234567})"),
              "A set the least power to join to 1,234,567.");
    EXPECT_EQ(logLine(110, R"({"operator":"A","battle_value":-1000})"), "A set the least power to join to -1,000.");
    EXPECT_EQ(logLine(109, R"({"operator":"A","type":2})"), "A set the league to: anyone may join");
    EXPECT_EQ(logLine(103, R"({"operator":"A","other":"B","dominion_id":99,"official_id":1})"), "{1} made {2} {3}.")
        << "a missing office leaves the text unfilled";
    // A payload that cannot be parsed still runs the formatter, with an empty name.
    EXPECT_EQ(logLine(2, "not json"), " has left the league.");
    EXPECT_EQ(logLine(118, "{}"), "(no formatter)");
    EXPECT_EQ(logLine(50, "{}"), "(no formatter)");
    // Counts the kinds from 0 to 199 that have a formatter, so adding or removing one changes the
    // 34. The formatters must also cope with an object without fields.
    int kinds = 0;
    for (int kind = 0; kind < 200; ++kind)
        kinds += logLine(kind, "{}") != "(no formatter)" ? 1 : 0;
    EXPECT_EQ(kinds, 34);
}

TEST_F(LeagueRules, TheDonationRankingIsSortedWithThePlayersOwnPlaceAndPowerKeepsTheServersOrder)
{
    CMSG_RANK_INFO_RETURN reply;
    reply.type = RankType::LeagueDonation;
    reply.ownPosition = 7;
    // The values arrive as 5, 9, 9. Sorted from the highest, player 1 ends third, and that place
    // replaces the 7 of the reply. Which of the two nines comes first is left open.
    reply.entries = {{1, 0, 0, "a", "", 5}, {2, 0, 0, "b", "", 9}, {3, 0, 0, "c", "", 9}};
    const LeagueRankShow donations = leagueRankShow(reply, 1);
    ASSERT_EQ(donations.places.size(), 3U);
    EXPECT_EQ(donations.places[0].value, 9);
    EXPECT_EQ(donations.places[1].value, 9);
    EXPECT_EQ(donations.places[2].id, 1U);
    EXPECT_EQ(donations.ownPosition, 3);
    EXPECT_STREQ(donations.titleId, "rank_info_btn_leaguedonate");
    EXPECT_EQ(leagueRankShow(reply, 99).ownPosition, 7) << "a player not listed keeps the reply's place";

    reply.type = RankType::LeaguePower;
    const LeagueRankShow power = leagueRankShow(reply, 1);
    EXPECT_EQ(power.places[0].id, 1U);
    EXPECT_EQ(power.ownPosition, 7);
    EXPECT_STREQ(power.titleId, "rank_info_btn_leaguepower");
}

TEST_F(LeagueRules, TheRankingsShowCarriesItsPlacesAtFullPointerWidth)
{
    const std::vector<RankInfo> places = {{5, 1, 1, "a", "", 9}};
    Core::DataStream stream;
    // The stream carries the address of places, not its contents, so the vector must outlive the
    // reading and the stream is of no use outside this process.
    writeRankShow(stream, {8, 3, "rank_info_btn_leaguedonate", &places});
    Core::DataStream head;
    head.Write(int32_t{8}, int32_t{3}, std::string("rank_info_btn_leaguedonate"));
    EXPECT_EQ(stream.size(), head.size() + sizeof(void*));
    stream.Seek(0);
    const RankShow read = readRankShow(stream);
    EXPECT_EQ(read.type, 8);
    EXPECT_EQ(read.ownPosition, 3);
    EXPECT_EQ(read.titleId, "rank_info_btn_leaguedonate");
    EXPECT_EQ(read.places, &places);
}
