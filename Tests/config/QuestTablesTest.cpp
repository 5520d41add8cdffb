/*
 * Checks the quest, campaign, monster and newcomer tables, from single attributes to the texts
 * built out of them. Quest texts join several tables: the quest row picks the kind of target, and
 * the building, science or icon table supplies the name, so those texts are stored before a name
 * is asked for. As the tables keep what was read before a bad row, some tests also check what is
 * left after the reading has ended early.
 */
#include "Tests/config/TableFixtures.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/campaign/CPveConfig.h"
#include "config/event/CActivityIconConfig.h"
#include "config/event/CNewBieMainConfig.h"
#include "config/quest/CDailyActivityConfig.h"
#include "config/quest/CUpRewardConfig.h"
#include "config/quest/QuestConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(QuestTable, TextsAreFilledByTheKindOfTarget)
{
    // The frame shows which value went into which placeholder, and a brace left in a result means
    // that nothing was filled in.
    putTexts({{"frame", "{1}|{2}"}, {"wall", "Wall"}, {"lore", "Lore"}, {"food", "Food"}});
    putTable("client_building", R"(<r><item build_Type="2"><List name_tid="wall"/></item></r>)");
    putTable("science", R"(<r><ScienceType Type="1" Return="0"><ScienceID ID="5" Tid="lore"/></ScienceType></r>)");
    putTable("ui_common_icon", R"(<r><List ID="3" tid="food"/></r>)");
    // Type 39 turns 7200 seconds into 2 hours, but a link to a building takes over and shows the
    // plain number. Type 18 needs both a SkipType and a known science for its name. Types 57, 62
    // and 67 use only the end of the subtype: 1203 gives 3 and 10204 gives 4. Type 66 puts a known
    // resource first and the number second, and falls back to the plain number otherwise.
    const std::pair<const char*, const char*> cases[] = {
        {R"(SkipType="2" SkipValue="2" Type="39")", "7200|Wall"},
        {R"(SkipType="5" SkipValue="77")", "{1}|{2}"},
        {R"(SkipType="2" SkipValue="2" Type="18" SubType="5")", "7200|Lore"},
        {R"(SkipType="5" Type="18" SubType="6")", "{1}|{2}"},
        {R"(Type="39" SubType="4")", "2|4"},
        {R"(Type="57" SubType="1203")", "7200|3"},
        {R"(Type="67" SubType="1203")", "7200|3"},
        {R"(Type="62" SubType="10204")", "2|4"},
        {R"(Type="66" SubType="3")", "Food|7200"},
        {R"(Type="66" SubType="4")", "7200|{2}"},
        {R"(Type="18" SubType="5")", "7200|{2}"},
    };
    for (const auto& [attributes, expected] : cases) {
        // Each case overwrites the quest text and builds a new table, while the name tables stay
        // as they are.
        putTable("quest", std::string(R"(<r><QuestID ID="1" TidName="frame" TidInfo="wall" )") + attributes +
                              R"(><List Progress="7200"/></QuestID></r>)");
        const QuestConfig table;
        const QuestCofigInfo& quest = *table.getQuestConfigInfo(1);
        EXPECT_EQ(quest.getNameText(1), expected) << attributes;
        EXPECT_EQ(quest.getInfoText(1), "Wall");
        // The quest has one level, and a level past it gives an empty text.
        EXPECT_EQ(quest.getNameText(2), "");
    }
}

TEST(QuestTable, ACountOfOneTakesTheTextsFormForOne)
{
    // The quest texts are filled in plain digits, yet like every table text in the form for one where it counts one.
    TestFiles::putAsset("resource/test_counts.xml", R"(<Texts><Group>
        <Text Id="hours" t="Rule for {1} hours" one="Rule for {1} hour"/></Group></Texts>)");
    TextConfigManager::singleton()->loadConfigFile("resource/test_counts.xml");
    // Type 39 divides by 3600, so 3600 seconds count as one and select the singular form.
    const std::pair<const char*, const char*> cases[] = {
        {"3600", "Rule for 1 hour"}, {"7200", "Rule for 2 hours"}, {"36000000", "Rule for 10000 hours"}};
    for (const auto& [seconds, expected] : cases) {
        putTable("quest", std::string(R"(<r><QuestID ID="1" TidName="hours" TidInfo="hours" Type="39">)") +
                              R"(<List Progress=")" + seconds + R"("/></QuestID></r>)");
        const QuestConfig table;
        EXPECT_EQ(table.getQuestConfigInfo(1)->getNameText(1), expected) << seconds;
    }
}

