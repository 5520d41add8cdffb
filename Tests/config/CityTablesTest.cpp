/*
 * Checks how the city, buff, queue, tip and research tables turn small XML samples into rows,
 * above all with repeated, incomplete or malformed elements. A test that reads a table first
 * stores its XML with putTable and then constructs the config, so an object built earlier must not
 * be expected to show a later text. The samples are deliberately irregular: odd element names,
 * misleading level attributes and lists of the wrong length each pin down one reading rule.
 */
#include "Tests/config/TableFixtures.h"
#include "config/buff/CBuffConfig.h"
#include "config/buff/CBuffEffect.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CCityHpConfig.h"
#include "config/city/CCityPlusConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CMainTipsConfig.h"
#include "config/city/CbuildingTipsConfig.h"
#include "config/city/QueueConfig.h"
#include "config/science/ScienceConfig.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using enum BuildingType;

TEST(BuildingFunctions, LevelsArePositionalAndEachGetterServesOneType)
{
    // Two elements of type 52 supply levels 1 and 2 of the farm. For the wall, counting starts at
    // the first info element of the first item: that is level 1 and its next sibling level 2,
    // whatever their level attributes say. The second item adds no level 3.
    putTable("building_function", R"(<r><resource>
        <item build_Type="52" item="7"><info harvest_num="1800" speed_up="5,10"/></item>
        <more build_Type="52" item="8"><info speed_up="1,2,3"/></more></resource>
        <wall><item><before/><info level="9" wear="1"/><after level="1" wear="2"/></item><item><info/></item></wall></r>)");
    const CBuildingFunctionConfig table;
    EXPECT_EQ(table.getWallFunction(Wall, 2)->wear, 2);
    EXPECT_FALSE(table.getWallFunction(Wall, 0) || table.getWallFunction(Wall, 3) || table.getWallFunction(Tower, 1));

    const ResourceFunction& first = *table.getResourctFunction(Farm, 1);
    const ResourceFunction& second = *table.getResourctFunction(Farm, 2);
    // The getter does not return the raw harvest_num: 1800 comes back as 0.5. A speed_up needs
    // exactly two numbers, so the three of the second row leave it empty.
    EXPECT_EQ(std::tie(first.harvest_num, first.speed_up, first.item), std::tuple(0.5, NumberValue{5, 10}, 7));
    EXPECT_EQ(std::tie(second.speed_up, second.item), std::tuple(NumberValue{}, 8));
}

TEST(BuildingLevels, ASecondElementOfATypeOnlyAddsRows)
{
    putTable("building_levelup_info", R"(<r>
        <item build_Type="52"><l level="1" requirement_worker="2" requirement_build_level="2,3;1,5;1,7"/></item>
        <item build_Type="52" could_remove="1"><l level="20" requirement_worker="1"/></item>
        <item build_Type="56" could_remove="1"/></r>)");
    const CBuildingLevelUpConfig table;
    // The maximum is the level attribute of the last row, 20, although the farm has just two rows
    // and getBuildInfo finds that one under 2.
    EXPECT_EQ(table.getMaxLevel(Farm), 20);
    EXPECT_EQ(table.getMaxLevel(Hospital), 0);
    // The could_remove of a type's second element is ignored. The hospital shows that an element
    // without rows still keeps its own flag.
    EXPECT_TRUE(!table.isBuildingCanRemove(Farm) && table.isBuildingCanRemove(Hospital));
    // Only 1 counts as true here; the 2 in the first row reads as false.
    EXPECT_TRUE(!table.getBuildInfo(Farm, 1)->requirement_worker && table.getBuildInfo(Farm, 2)->requirement_worker);
    // Of the two town hall pairs, 1,5 and 1,7, the first one counts. Asking about the missing
    // third row gives 0.
    EXPECT_EQ(table.getBuildRequirelvlFromInfo(table.getBuildInfo(Farm, 1), TownHall), 5);
    EXPECT_EQ(table.getBuildRequirelvlFromInfo(table.getBuildInfo(Farm, 3), TownHall), 0);
}

TEST(BuildingAreas, RepeatedSlotsAndOverlappingAreas)
{
    putTable("build_area", R"(<r><empty_area><s index="1" allow_build="51,52" if_move="1" city_lv_limit="2"/>
        <s index="1" allow_build="56" city_lv_limit="4"/><s index="2"/></empty_area>
        <open_area><a areaIndex="5" area_id="1"/><a areaIndex="2" area_id="1,3"/><a areaIndex="2" area_id="2"/></open_area></r>)");
    const CBuildingAreaConfig table;
    // For a repeated slot the allowed buildings stay those of the first row, while the town hall
    // limit below comes from the second, 4 instead of 2.
    EXPECT_THAT(*table.getBuildVec(1), ElementsAre(Sawmill, Farm));
    EXPECT_TRUE(table.isCanMove(1) && !table.isCanMove(2));
    EXPECT_EQ(table.getHomtTownLimit(1), 4);
    // Id 1 stands in two areas and yields 5, the first listed. Id 2 appears only in the repeated
    // row for area 2, which is ignored, hence -1.
    EXPECT_THAT((std::vector{table.getOpenIndex(1), table.getOpenIndex(2), table.getOpenIndex(3)}),
                ElementsAre(5, -1, 2));
}

