/*
 * Checks the league, dominion and expedition tables against short XML texts, with the weight on
 * how a lookup falls between rows and what a row takes over from the one before. Texts are stored
 * first and the table object is built from them afterwards. Some tables draw on a second text, as
 * the league costs do on "global", the garrisons on "buff_effect" and the dominions on their
 * profit rows, so both must be stored before the object is built. The quest period also depends on
 * the clock, which its test makes virtual.
 */
#include "Engine/core/Clock.h"
#include "Tests/config/TableFixtures.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/dominion/DominionInfomationConfig.h"
#include "config/expedition/CAnabasisResetConfig.h"
#include "config/expedition/CRevengeConfig.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueQuestConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"

#include <gtest/gtest.h>

namespace {

TEST(LeagueTable, CostsPermissionsAndColours)
{
    putTable("global", R"(<r><LeagueInviteBroadcastCost Cost="77"/></r>)");
    // These sections are kept apart so that the end of the test can offer them again without a
    // <league> element.
    const std::string sections = R"(<power><quality id="5" power="12"/></power>
        <color><list id="1" code="AB"/><list id="2"/></color><p4power><list power="16" count="5"/></p4power>)";
    putTable("league", R"(<r><league resource="1" invite_announce_cost="6,50"/>)" + sections + "</r>");
    const LeagueConfigManager table;

    // The resource is given without an amount, which is then 0.
    EXPECT_EQ(table.createCost, (NumberValue{1, 0}));
    // The amount 77 from "global" replaces the 50 given here, while the resource type 6 stays.
    EXPECT_EQ(table.invite_announce_cost, (NumberValue{6, 77}));
    // Power 12 admits kLeagueRank3 but not kLeagueRank4, so a rank does not inherit what a
    // lower-numbered one may do. A permission without a row is refused even to the leader.
    EXPECT_TRUE(table.checkPower(ELeagueQualityType::Expel, kLeagueRank3));
    EXPECT_FALSE(table.checkPower(ELeagueQualityType::Expel, kLeagueRank4));
    EXPECT_FALSE(table.checkPower(ELeagueQualityType::Invite, kLeagueRankLeader));
    // Hex AB is 171, and colour channels that are not given become 255. A row with no code at all
    // has no entry.
    EXPECT_EQ(table.getDominonColor(1)->code, (engine::Color{171, 255, 255}));
    EXPECT_FALSE(table.getDominonColor(2));
    EXPECT_EQ(table.getPowerMemberCountLimit(16), 5);
    EXPECT_EQ(table.getPowerMemberCountLimit(17), 0);
    // Ranks are single bits and the index is the bit's position: 8 is bit 3. The value 3 is no
    // single bit and gets index 4, as 16 does.
    for (const auto& [rank, index] :
         std::map<uint32_t, char>{{1, '0'}, {2, '1'}, {3, '4'}, {8, '3'}, {16, '4'}, {32, '5'}}) {
        EXPECT_EQ(LeagueConfigManager::getLeaguePower2OfficeTid(rank), std::string("guild_leaguer_type_") + index);
    }

    putTable("league", "<r>" + sections + "</r>");
    EXPECT_FALSE(LeagueConfigManager().getPowerInfo(ELeagueQualityType::Expel)) << "nothing is read without <league>";
}

TEST(LeagueTable, RankTreeAndWarListOrder)
{
    // Rank 2 names its parent before that parent's own row has been read. Reading row 4 later must
    // fill in its icon without losing the child already linked to it.
    putTable("league", R"(<r><league/><Lvicon><LV id="2" parent="4"/><LV id="4" icon="i"/></Lvicon>
        <RallyWar><AllTab><order id="3"/><group order="5"><order id="7"/><order id="8"/></group></AllTab></RallyWar></r>)");
    const LeagueConfigManager table;

    EXPECT_EQ(table.getPowerLvIcon(4)->children, std::vector<uint32_t>{2});
    EXPECT_EQ(table.getPowerLvIcon(4)->icon, "i");
    EXPECT_EQ(table.getPowerLvIcon(2)->parent, 4U);
    ASSERT_EQ(table.AllTab.size(), 2U);
    EXPECT_EQ(table.AllTab[0].id, 3);
    // A plain order has no list at all, which differs from an empty one. A group takes its id from
    // its order attribute and carries its members in subOrders.
    EXPECT_FALSE(table.AllTab[0].subOrders);
    EXPECT_EQ(table.AllTab[1].id, 5);
    EXPECT_EQ(table.AllTab[1].subOrders.value().at(1).id, 8);
}

