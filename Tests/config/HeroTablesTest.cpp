/*
 * Checks how the hero, soldier, fairy, soul, equipment and skill tables read their XML and answer
 * lookups. Each test stores its samples with putTable before it builds the config that reads them,
 * and some configs join several files, such as a hero with its growth rows. The cases centre on
 * three questions: whether a repeated id replaces, extends or leaves the earlier row, whether a
 * level is a position or an attribute, and what a lookup returns when nothing matches.
 */
#include "Tests/config/TableFixtures.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/hero/SoulConfig.h"
#include "config/skill/ArmySkillConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/skill/VedioSkillConfig.h"
#include "config/troop/CFariyConfig.h"
#include "config/troop/CSoulOfferConfig.h"
#include "config/troop/SoldierConfig.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(HeroTable, GrowthIsPositionalAndCappedByTheTownHall)
{
    putTable("hero_level_grow", R"(<r><LVGrowType ID="7">
        <List Lv="10" Exp="100" LVUpNeedHome="3"/><List Lv="20" Exp="900" LVUpNeedHome="5"/></LVGrowType></r>)");
    putTable("hero_star_grow", R"(<r><StarGrowType ID="9"><List Chipnum="1"/><List Chipnum="2"/></StarGrowType>
        <StarGrowType ID="9"><List Chipnum="30" StarUpNeed="6,500;1"/></StarGrowType></r>)");
    const HeroConfig table;

    // Growth rows are looked up by position from 1, so the row with Lv 10 is level 1. Positions 0
    // and 3 lie outside the two rows and give 0.
    EXPECT_EQ(table.getLvGrowExp(1, 7), 100);
    EXPECT_EQ(table.getLvGrowHomeLevel(2, 7), 5);
    EXPECT_EQ(table.getLvGrowExp(0, 7), 0);
    EXPECT_EQ(table.getLvGrowExp(3, 7), 0);
    // The cap is one more than the Lv of the highest row whose LVUpNeedHome the hall reaches:
    // halls 3 and 4 meet only the first row, 10 + 1 = 11, and from 5 on it is 20 + 1 = 21. Below 3
    // no row is met and the cap is 0.
    for (const auto& [hall, cap] : std::map<int, int>{{-1, 0}, {2, 0}, {3, 11}, {4, 11}, {5, 21}, {99, 21}}) {
        EXPECT_EQ(table.getHeroMaxLevelByHomeLevel(hall), cap) << hall;
    }
    EXPECT_EQ(table.getStarGrowChipnum(1, 9), 30);
    // The lone 1 after the semicolon has no value and is dropped, leaving a single pair.
    EXPECT_EQ(table.getStarGrowAttributeNeed(1, 9), (std::vector<IDValue>{{6, 500}}));
    EXPECT_TRUE(table.getStarGrowAttributeNeed(2, 9).empty());
}