TEST(ClientBuildings, RowsAndDetailTitles)
{
    putTexts({{"level", "Level"}});
    putTable("client_building", R"(<r sub1="level"><item build_Type="52" sound="3">
        <l level="7" offset="1,2" operate="2,3"/><l offset="1,2,3" scale="0.5"/></item></r>)");
    const CClientBuildingConfigManager table;
    const ClientBuildingInfo& first = *table.getInfo(Farm, 1);
    // The row is found as level 1 despite its level of 7. An offset must be a pair, so the three
    // numbers of the second row leave offset_y at 0.
    EXPECT_EQ(std::tie(first.build_Type, first.scale, first.offset_y), std::tuple(Farm, 0, 2));
    EXPECT_THAT(first.operate, ElementsAre(OPERATE_RESOURCE_INFO, OPERATE_UPGRADE));
    EXPECT_EQ(table.getInfo(Farm, 2)->offset_y, 0);
    EXPECT_STREQ(table.getDetailText(E_DETAIL_TITLE::First), "Level");
    // A title without an attribute is an empty string, whereas None gives a null pointer.
    EXPECT_STREQ(table.getDetailText(E_DETAIL_TITLE::Second), "");
    EXPECT_FALSE(table.getDetailText(E_DETAIL_TITLE::None));
}

TEST(BuffEffects, MergeRepeatedRowsAndNameThemselves)
{
    putTable("buff_effect", R"(<r><List EffectID="1" Type="3" Target="1" Value="5" Limit="7,1;2,4"/>
        <List EffectID="1" Value="-150" Vtype="1" Limit="2,5"/><List EffectID="2" Value="1250"/><List EffectID="x"/></r>)");
    const CBuffEffect table;
    // The rows for effect 1 merge: type and target stay from the first, the limit 2,5 replaces
    // 2,4, and the name ends with the limits in order of their ids, not of the file.
    EXPECT_EQ(table.getBuffEffectData(1)->getNameTid(), "Effect_3_1_0_2_5_7_1");
    // With Vtype 1 the value is shown in hundredths and cut towards zero, so -150 becomes -1%;
    // without it 1250 is shown as it is.
    EXPECT_EQ(table.getBuffEffectData(1)->getValueString(), "-1%");
    EXPECT_EQ(table.getBuffEffectData(2)->getValueString(), "1250");
    EXPECT_FALSE(table.getBuffEffectData(0));
}

TEST(BuffEffects, LimitsExcludeOnlyWhenBothAreSetAndDiffer)
{
    // Limits clash only under a shared id with two different non-zero values: id 3 has 1 against
    // 2. Equal values, a zero on either side or no shared id do not exclude.
    EXPECT_TRUE(CBuffEffect::bEffectLimit({{1, 2}, {3, 1}}, {{3, 2}}));
    EXPECT_FALSE(CBuffEffect::bEffectLimit({{1, 2}}, {{1, 2}}));
    EXPECT_FALSE(CBuffEffect::bEffectLimit({{1, 0}}, {{1, 3}}));
    EXPECT_FALSE(CBuffEffect::bEffectLimit({{1, 2}}, {{2, 3}}));
}

TEST(Buffs, AreListedByClass)
{
    putTable("buff", R"(<r><b ID="2" Class="1" Time="5"/><b ID="1" Class="1"/><b ID="2" Class="1"/></r>)");
    const CBuffConfig table;
    // The class list has one entry per row in file order, so the repeated ID 2 is listed twice.
    // Both entries point to the row that came last, which has no Time.
    EXPECT_THAT(*table.getBuffByClass(1), ElementsAre(table.getBuff(2), table.getBuff(1), table.getBuff(2)));
    EXPECT_EQ(table.getBuff(2)->Time, 0);
    EXPECT_FALSE(table.getBuffByClass(2));
}

TEST(CityBoosts, PairItemsWithShopEntries)
{
    putTable("city_plus", R"(<r><p PlusType="3"/><p PlusType="3" ItemId="101,102" ShopId="5"/>
        <p PlusType="4" ItemId="101" ShopId="5,6"/></r>)");
    const CCityPlusConfig table;
    // Items and shops pair up by position, and an item without a shop gets 0. With more shops than
    // items, as in type 4, no pair is made at all.
    EXPECT_THAT(table.getCityPlusData(3)->items, ElementsAre(testing::FieldsAre(101, 5), testing::FieldsAre(102, 0)));
    EXPECT_TRUE(table.getCityPlusData(4)->items.empty());
}