TEST(LeagueQuestTable, ThePeriodRepeatsFromItsStart)
{
    // An end date without a time of day takes the current one, so the clock has to be fixed before
    // the table is built. The virtual clock stands at noon.
    engine::Clock::useVirtual();
    // The start is second 1000. A round is 600 seconds of quest and 400 of pause, together 1000.
    putTable("league_quest", R"(<r><Base Start_Time="1970-01-01 00:16:40" End_Time="2000-03-01" Interval_Time="600"
        Cycle_Time="400" Notice="0,300,60"/></r>)");
    const LeagueQuestConfigManager table;

    EXPECT_EQ(table.period.end, 951'868'800U + 12 * 3600) << "the time of day is the present one";
    // The notice times are sorted and the 0 is dropped.
    EXPECT_EQ(table.period.noticeTimes, (std::vector<uint32_t>{60, 300}));
    // Before the start the difference wraps: (2^32 - 1) % 1000 is 295.
    for (const auto& [time, end] :
         std::map<uint32_t, uint32_t>{{1100, 1600}, {1700, 1700}, {2050, 2600}, {999, 1304}}) {
        EXPECT_EQ(table.getQuestEndTime(time), end) << time;
    }

    putTable("league_quest", "<r/>");
    // With no period configured the given time comes back unchanged.
    EXPECT_EQ(LeagueQuestConfigManager().getQuestEndTime(5), 5U);
}

TEST(LeagueQuestTable, RewardsTargetsAndGifts)
{
    // The counts are out of order on purpose of the lookup below, which must find the nearest
    // higher one and not the next in the file.
    const std::string gifts = R"(<Count_Award><a Count="20"/><a Count="5"/><a Count="10"/></Count_Award>)";
    putTable("league_quest", R"(<r><Quest_Award><a Lv="3" Award_1="9:20,7" Award_3="1:1"/></Quest_Award>
        <Quest><a ID="1" QuestID="16" QuestName="n" Direct="1:40" Target="7:250"/>
            <a ID="2" QuestID="3" QuestName="n" Direct="" Target="7:250"/><a ID="3" QuestName="n" Direct=""/></Quest>
        <Gen_Quest_Count><a Num="1" Cost="1:10"/><a Num="2" Cost="1"/></Gen_Quest_Count>)" +
                                 gifts + "</r>");
    const LeagueQuestConfigManager table;

    // The entry "7" has no amount but still counts as a value.
    ASSERT_EQ(table.getReward(3, 1)->values.size(), 2U);
    EXPECT_EQ(table.getReward(3, 1)->values[0].amount, 20);
    EXPECT_TRUE(table.getReward(3, 3)->values.empty()) << "reading stops at the first missing award";
    // Award 3 is an empty list inside an existing row, whereas award 6 and the unlisted level 2
    // give null.
    EXPECT_FALSE(table.getReward(3, 6));
    EXPECT_FALSE(table.getReward(2, 1));
    EXPECT_EQ(table.getQuest(1)->Direct, (NumberValue{1, 40}));
    // Quest 3 lacks QuestID and Target and is left out. An empty Direct, as in quest 2, does not
    // harm a row.
    EXPECT_FALSE(table.getQuest(3));
    // Which part of "7:250" is the target depends on the QuestID: 16 takes the second number, 3
    // the first. Quest 2 has no second target, so index 2 gives 0.
    EXPECT_EQ(LeagueQuestConfigManager::GetLeagueQuestTargetNumber(table.getQuest(1), 1), 250);
    EXPECT_EQ(LeagueQuestConfigManager::GetLeagueQuestTargetNumber(table.getQuest(2), 1), 7);
    EXPECT_EQ(LeagueQuestConfigManager::GetLeagueQuestTargetNumber(table.getQuest(2), 2), 0);
    // A cost of one number is no pair, so the second row is not kept.
    EXPECT_EQ(table.generationCosts.size(), 1U);
    // The result is the smallest count above the given one, so 10 leads to 20 and not to itself.
    // Past the highest, 25 stays at 20.
    for (const auto& [count, next] : std::map<int, int>{{4, 5}, {10, 20}, {25, 20}}) {
        EXPECT_EQ(table.getNextCountGiftLevel(count), next) << count;
    }

    // The gifts alone are not read when the sections before them are absent.
    putTable("league_quest", "<r>" + gifts + "</r>");
    EXPECT_EQ(LeagueQuestConfigManager().getNextCountGiftLevel(0), 0);
}