TEST(HeroTable, AHeroTakesItsLimitsFromTheGrowthRowsAndALaterRowReplacesIt)
{
    putTable("hero", R"(<r><Hero Name="no id"/><Hero ID="1" Name="first" Quality="4"><Star/><Star/></Hero>
        <Hero ID="1" Race="2" Range="1" LVGrowType="1" StarGrowType="8" PopulationType="1" Soldier="7.9"
              SoulBest="101,1;5;102,0"><Star ATKOrder="2,1"><Lv ATK="5" DEF="6"/></Star></Hero><Hero ID="2"/></r>)");
    putTable("soldier_population",
             R"(<r><PopulationType ID="1"><List/><List SoldierNum1="10" SoldierNum5="50"/></PopulationType></r>)");
    putTable("hero_level_grow", R"(<r><LVGrowType ID="1"><List Lv="1"/><List Lv="2"/><List Lv="3"/></LVGrowType></r>)");
    const HeroConfig table;

    // The row without an ID is not stored, and the two rows for hero 1 count once.
    ASSERT_EQ(table.getAllHeroCfg().size(), 2U);
    const HeroCfgInfo& hero = *table.getHeroCfgInfoByID(1);
    // The later row replaces the earlier one completely, so the name it does not give is empty and
    // the two old stars give way to its single one.
    EXPECT_EQ(hero.Name, "");
    EXPECT_EQ(hero.Soldier, 7);
    EXPECT_EQ(hero.maxLevel, 3) << "one level for each growth row";
    // No growth rows exist for star type 8, so the star limit is 0.
    EXPECT_EQ(hero.maxStar, 0);
    // The entry 5 is no pair and is skipped without using up a position: 101 gets index 0 and 102
    // gets index 1.
    EXPECT_EQ(hero.soulBest, (std::vector<ClientSoulSlot>{{true, 1, 101, 0}, {false, 0, 102, 1}}));
    // Race goes under key 1 and Range under key 3. Key 2 is absent because the row sets nothing
    // for it, and a hero with no such attribute has an empty map.
    EXPECT_EQ(hero.heroLimit, (std::map<int, int>{{1, 2}, {3, 1}}));
    ASSERT_EQ(hero.stars.size(), 1U);
    EXPECT_EQ(hero.stars[0].ATKOrder, 2);
    EXPECT_EQ(hero.stars[0].levels.at(0).DEF, 6);
    EXPECT_TRUE(table.getHeroCfgInfoByID(2)->heroLimit.empty());

    // The second population row supplies 50 from SoldierNum5. A column that does not exist, 6, or
    // an unknown id, 3, gives 0.
    EXPECT_EQ(table.getHeroSoldierNumByStar(1, 2, 5), 50);
    EXPECT_EQ(table.getHeroSoldierNumByStar(1, 2, 6), 0);
    EXPECT_EQ(table.getHeroSoldierNumByStar(3, 2, 5), 0);
}

TEST(SoldierTable, LevelsAccumulateAndOnlyBuildableSoldiersHaveAPlace)
{
    putTable("soldier", R"(<r ModelPath="m/"><Soldier Place="1"/>
        <Soldier ID="1" Place="5"><List LV="9" Model="a" Upgrade_Build="28,1" Upgrade_Item="7,2;8,3"
                                        OneProNeed="1,2.5;3,4;5,6,7" Load="1.5"/></Soldier>
        <Soldier ID="2" Place="6"><List/></Soldier>
        <Soldier ID="1" Place="5" Race="3" ArmyType="4"><List ATK="8"/></Soldier></r>)");
    SoldierConfig table;
    // The pointers below are dereferenced unchecked, so a failed load has to stop the test here.
    ASSERT_TRUE(table.initialize());

    const SoldierLvCfg& first = *table.getSoldierLvCfgInfo(1, 1);
    EXPECT_EQ(first.Model, "m/a");
    // Only the first pair of Upgrade_Item is used; 8,3 is ignored.
    EXPECT_EQ(first.upgradeItemId, 7);
    EXPECT_EQ(first.upgradeItemCount, 2);
    EXPECT_EQ(first.Load, 1.5F);
    // Fractions are kept in these pairs, and the entry with three numbers is dropped.
    EXPECT_EQ(first.OneProNeed, (std::vector<DoubleIDValue>{{1, 2.5}, {3, 4}}));
    // The second element for soldier 1 appends its row as level 2 instead of starting over, and
    // the LV of 9 plays no part in the lookup.
    EXPECT_EQ(table.getSoldierLvCfgInfo(1, 2)->ATK, 8);
    EXPECT_FALSE(table.getSoldierLvCfgInfo(1, 3));
    EXPECT_FALSE(table.getSoldierCfgInfo(0));
    // Race and ArmyType come from the later element. Unlike a hero's limits, an unset one is kept,
    // as 0 under key 3.
    EXPECT_EQ(table.getSoldierCfgInfo(1)->limits, (std::map<int, int>{{1, 3}, {2, 4}, {3, 0}}));
    // Soldier 2 has a Place but no Upgrade_Build, so place 6 does not appear in the map.
    EXPECT_EQ(table.getSoldiersByPlace(), (std::map<int, const SoldierCfgInfo*>{{5, table.getSoldierCfgInfo(1)}}));
}

