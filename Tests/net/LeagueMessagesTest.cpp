/*
 * Checks the messages of the league screens, territories, garrisons, rallies and expeditions
 * against bytes written by hand. Requests are collected in tables that pair a built frame with its
 * expected hex, header included. Replies are given as bodies in hex, framed by frameOf and read by
 * fromFrame, and a record that is wanted alone goes through Carrier and recordFrom. Cut frames
 * recur throughout, because the rules for them matter as much as the layout: a half-received
 * number reads as 0, and a list ends where the data does.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/dominion.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/expedition.h"
#include "net/messages/garrison.h"
#include "net/messages/league.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/leagueHelp.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueTech.h"
#include "net/messages/rank.h"

#include <gtest/gtest.h>

namespace {

/// Carries one record, so that its wire form can be seen alone.
template <class Record>
struct Carrier : Message<Carrier<Record>, 1> {
    Record record;

    // The record is the message's sole field, so its bytes start right after the header with no
    // count or flag before them.
    void fields(auto& io) { io(record); }
};

// Frames the body under number 1, the same number that Carrier gives to Message, and hands back
// the record alone.
template <class Record>
Record recordFrom(std::string_view bodyHex)
{
    return Carrier<Record>::fromFrame(frameOf(1, bodyHex).data()).record;
}

TEST(LeagueMessages, OutgoingFramesHaveTheirOddWidths)
{
    CMSG_HAND_LEAGUE_HELP help;
    help.request = {0x0102, {EHelpType::Building, 21, 300}};
    CMSG_LEAGUE_SCIENCE_DONATE donate;
    donate.kind = eDonateType::Critical;
    donate.techId = 9;
    CMSG_QUERY_LEAGUE_BATTLE query;
    query.serial = 7;
    query.battleIds = {9'001};
    CMSG_DOMINION_LATEST_REQUEST news;
    // The field is 16 bits wide, so the cast keeps 0x2345 of 0x12345, and the frame carries it as
    // 45 23.
    news.dominionId = static_cast<uint16_t>(0x12345);
    CMSG_START_DEFEND station;
    // The heroes are counted in one byte here, while the recall below counts its queues in two.
    // The leading 08 of this frame comes from a default.
    station.targetId = 1;
    station.heroIds = {1001, 1002};
    CMSG_BACK_DEFEND recall;
    recall.queueIds = {1, 2, 3};
    // Deleting everything still sends the list's count, as 0, so the frame is 7 bytes long. The
    // flag is 00 when particular mails are named.
    CMSG_DEL_REVENGE_INFO_REQUEST deleteAll;
    deleteAll.delete_all = true;
    CMSG_DEL_REVENGE_INFO_REQUEST deleteTwo;
    deleteTwo.mail_ids = {1, 2};
    CMSG_EXPEDITION_BATTLE_REQUEST attack;
    attack.heroes = {1, 2, 3, 4, 5};
    CMSG_LEAGUE_LATEST_REQUEST older;
    older.referenceId = 5;
    older.mode = CMSG_LEAGUE_LATEST_REQUEST::Mode::Older;
    CMSG_EXIT_BUILDUP leave;
    leave.rallyId = 0x0102;
    // The 32-bit word between the territory and the player is not set and goes out as 0; the
    // player id follows it in 64 bits.
    CMSG_SET_DOMINION_OFFICIAL dismiss;
    dismiss.dominionId = 1;
    dismiss.playerId = 0x0203;

    const struct {
        std::string frame;
        const char* expected;
    } cases[] = {
        // Only the low byte of the target travels: 300 goes as 44.
        {help.toFrame(), "1000 e201 0201000000000000 00 1500 2c"},
        {CMSG_HAND_LEAGUE_HELP{}.toFrame(), "1000 e201 0000000000000000 00 0000 00"},
        {donate.toFrame(), "0700 ed01 01 0900"},
        {query.toFrame(), "1200 aa01 07000000 0100 2923000000000000"},
        {news.toFrame(), "0600 f802 4523"},
        {station.toFrame(), "1600 0a02 08 0100000000000000 02 e9030000 ea030000"},
        {recall.toFrame(), "0c00 0b02 0300 0100 0200 0300"},
        {deleteAll.toFrame(), "0700 bb02 01 0000"},
        {deleteTwo.toFrame(), "1700 bb02 00 0200 0100000000000000 0200000000000000"},
        {attack.toFrame(), "1900 b602 05 01000000 02000000 03000000 04000000 05000000"},
        {older.toFrame(), "0d00 da02 0500000000000000 03"},
        {dismiss.toFrame(), "1400 5a02 01000000 00000000 0302000000000000"},
        {leave.toFrame(), "0c00 0c02 0201000000000000"},
    };
    // Comparing hex text instead of raw bytes keeps a mismatch readable, and the expected row is
    // printed to tell the cases apart.
    for (const auto& [frame, expected] : cases)
        EXPECT_EQ(hexOf(frame), hexOf(bytesOf(expected))) << expected;
}

TEST(LeagueMessages, TerritoryFramesReadAtTheirOwnOffsets)
{
    const auto owned = CMSG_SYNC_OWNER_DOMINION_ID::fromFrame(frameOf(616, "02 0100 07000000").data());
    // The operation is the first byte, 02, followed by a 16-bit count and 32-bit ids.
    EXPECT_EQ(owned.operation, CMSG_SYNC_OWNER_DOMINION_ID::Operation::Gained);
    EXPECT_EQ(owned.dominionIds, std::vector<uint32_t>{7});

    const auto castle = CMSG_NOTIFY_OWNER_CASTLE::fromFrame(frameOf(123, "09 3202 3102 05000000").data());
    // One byte, 09, comes before the coordinates, so x is read from an odd offset: 0x0232 = 562.
    EXPECT_EQ(castle.x, 562);
    EXPECT_EQ(castle.y, 561);
    EXPECT_EQ(castle.flag, 5U);

    const auto dominions = CMSG_SYNC_DOMINION_INFO::fromFrame(
        frameOf(580, "0100 01000000 0200 6400000000000000 0100 06000000 02000000 00 10000000 20000000 0100 ffffffff")
            .data());
    ASSERT_EQ(dominions.dominions.size(), 1U);
    EXPECT_EQ(dominions.dominions[0].level, 2);
    // The end of building takes 64 bits although the occupation time below takes 32.
    EXPECT_EQ(dominions.dominions[0].buildEndTime, 100);
    EXPECT_EQ(dominions.dominions[0].garrisonCount, 2U);
    EXPECT_EQ(dominions.dominions[0].occupationTime, 0x20U);
    // The own troops are signed and follow the whole list of territories: ffffffff reads as -1.
    EXPECT_EQ(dominions.ownTroops, std::vector<int32_t>{-1});

    const auto result = CMSG_SET_DOMINION_OFFICIAL_RESULT::fromFrame(
        frameOf(603, "01000000 02000000 0300000000000000 04 64000000").data());
    // The result is a single byte after two 32-bit ids and one 64-bit id, and the end of the
    // cool-down follows it unaligned.
    EXPECT_EQ(result.result, CMSG_SET_DOMINION_OFFICIAL_RESULT::Result::CoolingDown);
    EXPECT_EQ(result.coolDownEnd, 100U);

    // The league's seconds come first; a frame without the world's leaves them 0.
    const auto shares = CMSG_SHARE_COOL_DOWN::fromFrame(frameOf(628, "28000000").data());
    EXPECT_EQ(shares.leagueSeconds, 40U);
    EXPECT_EQ(shares.worldSeconds, 0U);

    // A second office cut after its place id, and a third announced but absent; the heroes are not read.
    const auto detail = CMSG_SYNC_DOMINION_DETAIL_INFO::fromFrame(
        frameOf(584, "01000000 0200 0000000000000000 0a000000 00000000 0000 0000 0300 "
                     "01000000 0200000000000000 03000000 05000000")
            .data());
    EXPECT_EQ(detail.reserveTroops, 10U);
    ASSERT_EQ(detail.offices.size(), 2U) << "the third is past the frame's end";
    // An office is 16 bytes: a 32-bit place, a 64-bit player and a 32-bit time. The first one
    // therefore ends with the 3 checked here.
    EXPECT_EQ(detail.offices[0].coolDownEnd, 3U);
    EXPECT_EQ(detail.offices[1].placeId, 5U);
    EXPECT_EQ(detail.offices[1].playerId, 0U);
    EXPECT_TRUE(detail.npcHeroes.empty());

    const auto simple =
        CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO::fromFrame(frameOf(583, "0100000000000000 0100 0200 0300 0400").data());
    // Four 16-bit numbers follow the 64-bit id, and this is the last of them. The frame ends
    // there, so the end time is 0.
    EXPECT_EQ(simple.gatherChoice, 4U);
    EXPECT_EQ(simple.endTime, 0U);
}

// The province map's holder list: records of varying size, the version after them, and a cut record that still
// yields the count with defaults and loses the version.
TEST(LeagueMessages, ProvinceHolderFramesReadAtTheirOwnOffsets)
{
    // Both requests have no body, and their length field counts the header's 4 bytes alone.
    EXPECT_EQ(hexOf(CMSG_QUERY_ALL_DOMINION_OCCUPY{}.toFrame()), "04004a02");
    EXPECT_EQ(hexOf(CMSG_LEAGUE_RANK_REQUEST{}.toFrame()), "04004b03");

    const auto holders = CMSG_SYNC_ALL_DOMINION_OCCUPY::fromFrame(
        frameOf(587, "09 0200 "
                     "04000000 10000000 01 0700000000000000 0300 414243 05000000 "
                     "06000000 00000000 00 000064a7b3b6e00d 0000 00000000 "
                     "2a000000")
            .data());
    EXPECT_EQ(holders.kind, 9);
    ASSERT_EQ(holders.infos.size(), 2U);
    EXPECT_EQ(holders.infos[0].dominionId, 4);
    EXPECT_EQ(holders.infos[0].fireTime, 16);
    EXPECT_EQ(holders.infos[0].inBattle, 1);
    // The one-byte battle flag before it puts the 64-bit league id at an odd offset.
    EXPECT_EQ(holders.infos[0].leagueId, 7U);
    EXPECT_EQ(holders.infos[0].shortName, "ABC");
    EXPECT_EQ(holders.infos[0].flagId, 5);
    // The constant is 10^18, the same eight bytes as in the frame. This record has an empty name
    // and so is 3 bytes shorter than the first.
    EXPECT_EQ(holders.infos[1].leagueId, SDominionSimpleInfoBase::kNpcLeagueBase);
    // The version follows records of varying length, so 0x2a = 42 is reached only when both names
    // were consumed exactly.
    EXPECT_EQ(holders.version, 42U);

    const auto cut = CMSG_SYNC_ALL_DOMINION_OCCUPY::fromFrame(frameOf(587, "00 0300 04000000 10000000 01 0700").data());
    // Three holders are announced but the data ends inside the first, so one is kept.
    ASSERT_EQ(cut.infos.size(), 1U);
    EXPECT_EQ(cut.infos[0].dominionId, 4);
    EXPECT_EQ(cut.infos[0].inBattle, 1);
    // Two of the id's eight bytes arrived, 07 00, and they do not count as 7.
    EXPECT_EQ(cut.infos[0].leagueId, 0U) << "a field cut short keeps its default";
    EXPECT_EQ(cut.version, 0U);

    EXPECT_EQ(CMSG_SYNC_DOMINION_OCCUPY_VERSION::fromFrame(frameOf(876, "07000000").data()).version, 7U);
    EXPECT_EQ(CMSG_SYNC_DOMINION_OCCUPY_VERSION::fromFrame(frameOf(876, "0700").data()).version, 0U);

    // Colour 3 twice: the later holder stays. The third entry is cut after its colour.
    const auto colours = CMSG_LEAGUE_RANK_RESPONSE::fromFrame(
        frameOf(844, "02000000 0300 03000000 0100000000000000 03000000 0900000000000000 05000000 0100").data());
    EXPECT_EQ(colours.rank, 2U);
    // A colour takes 4 bytes and its holder 8. Colour 5 stays in the map with holder 0, because
    // its key was whole and its holder was not.
    EXPECT_EQ(colours.colorHolders, (std::map<uint32_t, uint64_t>{{3, 9}, {5, 0}}));
    EXPECT_EQ(CMSG_LEAGUE_RANK_RESPONSE::fromFrame(frameOf(844, "0200").data()).rank, 0U);
}

TEST(LeagueMessages, LeagueFramesReadAtTheirOwnOffsets)
{
    // The value follows the type at once; one cut short reads nothing.
    const auto cut = CMSG_SYNC_LEAGUE_NUMBER_VALUE::fromFrame(bytesOf("0c00 e000 0c ffffffffffffff").data());
    EXPECT_EQ(cut.type, ELeagueAttrType::AutoEnter);
    EXPECT_EQ(cut.value, 0);

    const auto statuses =
        CMSG_SYNC_LEAGUE_BATTLE_COUNT::fromFrame(frameOf(529, "0100 0100000000000000 02000000 01").data());
    ASSERT_EQ(statuses.battles.size(), 1U);
    EXPECT_EQ(statuses.battles[0].status, 2U);
    // The flag stands once after the whole list, not in each battle's record.
    EXPECT_TRUE(statuses.isAttacked);

    const auto arrival = CMSG_SYNC_BUILDUP_BATTLE_ATK_TIME::fromFrame(frameOf(135, "0500000000000000 ff").data());
    EXPECT_EQ(arrival.battleId, 5U);
    // One byte of the time arrived; it reads as 0 and not as 255.
    EXPECT_EQ(arrival.arrivalTime, 0);

    const auto technologies = CMSG_LEAGUE_SCIENCE_INFO::fromFrame(frameOf(490, "0500 58020000 0200 0300 0200").data());
    EXPECT_EQ(technologies.studyId, 5);
    EXPECT_EQ(technologies.remainingSeconds, 600);
    // Two technologies are announced, but the frame ends after the first pair of 16-bit id and
    // level, so no empty second one appears.
    ASSERT_EQ(technologies.levels.size(), 1U);
    EXPECT_EQ(technologies.levels[0].level, 2);

    const auto started =
        CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_START::fromFrame(frameOf(497, "0200 426f 0400 0900").data());
    EXPECT_EQ(started.playerName, "Bo");
    // The technology follows the name, whose length sets its offset; the 16-bit number after it is
    // not checked here.
    EXPECT_EQ(started.techId, 4);

    // In the league's battles a hero's capacity comes before his power.
    const auto fighter = recordFrom<SLeagueBattlePlayerInfo>(
        "0100000000000000 0000 00 0100 07000000 01 0200 0300 04000000 05000000 06000000");
    ASSERT_EQ(fighter.heroes.size(), 1U);
    // The two 16-bit numbers before the words are 2 and 3, and the soldier level is the second of
    // them.
    EXPECT_EQ(fighter.heroes[0].soldierLevel, 3);
    EXPECT_EQ(fighter.heroes[0].maxSoldierCount, 5U);
    EXPECT_EQ(fighter.heroes[0].power, 6U);

    // The march's queue and arrival come before the heroes.
    const auto defender = recordFrom<SLeagueBattlePlayerInfoEx>("0900000000000000 0100 41 07 0300 10000000 0000");
    EXPECT_EQ(defender.name, "A");
    EXPECT_EQ(defender.queueId, 3);
    EXPECT_EQ(defender.arrivalTime, 16U);

    // An embassy: its places, then who stands there with which heroes, a version and the marches' start times.
    const auto embassy = CMSG_SYNC_DEFEND_HERO_INFO::fromFrame(
        frameOf(528, "0500000000000000 0600 0100 "
                     "0900000000000000 0100 41 07 0300 10000000 0100 01000000 00 0200 0300 04000000 05000000 06000000 "
                     "0a000000 0100 64000000")
            .data());
    EXPECT_EQ(embassy.playerId, 5U);
    // The places are the 16-bit number right after the player's id; the count of players comes
    // next.
    EXPECT_EQ(embassy.heroPlaces, 6);
    ASSERT_EQ(embassy.players.size(), 1U);
    EXPECT_EQ(embassy.players[0].queueId, 3);
    // This counts the heroes standing in the embassy, here 1, and not the 6 places checked above.
    EXPECT_EQ(embassy.heroCount(), 1);
    EXPECT_EQ(embassy.version, 10U);
    // The start times come after the version, as a list with its own 16-bit count, and not within
    // the players.
    EXPECT_EQ(embassy.startTimes, std::vector<uint32_t>{100});

    const auto log = CMSG_LEAGUE_LATEST_RETURN::fromFrame(
        frameOf(731, "0100 0900000000000000 0000000000000000 1000000000000000 76 0200 7b7d").data());
    ASSERT_EQ(log.entries.size(), 1U);
    // The type is one byte, 0x76, after three 64-bit numbers, so the length of the text that
    // follows is unaligned.
    EXPECT_EQ(log.entries[0].type, LeagueLatestType::QuestTaken);
    EXPECT_EQ(log.entries[0].content, "{}");
}

TEST(LeagueMessages, ExpeditionFramesKeepTheirWidths)
{
    // The territory arrives by its id on the map, which the unsigned field holds whole.
    const auto match = CMSG_MATCH_DOMINION_INFO::fromFrame(
        frameOf(991, "01000000 02000000 6779e6890423c78a 0000 0000 0300 02000000 0200 0a00000000000000 ffff").data());
    EXPECT_EQ(match.match.search_times, 2);
    // The top byte is 8a, so the id is above the signed 64-bit range; a signed field would turn it
    // negative and break the comparison with the offset.
    EXPECT_EQ(match.match.dominion.dominion_id, MSG_MATCH_DOMINION_INFO::kMapIdOffset + 7);
    EXPECT_EQ(match.match.dominion.league_power, 10);
    // The length says 65,535 and the frame ends there, which leaves this empty.
    EXPECT_TRUE(match.match.dominion.thing.empty());

    // 70000 arrives in 32 bits and is kept in 16.
    const auto boost = CMSG_BUY_REVENGE_BUFF_RETURN::fromFrame(frameOf(702, "0500000000000000 02 70110100").data());
    EXPECT_EQ(boost.revenge.buff_times, 2);
    // 70,000 - 65,536 = 4,464: the upper half of the 32-bit number is read, so the frame stays in
    // step, and then dropped.
    EXPECT_EQ(boost.revenge.buff_value, 4464);
    const auto cutBoost = CMSG_BUY_REVENGE_BUFF_RETURN::fromFrame(frameOf(702, "0500000000000000 02").data());
    EXPECT_EQ(cutBoost.revenge.buff_value, 0);

    // Three entries announced, the second cut inside its name.
    const auto revenges = CMSG_REVENGE_INFO::fromFrame(
        frameOf(696, "3c000000 02 0300 0100000000000000 0200000000000000 0100 4d 0000 05 02000000 01 0a000000 "
                     "0b000000 00 00 0000 0000000000000000 0000 0200000000000000 0000000000000000 0500 4d")
            .data());
    EXPECT_EQ(revenges.points, 60U);
    ASSERT_EQ(revenges.entries.size(), 2U);
    EXPECT_EQ(revenges.entries[0].name, "M");
    // The two title values are neighbouring words, 10 and 11, and this is the second.
    EXPECT_EQ(revenges.entries[0].title_value_2, 11U);
    EXPECT_EQ(revenges.entries[1].mail_id, 2U);
    // The length announces five characters and one is there; the name is left empty instead of
    // holding that single letter, while the mail id before it is kept.
    EXPECT_EQ(revenges.entries[1].name, "");
}

} // namespace

// The league screens' own messages: searches, pages, founding, invitations, a league's card, colours, rankings.
TEST(LeagueMessages, ScreenRequestsHaveTheirOddWidths)
{
    CMSG_QUERY_LEAGUE search;
    search.text = "Ab";
    search.language = 1;
    search.newcomer = 1;
    // The page is 16 bits and the newcomer flag one byte, so the frame has 7 bytes.
    CMSG_QUERY_LEAGUE_PAGE page;
    page.page = 2;
    page.newcomer = 0;
    CMSG_CREATE_LEAGUE create;
    create.name = "Dawn";
    create.declaration = "Hi";
    CMSG_APPLY_ENTER_LEAGUE apply;
    apply.leagueId = 0x0102;
    CMSG_INVITE_ENTER_LEAGUE invite;
    invite.playerId = 0x0304;
    CMSG_QUERY_LEAGUE_INVITE loners;
    // An empty text is still sent with its length 0, so the language byte keeps its place after
    // it.
    loners.text = "";
    loners.language = 4;
    // The next page is asked for by the last player already received, whose 64-bit id follows the
    // same text and language.
    CMSG_QUERY_LEAGUE_INVITE_PAGE more;
    more.text = "x";
    more.language = 1;
    more.lastPlayerId = 9;
    CMSG_LEAGUE_SET_COLOR_REQUEST colour;
    colour.colorId = 5;
    CMSG_RANK_INFO_REQUEST ranking;
    // The type is sent as a 32-bit number, 08000000, not as a byte.
    ranking.type = RankType::LeagueDonation;

    const struct {
        std::string frame;
        const char* expected;
    } cases[] = {
        {search.toFrame(), "0a00 d400 0200 4162 01 01"},
        {page.toFrame(), "0700 d500 0200 00"},
        {create.toFrame(), "0e00 d200 0400 4461776e 0200 4869"},
        {apply.toFrame(), "0c00 d800 0201000000000000"},
        {invite.toFrame(), "0c00 dc00 0403000000000000"},
        {loners.toFrame(), "0700 9d01 0000 04"},
        {more.toFrame(), "1000 9e01 0100 78 01 0900000000000000"},
        {CMSG_REQUEST_BROADCAST_INVITE{}.toFrame(), "0400 b401"},
        {colour.toFrame(), "0800 4d03 05000000"},
        {ranking.toFrame(), "0800 9e02 08000000"},
    };
    for (const auto& [frame, expected] : cases)
        EXPECT_EQ(hexOf(frame), hexOf(bytesOf(expected))) << expected;
}

TEST(LeagueMessages, ScreenRepliesReadAtTheirOwnOffsets)
{
    // One league of fifteen fields, then its join condition after the whole list.
    const auto list = CMSG_RESP_LEAGUE_INFO_LIST::fromFrame(
        frameOf(214, "01 0100 "
                     "5900000000000000 0a00000000000000 03 0200 4f6d 01000000 02000000 0300 4f616b 0300 4f414b "
                     "0000 0000 32000000 05000000 01 1027000000000000 0000000000000000 "
                     "0100 8813000000000000 01")
            .data());
    EXPECT_EQ(list.lastPage, 1);
    ASSERT_EQ(list.leagues.size(), 1U);
    const SLeagueInfo& oak = list.leagues[0].info;
    EXPECT_EQ(oak.id, 0x59U);
    // The head is a single byte between the 64-bit leader id and the leader's name.
    EXPECT_EQ(oak.leaderHead, 3);
    EXPECT_EQ(oak.leaderName, "Om");
    EXPECT_EQ(oak.banner, 2U);
    EXPECT_EQ(oak.shortName, "OAK");
    EXPECT_EQ(oak.memberLimit, 50U);
    EXPECT_EQ(oak.autoEnter, 1);
    EXPECT_EQ(oak.power, 10'000);
    // The conditions are a second list with its own count, so they belong to the leagues by
    // position rather than by being inside their records.
    ASSERT_EQ(list.conditions.size(), 1U);
    EXPECT_EQ(list.conditions[0].minBattlePower, 5'000);
    EXPECT_EQ(list.conditions[0].closed, 1);

    // The card's record has the least power and the closed flag at its end, and no protection field.
    const auto card = CMSG_SYNC_OTHER_LEAGUE_INFO::fromFrame(
        frameOf(422, "00 0700000000000000 0800000000000000 01 0000 00000000 04000000 0000 0000 0000 0000 "
                     "1e000000 02000000 00 6400000000000000 0000000000000000 e803000000000000 01")
            .data());
    // The result byte precedes the league's record and puts its 64-bit id at an odd offset.
    EXPECT_EQ(card.result, 0);
    EXPECT_EQ(card.league.id, 7U);
    EXPECT_EQ(card.league.banner, 4U);
    EXPECT_EQ(card.league.memberCount, 2U);
    EXPECT_EQ(card.league.power, 100);
    EXPECT_EQ(card.league.minBattlePower, 1'000);
    EXPECT_EQ(card.league.closed, 1);
    // With the result alone in the frame, the league keeps its defaults.
    EXPECT_EQ(CMSG_SYNC_OTHER_LEAGUE_INFO::fromFrame(frameOf(422, "01").data()).league.id, 0U);

    // A candidate's power comes before its language on the wire.
    const auto loners = CMSG_RESP_LEAGUE_INVITE_LIST::fromFrame(
        frameOf(415, "0100 411f000000000000 0200 4976 e8030000 01 02 07").data());
    ASSERT_EQ(loners.players.size(), 1U);
    EXPECT_EQ(loners.players[0].playerId, 8'001U);
    EXPECT_EQ(loners.players[0].name, "Iv");
    // The power is a 32-bit number here, whereas the league records above carry theirs in 64 bits.
    EXPECT_EQ(loners.players[0].power, 1'000U);
    EXPECT_EQ(loners.players[0].language, 1);
    EXPECT_EQ(loners.players[0].head, 2);
    EXPECT_EQ(loners.players[0].level, 7);

    EXPECT_EQ(CMSG_LEAGUE_SET_COLOR_RETURN::fromFrame(frameOf(846, "02").data()).result,
              CMSG_LEAGUE_SET_COLOR_RETURN::Result::Failed);
    // An empty body reads as Done, since that is the value a missing result byte leaves.
    EXPECT_EQ(CMSG_LEAGUE_SET_COLOR_RETURN::fromFrame(frameOf(846, "").data()).result,
              CMSG_LEAGUE_SET_COLOR_RETURN::Result::Done);

    // Two unread 64-bit fields around the type and own place; each place has two 16-bit fields and two texts.
    const auto ranking =
        CMSG_RANK_INFO_RETURN::fromFrame(frameOf(671, "ffffffffffffffff 08000000 03000000 eeeeeeeeeeeeeeee 0100 "
                                                      "e903000000000000 0200 0100 0200 4162 0000 0900000000000000")
                                             .data());
    // The first eight bytes are ff and the eight after the own place are ee, so a reader that took
    // either for a field would show it at once.
    EXPECT_EQ(ranking.type, RankType::LeagueDonation);
    EXPECT_EQ(ranking.ownPosition, 3);
    ASSERT_EQ(ranking.entries.size(), 1U);
    EXPECT_EQ(ranking.entries[0].id, 1'001U);
    // The icon comes before the server on the wire: 0200, then 0100.
    EXPECT_EQ(ranking.entries[0].iconId, 2);
    EXPECT_EQ(ranking.entries[0].serverId, 1);
    EXPECT_EQ(ranking.entries[0].name, "Ab");
    // The second text is empty, and its length must still be consumed before the 64-bit value.
    EXPECT_EQ(ranking.entries[0].value, 9);
}