TEST(LeagueWarTable, PhasesAndCostsCarriedOverFromTheRowBefore)
{
    putTable("league_war", R"(<r><Base Battle_Time="100" Peace_Time="50"/>
        <GuildAnabasis_Cost><List ID="0" Resource="6,1"/><List ID="3" Resource="6,2"/><List ID="10" Resource="6,3"/>
        </GuildAnabasis_Cost><GuildAnabasis_Reset><List ID="0"/></GuildAnabasis_Reset>
        <Attack_Cost><List ID="1" Battle_Time="1,10" Peace_Time="1,20"/><List ID="2" Battle_Time="1"/></Attack_Cost></r>)");
    const LeagueWarConfigManager table;

    // A cycle is 100 seconds of battle and 50 of peace. Second 100 still belongs to the battle
    // with nothing left, and at 130 the peace has 150 - 130 = 20 seconds to go.
    for (const auto& [time, atWar, left] : {std::tuple{40U, true, 60U}, {100U, true, 0U}, {130U, false, 20U}}) {
        // 999 is none of the expected values, so the call must have written the result.
        uint32_t remaining = 999;
        EXPECT_EQ(table.getActiveRemainTime(time, remaining), atWar) << time;
        EXPECT_EQ(remaining, left) << time;
    }
    // Each cost holds from its ID up to the next one: 5 uses the row with ID 3. Below the first ID
    // the pair is empty.
    EXPECT_EQ(table.getAttackCost(-1), NumberValue{});
    EXPECT_EQ(table.getAttackCost(5), (NumberValue{6, 2}));
    EXPECT_EQ(table.getAttackCost(10), (NumberValue{6, 3}));
    // The reset row has no Resource and takes the last one read, from the cost section before it.
    EXPECT_EQ(table.getSearchCost(0), (NumberValue{6, 3}));
    // Here a number below the first row gets the first row and one above the last gets the last,
    // unlike getAttackCost.
    EXPECT_EQ(table.getDomAttackCost(0)->Battle_Time, (NumberValue{1, 10}));
    // Row 2 has a Battle_Time of one number, which empties the pair, but no Peace_Time, which
    // therefore carries over from row 1.
    EXPECT_EQ(table.getDomAttackCost(9)->Battle_Time, NumberValue{});
    EXPECT_EQ(table.getDomAttackCost(9)->Peace_Time, (NumberValue{1, 20}));
}

TEST(LeagueTechTable, LevelsAreChainedAndRowsInheritFromTheOneBefore)
{
    // In "5,2;7" the single 7 is no pair, so one requirement is left. Level 1 leaves out
    // everything but its number to show what it inherits.
    putTable("league_science",
             R"(<r Type_open="0,5,9"><t ID="1" Icon="i"><l Lv="0" Time="7" EffectID="3" Previous="5,2;7"/>
        <l Lv="1"/></t><t ID="2"><l Lv="0"/></t></r>)");
    putTable("league_accelerate", R"(<r><NormalDonate ReduceCDMul="0.5"/><NormalAccelerate AddCD="4" ReduceCDMul="0.1"/>
        <Contribute3 Get="8" Resource="1,10"/></r>)");
    const CLeagueTechConfig table;

    const TechInfo& first = *table.getTechInfo(1, 0);
    ASSERT_EQ(first.Previous.size(), 1U);
    EXPECT_EQ(first.Previous[0].level, 2);
    // The link points at the very entry the table returns for level 1, and the last level links to
    // nothing.
    ASSERT_EQ(first.next, table.getTechInfo(1, 1));
    // Time is inherited from level 0, while the effect and the requirements start afresh on each
    // row.
    EXPECT_EQ(first.next->Time, 7);
    EXPECT_EQ(first.next->EffectID, 0);
    EXPECT_TRUE(first.next->Previous.empty());
    EXPECT_FALSE(first.next->next);
    // Inheritance crosses from one technology to the next: the icon comes from technology 1.
    EXPECT_EQ(table.getTechInfo(2, 0)->Icon, "i");
    EXPECT_EQ(table.getMaxLevTechInfo(1), 1);
    EXPECT_EQ(table.getMaxLevTechInfo(3), 0);
    // Type_open is a list by tier: the third number is 9, and the fourth tier has none.
    EXPECT_EQ(table.getLimitByType(E_TECH_TYPE::Tier3), 9);
    EXPECT_EQ(table.getLimitByType(E_TECH_TYPE::Tier4), 0);

    EXPECT_EQ(table.getNorDonate().ReduceCDMul, 0.5F);
    EXPECT_EQ(table.getBuildNormalDonate().ReduceCDMul, 0);
    // The comparison is with the double 0.1, which a float of 0.1 would not equal. For 0.5 above
    // the two are the same.
    EXPECT_EQ(table.getNormalBuildReduceCDMul(), 0.1);
    EXPECT_EQ(table.getLeagueDonateData(ELeagueDonateType::E_LEAGUE_DONATE_THREE)->Get, 8);
    EXPECT_FALSE(table.getLeagueDonateData(static_cast<ELeagueDonateType>(3)));
}