TEST(FairyTable, ALaterRowReplacesTheWholeRow)
{
    putTable("fairy", R"(<r ImagePath="p/"><a ID="1" HP="9" OneProNeedR="3,1"/>
        <b ID="1" ATK="12x" IconSmall="s" OneReliveNeedr="4,2"/></r>)");
    const CFariyConfig table;
    const FariyData& fairy = *table.getFariyData(1);
    // A number is read up to the first character that does not fit, so 12x gives 12. HP is 0
    // because nothing of the earlier row survives.
    EXPECT_EQ(fairy.ATK, 12);
    EXPECT_EQ(fairy.HP, 0);
    EXPECT_EQ(fairy.IconSmall, "p/s");
    // The image path is put in front even of a missing icon, so an unset icon is the bare path and
    // not an empty string.
    EXPECT_EQ(fairy.IconBody, "p/");
    EXPECT_TRUE(fairy.OneProNeedR.empty());
    EXPECT_EQ(fairy.OneReliveNeedr, (Pairs{{4, 2}}));
}

TEST(SoulOfferTable, TheCostStaysAtTheLastOneListed)
{
    putTable("soul_offer", R"(<r><Offer WoodName="wood"><list Level="1" OfferNeed="100,200,400"/>
        <other Level="1" OfferNeed=""/><list Level="2"/></Offer></r>)");
    CSoulOfferConfig table;
    // Counts start at 0, so 0 costs 100 and 2 costs 400; beyond the list, and for -1, the last
    // cost applies. The later level 1 row with an empty OfferNeed does not erase these costs.
    for (const auto& [count, cost] : std::map<int, int>{{-1, 400}, {0, 100}, {2, 400}, {7, 400}}) {
        EXPECT_EQ(table.getSacrificeNeedSiliverByCount(1, count), cost) << count;
    }
    // Level 2 lists no costs at all, which gives 0.
    EXPECT_EQ(table.getSacrificeNeedSiliverByCount(2, 0), 0);

    const auto [name, icon] = table.getArrtributeString(AttributeNumber::Wood);
    EXPECT_STREQ(table.getIconOrName(name), "wood");
    // The offer has a WoodName but no icon attribute, and an unset one is a null pointer, not an
    // empty string.
    EXPECT_EQ(table.getIconOrName(icon), nullptr);
    EXPECT_EQ(table.getArrtributeString(AttributeNumber::Silver).first, name);
}

TEST(SoulTable, ALevelsPowerIsTheSoulsTimesTheLevelsFactor)
{
    putTable("soul_evo", R"(<r><SoulLock><list HeroHole="2" HeroLv="5"/></SoulLock>
        <SoulEvo><list Lv="3" PowerAddition="1.5" Colour="blue"/></SoulEvo></r>)");
    putTable("soul", R"(<r><ItemQua Image="plain"/><SoulType SoulId="1" Power="100">
        <List Lv="3" CulEffect="4,,5" Value=",,"/><List Lv="4"/></SoulType></r>)");
    const SoulConfig table;

    // Level 1 is the row with Lv 3, whose factor of 1.5 turns the soul's 100 into 150. No factor
    // is listed for Lv 4, so the power of level 2 is 0.
    EXPECT_EQ(table.getSoulLvInfo(1, 1)->Power, 150);
    EXPECT_EQ(table.getSoulLvInfo(1, 2)->Power, 0);
    // Empty parts are skipped in a list of numbers but kept in Value, where two commas make three
    // empty texts.
    EXPECT_EQ(table.getSoulLvInfo(1, 1)->CulEffect, (std::vector{4, 5}));
    EXPECT_EQ(table.getSoulLvInfo(1, 1)->Value, Texts(3));
    EXPECT_EQ(table.getSoulConfigInfo(1)->qualityImage, "plain");
    EXPECT_EQ(table.getSoulLockInfo(2)->HeroLv, 5);
    EXPECT_EQ(table.getSoulNameColorTid(3), "blue");
    // Two rows make level 2 the last. An unknown soul is never at its maximum, whatever the level.
    EXPECT_TRUE(table.isMaxLv(1, 2));
    EXPECT_FALSE(table.isMaxLv(1, 1));
    EXPECT_FALSE(table.isMaxLv(9, 5));
}