TEST(QuestTable, LinksLevelsAndOpeningDays)
{
    putTable("quest",
             R"(<r><QuestID ID="1" SkipWeb="a;b" Refresh="1" NewBieClass="1"><List Lv="5" RewardItem="7,2"/></QuestID>
        <QuestID ID="2" SkipWeb="a" NewBieClass="2" NewBieEnableDay="86400"/></r>)");
    const QuestConfig table;
    // The second page is the part after the semicolon, or the first page again when there is only
    // one.
    EXPECT_EQ(table.getQuestConfigInfo(1)->SkipWeb2, "b");
    EXPECT_EQ(table.getQuestConfigInfo(2)->SkipWeb2, "a");
    // Refresh="1" does not turn the flag on.
    EXPECT_FALSE(table.getQuestConfigInfo(1)->Refresh);
    // Quest levels go by position: the only row is level 1 although it says Lv="5".
    EXPECT_EQ(table.getQuestLvInfo(1, 1)->RewardItem, (std::vector<IDValue>{{7, 2}}));
    EXPECT_FALSE(table.getQuestLvInfo(1, 5));
    // The enabling time is in seconds and the day counts from 1: 86400 is one day later, day 2. A
    // class without a time opens on day 1.
    EXPECT_EQ(table.getEnableDayMap(), (std::map<int, int>{{1, 1}, {2, 2}}));
}

TEST(QuestTable, NewcomerTiers)
{
    // The Reward element is left open so that a third tier can be added. The tiers are out of
    // order, so the sections below depend on sorting.
    const std::string tiers = R"(<r><Reward type="2,4"><List FinishVal="20"/><List FinishVal="10" Reward="2,1,1"/>)";
    putTable("newbie_quest", tiers + R"(<List FinishVal="30" Reward="1,2;2,7,3"/></Reward></r>)");
    const QuestConfig table;
    // A value on a border belongs to the section above it: 10 gives 10 to 20. At the highest tier
    // both ends are 30.
    for (const auto& [value, section] : std::map<int, NumberValue>{{5, {0, 10}}, {10, {10, 20}}, {30, {30, 30}}}) {
        // -1 is never a border here, so both ends must have been written by the call.
        NumberValue found{-1, -1};
        table.getNewBieSection(value, found.first, found.second);
        EXPECT_EQ(found, section) << value;
    }
    // The shown reward comes from the highest tier, 30. "1,2" is too short, and "2,7,3" gives id 7
    // and amount 3.
    EXPECT_EQ(*table.getNewBieShow(), (IDValue{7, 3}));
    // The type attribute is a list and not a range, so 3 is not included in "2,4".
    EXPECT_TRUE(table.isNewBieTipNeedPop(4));
    EXPECT_FALSE(table.isNewBieTipNeedPop(3));

    // Now 20 is the highest tier. The reward of tier 10 is not used in its place.
    putTable("newbie_quest", tiers + "</Reward></r>");
    EXPECT_EQ(*QuestConfig().getNewBieShow(), IDValue{}) << "the highest tier has no reward";
}

TEST(DailyActivityTable, ALevelDoesNotFallBackToALowerOne)
{
    // The second entry for city level 5 adds a name to the task and leaves its number alone. In
    // ActItem the group of three numbers is no pair and is dropped.
    putTable("daily_activity", R"(<r><City Citylv="5"><List ActType="1" ActNum="3" ActItem="1001,2;1,2,3"/></City>
        <City><List ActType="2"/></City><City Citylv="5"><List ActType="1" ActName="n"/></City></r>)");
    const CDailyActivityConfig table;
    const Stu_DailyActivity& task = *table.getDailyActivtyConfigByType(5, 1);
    EXPECT_EQ(task.ActNum, 3);
    EXPECT_EQ(task.ActName, "n");
    EXPECT_EQ(task.ActItem, (Pairs{{1001, 2}}));
    EXPECT_FALSE(table.getDailyActivtyConfigByType(6, 1));
    // A city without a level is not stored under level 0.
    EXPECT_FALSE(table.getDailyActivtyConfigByType(0, 2));
}