TEST(CityDurability, TheLastRowWithAnAttributeWins)
{
    putTable("city_hp", R"(<r><list BurnTime="1" ReplyTime="2" OutfireGold="2,150"/><more BurnTime="x"/></r>)");
    const CityHpCfgInfo info = CCityHpConfig().getCityHpCfgInfo();
    // The unreadable BurnTime of the later row overwrites 1 with 0, while attributes it lacks keep
    // their earlier values. The gold is the second number of the pair.
    EXPECT_EQ(std::tuple(info.BurnTime, info.ReplyTime, info.getOutFireGold()), std::tuple(0, 2, 150));
}

TEST(Queues, BoostRowsNeedTheWorkQueues)
{
    const std::string boosts = R"(<CityPlusQueue><list PlusType="1"/><list PlusType="1"/></CityPlusQueue>)";
    putTable("queue_config", "<r>" + boosts + "</r>");
    EXPECT_TRUE(QueueConfig().getBuildBuffQueueConfig().empty());

    putTable("queue_config",
             R"(<r><BuildQueue><list ID="3" Title="t"/><list ID="3" Icon="i"/></BuildQueue>)" + boosts + "</r>");
    const QueueConfig table;
    // Boost rows are not merged by PlusType, so both stay. Work queue rows with the same ID are,
    // which is why Title and Icon come from different rows.
    EXPECT_EQ(table.getBuildBuffQueueConfig().size(), 2U);
    EXPECT_EQ(table.getConfigByID(3)->Title + table.getConfigByID(3)->Icon, "ti");
}

TEST(Tips, FeaturesByLevelAndNotesByPriority)
{
    putTable("build_up_tip", R"(<r><active><a id="7" lv="3"/><a id="2" lv="5"/><a id="1" lv="3"/></active>
        <build_type id="1"><l level="2" building="3,4"/></build_type><fly_icon><f type="1"/></fly_icon></r>)");
    const CbuildingTipsConfig tips;
    // Only features of exactly the level asked for are returned, sorted by id rather than by file
    // order.
    EXPECT_THAT(tips.getAllFlyTip(3), ElementsAre(1, 7));
    EXPECT_THAT(tips.getBuildingTip(TownHall, 2)->building, ElementsAre(3, 4));
    // Unlike the positional tables, building tips are found by their level attribute, so the
    // single row is level 2 and level 1 is missing.
    EXPECT_FALSE(tips.getBuildingTip(TownHall, 1));
    EXPECT_EQ(tips.getBuildFlyTip(1)->page, -1);

    putTable("quick_note", R"(<r><n NoteType="1" NotePriority="4" NoteTid="t"/><n NoteType="2"/></r>)");
    const CMainTipsConfig notes;
    // The second note names neither priority nor text and takes both over from the row before it.
    // It then also replaces that row under priority 4.
    EXPECT_EQ(notes.notesByPriority.at(4), notes.getData(2));
    EXPECT_EQ(notes.getData(2)->NoteTid, "t");
}

TEST(Research, CategoriesCountFromZeroAndTheFirstRowWins)
{
    const std::string rest = R"(<ScienceType Type="2" Return="1"><ScienceID ID="7">
        <List Lv="3" Time="1"/><List Lv="3" Time="2"/><List Time="3"/></ScienceID><ScienceID ID="7"/></ScienceType>)";
    putTable("science", R"(<r><ScienceType Type="5" Return="50"><ScienceID ID="9"/></ScienceType>)" + rest + "</r>");
    const ScienceConfig table;
    // Type 2 is category 1. Type 5 would be category 4, which is out of range, so research 9 is
    // not found below.
    EXPECT_EQ(table.getScienceLvInfo(ScienceType{1}, 7, 3)->Time, 1);
    EXPECT_EQ(table.getScienceInfoByScienceId(7)->levels.size(), 1U);
    // The Return comes from the first category element, even though that category itself is
    // dropped; the 1 beside research 7 is not used.
    EXPECT_EQ(table.getScienceInfoByScienceId(7)->Return, 50);
    EXPECT_FALSE(table.getScienceInfo(ScienceType{2}, 7) || table.getScienceInfoByScienceId(9));
    EXPECT_FALSE(table.getScienceInfoByType(ScienceType{-1}) || table.getScienceInfoByType(ScienceType{4}));

    // When the first category has neither a Return nor any research, the research of the following
    // one is not found either.
    putTable("science", R"(<r><ScienceType Type="1"/>)" + rest + "</r>");
    EXPECT_FALSE(ScienceConfig().getScienceInfoByScienceId(7));
}

} // namespace