TEST(EquipmentTable, ARepeatedIdUpdatesTheRowAndAMissingSlotIsTheWeapons)
{
    putTable("equip", R"(<r><EquipQua Quality="2" Image="blue"/><List ID="1" Quality="2" Attrib_ID="5,6"/>
        <List ID="2" Position="3"/><Other ID="1" MaxLv="9"/><List Position="3"/></r>)");
    const HeroEquipConfig table;

    const Stu_Equip_Cfg& piece = *table.getEquipConfig(1);
    // Here a repeated ID adds to the row: MaxLv is new, while Quality and the attributes stay from
    // the first element.
    EXPECT_EQ(piece.MaxLv, 9);
    EXPECT_EQ(piece.qualityImage, "blue");
    EXPECT_EQ(piece.Attrib_ID, (std::vector{5, 6}));
    // Piece 1 has no Position and so counts as a weapon. It is listed once for each of its two
    // rows, and the shoes row without an ID is left out.
    EXPECT_EQ(table.getBestEquipQualityByType(EquipType::Weapon), (std::vector{1, 1}));
    EXPECT_EQ(table.getBestEquipQualityByType(EquipType::Shoes), (std::vector{2}));
    EXPECT_TRUE(table.getBestEquipQualityByType(EquipType::Armour).empty());
}

TEST(EquipmentTable, SideFiles)
{
    putTable("equip_expand", R"(<r><Strong_Type><Strong_Type ID="1">
        <List Lv="4" Strong_Use="22" NeedHome="22,3,9"/></Strong_Type></Strong_Type>
        <Enchant_Type><Enchant_Type ID="2"><List Lv="1" Drop="7"/></Enchant_Type></Enchant_Type></r>)");
    putTable("extrabuff", R"(<r><List ExtraBuffID="1" ShowValue="a,b;;c,"/></r>)");
    putTable("equipdiy", R"(<r><List ID="12345" ExtraBuff="1,2"/><List ID="0"/></r>)");
    putTable("equip_value", R"(<r><List ID="1" Lv="5,6;7"/><List ID="2" Type="3" Lv="1"/></r>)");
    const HeroEquipConfig table;

    const Stu_Strong_Type_Cfg& step = *table.getStrongTypeConfig(1, 4);
    // A Strong_Use that is no pair leaves the cost type at 0, while NeedHome takes its second
    // number and ignores the third.
    EXPECT_EQ(step.costType, 0);
    EXPECT_EQ(step.needBuildingLevel, 3);
    // These steps are found by their Lv attribute, so the only row is step 4 and there is no step
    // 1.
    EXPECT_FALSE(table.getStrongTypeConfig(1, 1));
    EXPECT_EQ(table.getEnchantTypeConfig(2, 1)->Drop, 7);
    // Commas and semicolons separate alike, and empty parts are dropped.
    EXPECT_EQ(table.getEquipExtraBuffConfig(1)->ShowValue, (Texts{"a", "b", "c"}));
    EXPECT_EQ(table.getEquipDiyConfig(12345)->equipId, 12);
    EXPECT_FALSE(table.getEquipDiyConfig(0));
    // The groups of Lv are joined into one list, 5, 6, 7, and counted from 1, so level 3 gives 7.
    // Levels 0 and 4 fall outside it and give -1.
    for (const auto& [level, value] : std::map<int, int>{{0, -1}, {1, 5}, {3, 7}, {4, -1}}) {
        EXPECT_EQ(table.getEquipExtraValueConfig(1, level), value) << level;
    }
    // The row with Type 3 gives -1 even for level 1, although it lists a value.
    EXPECT_EQ(table.getEquipExtraValueConfig(2, 1), -1);
}