TEST(UpRewardTable, AMalformedRewardIsAnEmptyListNotAMissingOne)
{
    putTable("up_reward",
             R"(<r><CityUp icon="i"><a CityLv="2" Reward="1,2,3"/><a CityLv="3" Reward="7,1"/></CityUp></r>)");
    const CUpRewardConfig table;
    // The row exists, so the pointer is valid and the list behind it empty. A section that is
    // absent altogether gives null.
    EXPECT_EQ(*table.getCityReward(2), Pairs{});
    EXPECT_EQ(*table.getCityReward(3), (Pairs{{7, 1}}));
    EXPECT_FALSE(table.getLordReward(3));
}

TEST(NewcomerTables, PrioritiesAndTotals)
{
    // Type 1 is listed twice to tell apart which row the data and which the priority come from.
    putTable("today_active", R"(<r><a Type="1" NotePriority="5" Image="old"/><a Type="1" NotePriority="6" Image="new"/>
        <a Type="2" ActivityID="3001" NotePriority="7"/></r>)");
    putTable("newbie_invest", R"(<r Price="9"><a Id="1" Value="100" Reward="1,1,50;2,2"/><a Id="2" Value="200"/></r>)");
    putTable("newbie_flower", R"(<r><Reward><a Flower_Time="1" type="0.5"/><a Flower_Time="2"/></Reward></r>)");
    CNewBieMainConfig table;
    table.init();

    EXPECT_EQ(table.getData(1)->Image, "new");
    // The priority is 10000 plus the one in the first row, 5, although the image comes from the
    // second.
    EXPECT_EQ(table.getPriority(1, eActivePriority::PageEntry), 10005);
    // A row with an ActivityID is found by that id among the server activities, and not by its
    // type.
    EXPECT_EQ(table.getPriority(3001, eActivePriority::ServerActivity), 10007);
    EXPECT_EQ(table.getPriority(2, eActivePriority::PageEntry), 0);
    EXPECT_FALSE(table.getData(2));
    EXPECT_EQ(table.getInvestTotal(), 300);
    // In each reward group the first number is skipped: "1,1,50" gives id 1 and amount 50.
    EXPECT_EQ(table.getInvest(1)->Reward, (std::vector<IDValue>{{1, 50}}));
    EXPECT_EQ(table.getFlowerScal(1), 0.5F);
    // The row without a scale still counts.
    EXPECT_EQ(table.getFlowerScaleCount(), 2);
}

TEST(ActivityIconTable, ARepeatedIdKeepsWhatItLeavesOut)
{
    putTable("activity_icon", R"(<r><activity_target><List TargetID="2" DescribeTid="d"/></activity_target>
        <activity_type><List ActivityID="1" Icon="a" NameTid="n"/><List ActivityID="1" Icon="b"/></activity_type></r>)");
    const CActivityIconConfig table;
    EXPECT_EQ(table.getActivityCfgInfo(1)->Icon, "b");
    EXPECT_EQ(table.getActivityCfgInfo(1)->NameTid, "n");
    EXPECT_EQ(table.getActivityTargetCfgInfo(2)->DescribeTid, "d");
}

TEST(MonsterTable, IncompleteRowsAreLeftOutAndARepeatedIdEndsTheReading)
{
    // hit_effect is left to the caller, so a row can be made incomplete by not passing it.
    const auto monster = [](const std::string& attributes) {
        return R"(<monster area="1" drop_id="1" battle_time="1" pve="1" model="1" drop_item_first="1" )" + attributes +
               "/>";
    };
    putTable("monster", "<root>" + monster(R"(id="1" type="1" lv="25" hit_effect="0" drop_item="4,5")") +
                            monster(R"(id="2" type="1" lv="30")") +
                            monster(R"(id="3" type="2" lv="12" hit_effect="0")") +
                            monster(R"(id="1" type="2" lv="50" hit_effect="0")") +
                            monster(R"(id="4" type="1" lv="60" hit_effect="0")") + "</root>");
    CMonsterConfig table;
    // The repeated id makes the reading fail, but the rows before it can still be looked up.
    EXPECT_FALSE(table.reload());

    EXPECT_EQ(table.getAll().size(), 2U);
    EXPECT_EQ(table.getMonsterConfigInfo(1)->drop_item, (std::vector{4, 5}));
    EXPECT_TRUE(table.getMonsterConfigInfo(3)->isElite());
    // Row 2 is left out of the table, yet its level 30 counts. The levels 50 and 60 do not, as the
    // reading ended at the repeated id.
    EXPECT_EQ(table.getMaxLevel(), 30);
    EXPECT_EQ(table.getMaxEliteLevel(), 12);
}