TEST(DominionTable, OnlyACompleteRowIsOnTheMap)
{
    // Row 8 lacks Connect and Specialty. Its position has been stored by then, but its TID stays
    // empty and it cannot be found by position.
    putTable("dominion", R"(<r><d ID="7" Pos="12:34" Lv="3" Connect="8" Specialty="1,2,3;4,5"/>
        <d ID="8" Pos="1:2" Lv="1" TID="name"/></r>)");
    putTable("dominion_profit_configure",
             R"(<r><DominionProfit ID="3" Profit="9,1;5"><List LV="2" Profit="9,40"/></DominionProfit></r>)");
    const CDominionConfig table;

    ASSERT_EQ(table.getConfigByPos(12, 34), table.getConfig(7));
    EXPECT_EQ(table.getConfig(7)->Specialty, (std::vector<RewardThing64>{{1, 2, 3}}));
    EXPECT_EQ(table.getConfig(7)->MapIconScale, 1);
    EXPECT_FALSE(table.getConfigByPos(1, 2));
    EXPECT_EQ(table.getConfig(8)->y, 2);
    EXPECT_EQ(table.getConfig(8)->TID, "");
    // The profit is found through the dominion's level: 7 has Lv 3 and so uses profit row 3. Level
    // 1 has no such row. The single 5 is dropped.
    EXPECT_EQ(table.getProfitInfo(7)->Profit, (Pairs{{9, 1}}));
    EXPECT_EQ(table.getProfitInfo(7)->profitByLevel.at(2), (NumberValue{9, 40}));
    EXPECT_FALSE(table.getProfitInfo(8));
}

TEST(DominionBuildingTable, GarrisonsAndTheirCapacity)
{
    // Two effects share type 353 and one has another type, so the capacity below can show which
    // are added up.
    putTable("buff_effect",
             R"(<r><List EffectID="1" Type="353" Value="2500"/><List EffectID="2" Type="353" Value="5000"/>
        <List EffectID="3" Type="200" Value="9000"/></r>)");
    putTable("dominion_build", R"(<r><Dominion ID="1"><b BuildID="2"><l Lv="9"/>
        <l Wealth="1,2,3,4" Hero="0,5,5,1,1,0,0,300;1001,5,6,1,1,7,8,300"/></b><b BuildID="2"/></Dominion>
        <Dominion ID="1"/></r>)");
    const CDominionBuildingConfig table;

    // Repeating a building or a dominion neither adds to the count nor clears the levels already
    // read.
    EXPECT_EQ(table.getBuildingNum(1), 1);
    // Levels are numbered by position, so Lv="9" is level 1. It names no ShieldCost and gets the
    // default of 500.
    EXPECT_EQ(table.getBuildingLvlUpConfig(1, 2, 1)->ShieldCost, 500);
    EXPECT_EQ(table.getBuildingLvlUpConfig(1, 2, 1)->calcDominionMaxArmyAmount(1000), 1000);
    EXPECT_FALSE(table.getBuildingLvlUpConfig(1, 2, 3));
    const DominionBuidlingLevelUpConfig& level = *table.getBuildingLvlUpConfig(1, 2, 2);
    // Effects 1 and 2 add 2500 + 5000 = 7500 ten-thousandths: 1001 * 1.75 = 1751.75, cut to 1751.
    // Effect 3 has another type and 4 has no row.
    EXPECT_EQ(level.calcDominionMaxArmyAmount(1001), 1751);
    // The garrison with hero id 0 is left out.
    ASSERT_EQ(level.Hero.size(), 1U);
    const DominionHeroInfo& army = level.Hero[0];
    // The soldier is the sixth number and the eighth fills both amounts.
    EXPECT_EQ((std::vector{army.heroId, army.soldierId, army.maxAmount, army.amount}),
              (std::vector{1001, 7, 300, 300}));
}