TEST(SkillTables, TextsShowThisLevelAndTheStepToTheNext)
{
    putTexts({{"ui_show_1", "[{1}]"}, {"ui_show_2", "[{1} to {2}]"}, {"two", "{1} and {2}"}});
    // Both skill tables get the same rows, so any difference in the texts comes from the classes
    // themselves.
    const std::string levels =
        R"(<List Info="two" SimpleInfo="two" UpInfo="two" ShowVariable="10,20" ShowUpVariable="15"
                                        UpStarNeed="3"/><List Info="two"/>)";
    putTable("skill", R"(<r ImagePath="p/"><Skill ID="1" Icon="i">)" + levels + "</Skill></r>");
    putTable("armyskill", R"(<r><Armyskill ID="1">)" + levels + "</Armyskill></r>");
    const SkillConfig heroSkills;
    const ArmySkillConfig armySkills;

    EXPECT_EQ(heroSkills.getSkillInfo(1)->Icon, "p/i");
    EXPECT_EQ(heroSkills.getSkillLvInfo(1, 1)->getInfoText(), "[10] and [20]");
    // The first value has a next step and uses the two-value text, 10 to 15. ShowUpVariable holds
    // no second entry, so 20 keeps the one-value form.
    EXPECT_EQ(heroSkills.getSkillLvInfo(1, 1)->getUpInfoText(), "[10 to 15] and [20]");
    EXPECT_EQ(armySkills.getSkillLvInfo(1, 1)->getSimpleInfoText(), "[10] and [20]");
    EXPECT_EQ(armySkills.getSkillLvInfo(1, 1)->getUpInfoText(), "[10 to 15] and [20]");
    // Without values a hero skill still has one empty value; an army skill has none.
    EXPECT_EQ(heroSkills.getSkillLvInfo(1, 2)->getInfoText(), "[] and {2}");
    EXPECT_EQ(armySkills.getSkillLvInfo(1, 2)->getInfoText(), "{1} and {2}");

    EXPECT_FALSE(heroSkills.isSkillMaxLv(1, 1));
    EXPECT_TRUE(heroSkills.isSkillMaxLv(1, 2));
    EXPECT_TRUE(armySkills.skillIsMaxLevel(1, 0));
    // Level 1 asks for 3 stars, so 3 is enough and 2 is not. The last level cannot rise however
    // many stars there are, and neither can an unknown skill.
    EXPECT_TRUE(armySkills.skillCanLevelUp(1, 1, 3));
    EXPECT_FALSE(armySkills.skillCanLevelUp(1, 1, 2));
    EXPECT_FALSE(armySkills.skillCanLevelUp(1, 2, 5));
    EXPECT_FALSE(armySkills.skillCanLevelUp(9, 1, 5));
}

TEST(SkillExpressionTable, TheFirstSkillRowAndTheLastBuffRowWin)
{
    putTable("skill_expression", R"(<r><List skilID="2001" casttingAnim="4" hitShank="2" allHitTime="9"/>
        <List skilID=" " casttingAnim="5"/><List skilID="70000003" preTime="1"/></r>)");
    putTable("skill_buff_expression",
             R"(<r><List bufferID="1" bufferTime="5"/><List bufferID="1" bufferEffect="1,2;3"/></r>)");
    putTable("skill_expression_shanking", R"(<r><Shank id="1" move_limie_y="2.5"/></r>)");
    VedioSkillConfig table;

    // The ID joins skill and level, with the level in the last three digits: 2001 is skill 2,
    // level 1, and 70000003 is skill 70000, level 3. The blank ID is not stored under 0, 0.
    const SkillExpression& skill = *table.getSkillExpression({2, 1});
    EXPECT_EQ(skill.skillId, 2);
    EXPECT_EQ(skill.casting.anim, 4);
    // Any hitShank other than 0 can stand for true; here it is 2.
    EXPECT_TRUE(skill.hit.shake);
    EXPECT_EQ(skill.allHit.time, 9);
    EXPECT_FALSE(table.getSkillExpression({0, 0}));
    EXPECT_TRUE(table.getSkillExpression({70000, 3}));
    EXPECT_EQ(table.getBuffExpression(1)->bufferEffect, (std::vector{1, 2, 3}));
    // The later buff row replaces the first one whole, so its missing time is 0 and not 5.
    EXPECT_EQ(table.getBuffExpression(1)->bufferTime, 0);

    putTable("skill_expression", "<r/>");
    putTable("skill_expression_shanking", "<r/>");
    // Reloading empties the skill expressions but leaves the shank effects as first read, though
    // both files are now empty. The reference taken above must not be used from here on.
    table.reloadConfig();
    EXPECT_FALSE(table.getSkillExpression({2, 1}));
    EXPECT_EQ(table.getShankEffect(1)->move_limie_y, 2.5F);
}

} // namespace