TEST(CampaignTable, StagesAreFoundThroughTheirChapterAndDifficulty)
{
    // A stage id holds its chapter in front of the last two digits: 20305 is stage 5 of chapter
    // 203. The chapters are out of order, and 99 and 501 lie outside the range of ordinary stages.
    putTable("pve_config", R"(<r><c Chapter="99"><s LengthID="9901"/></c><c Chapter="102"/><c Chapter="101"/>
        <c Chapter="203" FightMap="map"><s LengthID="20305" Tid="a,b"><h heroId="2,1,2" Tid="hint"/></s>
            <s LengthID="20306" IfBoss="1"><h/></s></c>
        <c Chapter="501"><s LengthID="50101" HeroForm="7,8"/></c></r>)");
    const CPveConfig table;

    const CheckpointInfo& stage = *table.getPointInfo(20305);
    EXPECT_FALSE(stage.IfBoss) << "an absent flag reads 0";
    EXPECT_EQ(table.getPveInfoById(203)->Sound, 0);
    // Hero ids form a set, so the repeated 2 appears once.
    EXPECT_EQ(stage.help.at(0).heroId, (std::set{1, 2}));
    EXPECT_TRUE(table.getPointInfo(20306)->IfBoss);
    // This hint names no text of its own and takes the one from the hint before, which belongs to
    // another stage.
    EXPECT_EQ(table.getPointInfo(20306)->help.at(0).Tid, "hint");
    // Only the chapter matters for the map: stage 20399 is not listed, but chapter 203 is.
    EXPECT_STREQ(table.getFightMapImagePath(20399), "map");
    EXPECT_EQ(table.getMonsterPointInfo(50101)->HeroForm, (std::vector{7, 8}));
    for (const int unknown : {-20305, 9901, 20307, 50101}) {
        EXPECT_FALSE(table.getPointInfo(unknown)) << unknown;
    }
    EXPECT_EQ(table.getPveCount(), 2);
    EXPECT_EQ(table.getFirstPoint(), 101);
    // The difficulty counts from 0, so ids from 20000 give 1. An id as small as 5 is held to 0 and
    // does not go negative.
    EXPECT_EQ(CPveConfig::getDifficultyById(20305), 1);
    EXPECT_EQ(CPveConfig::getDifficultyById(5), 0);
    // Both indexes count from 0: chapter 3 and stage 5 make 305.
    EXPECT_EQ(CPveConfig::getIdByIndex(2, 4), 305);
}

TEST(CampaignTable, ArmiesAndStars)
{
    // A garrison needs six numbers. Of the first group the test reads the first two for the hero
    // and the last two for the soldiers.
    putTable("pve_monster", R"(<r><q ID="1" Hero="7,8,9,10,11,12;13,14,15,16,17"/><q ID="2" Hero="7,8,9"/></r>)");
    // The second row has no chapter and therefore belongs to the one before, 101.
    putTable("pve_star", R"(<r star="0.5,0.75,1,9"><l Chapter="101"/><l StarNum="4,8"/></r>)");
    const CPveConfig table;
    const PveHeroInfo& army = *table.getHeroInfo(1);
    EXPECT_EQ((std::vector{army.heroId, army.heroLevel, army.soldierId, army.soldierLevel}),
              (std::vector{7, 8, 11, 12}));
    EXPECT_EQ(table.getHeroInfo(2)->heroId, 0);
    EXPECT_EQ(table.getPassCondition(1), 0.75F);
    // Only three pass conditions are kept, so index 3 gives 0 and not the 9 in the text.
    EXPECT_EQ(table.getPassCondition(3), 0);
    EXPECT_EQ(table.getBaseValue(101), 4);
    // A chapter without star numbers has a base value of 1.
    EXPECT_EQ(table.getBaseValue(102), 1);
}

} // namespace