TEST(DominionPlaceTable, APlaceWithoutAnIdRewritesTheOneBefore)
{
    // The third place has no PlaceID and goes on filling place 2. It keeps the TID given there,
    // but the absent EffectID empties the list.
    putTable("dominion_place", R"(<r><d ID="1"><p PlaceID="1" EffectID="101,102"/>
        <p PlaceID="2" TID="t" EffectID="5"/><p Icon="i"/></d></r>)");
    const CDominionPlaceConfig table;
    EXPECT_EQ(table.getPlaceNum(1), 2);
    EXPECT_EQ(table.getPlaceInfo(1, 1)->EffectID, (std::vector{101, 102}));
    EXPECT_EQ(table.getPlaceInfo(1, 2)->TID + table.getPlaceInfo(1, 2)->Icon, "ti");
    EXPECT_TRUE(table.getPlaceInfo(1, 2)->EffectID.empty());
}

TEST(NpcLeagueTable, KeysAreSignExtended)
{
    putTable("npc_league", R"(<r><NpcLeague ID="-2" Pos="100:200" ForceColor="00FF"/><x ID="1"/></r>)");
    const CDominionNpcConfig table;
    // -2 widened to 64 bits is 2^64 - 2, which is UINT64_MAX - 1.
    ASSERT_TRUE(table.getinfo(UINT64_MAX - 1));
    // The missing blue channel is 0 here, while the league colours fill it with 255. A row without
    // Pos lies at 0,0.
    EXPECT_EQ(table.getInfoByPos(100, 200)->ForceColor, (engine::Color{0, 255, 0}));
    EXPECT_EQ(table.getInfoByPos(0, 0)->ID, 1);
}

TEST(DominionNewsTable, TheFirstLevelIconAndTheLastShareTextWin)
{
    // The icon row has no Id and is stored under 0. The first level row has no Icon and does not
    // count as the first, so "a" wins.
    putTable("dominion_infomation_icon", R"(<r><dominion_infomation_icon><List Icon="any"/></dominion_infomation_icon>
        <dominion_infomation_id_share><List Id="1" Tid="a"/><List Id="1" Tid="b"/></dominion_infomation_id_share>
        <dominion_lv_icon><List Lv="1"/><List Lv="1" Icon="a"/><List Lv="1" Icon="b"/></dominion_lv_icon></r>)");
    const DominionInfomationConfig table;
    EXPECT_STREQ(table.getIconFile(0), "any");
    EXPECT_EQ(table.getDominionShareConfig(1)->Tid, "b");
    EXPECT_STREQ(table.getLvIcon(1), "a");
    EXPECT_EQ(table.getLvIcon(2), nullptr);
}

TEST(ExpeditionTables, SearchCostBandsAndAbsentRevengeNumbers)
{
    // The searches are listed out of order, yet 4 must still find the row with ID 1.
    putTable("anabasis_reset", R"(<r><a ID="5" Resource="6,2"/><a ID="1" Resource="6,1"/></r>)");
    putTable("revenge", R"(<r revenge_cost="7,10" max_buff="9"><buff><a times="1" cost="20"/><a times="2"/></buff>
        <reward><a revenge_point="300"/><a/></reward></r>)");
    const CAnabasisResetConfig searches;
    const CRevengeConfig revenge;

    EXPECT_FALSE(searches.getSearchCost(0));
    EXPECT_EQ(*searches.getSearchCost(4), (NumberValue{6, 1}));
    EXPECT_EQ(*searches.getSearchCost(5), (NumberValue{6, 2}));
    // The limit follows the buff rows, not the max_buff attribute of 9.
    EXPECT_EQ(revenge.getMaxBuffTimes(), 2);
    EXPECT_EQ(revenge.getRevengeBuffInfo(2)->cost, 0);
    // A reward without points keeps its place in the list as 0.
    EXPECT_EQ(revenge.getAwardPoint(), (std::vector{300, 0}));
}

} // namespace
