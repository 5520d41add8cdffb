/*
 * Checks how text becomes battle tables, from single numbers and lists of pairs up to whole XML
 * files. The token tests call the parsers directly, while the table tests read rows held by the
 * BattleEnv singleton. The last test loads the tables again for one broken file after another,
 * then reads the log, the loaded flag and the last table to see where loading stopped.
 */
#include "Engine/core/Log.h"
#include "Tests/battle/BattleTest.h"
#include "battle/tables/BattleEnv.h"
#include "battle/tables/SimpleTokenParser.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BattleTables = BattleTest;

// Joins the parser's success flag and its output argument into one value, so that a failed parse
// compares as empty and not as zero.
template <typename Number>
std::optional<Number> numberIn(const char* text)
{
    Number number{};
    return parseNumbers(text, number) ? std::optional(number) : std::nullopt;
}

TEST(BattleTokens, ReadTheNumberATokenStartsWith)
{
    // The number ends at the first character that cannot belong to it: "+4.5" read as an integer
    // gives 4 and "-12abc" gives -12. A value beyond the type's range fails instead of wrapping,
    // so 255 fits a uint8_t and 256 does not.
    EXPECT_EQ(numberIn<uint32_t>(" 42 "), 42u);
    EXPECT_EQ(numberIn<int32_t>("+4.5"), 4);
    EXPECT_EQ(numberIn<int32_t>("-12abc"), -12);
    EXPECT_EQ(numberIn<double>("-.5e1"), -5.0);
    EXPECT_EQ(numberIn<uint8_t>("255"), 255);
    EXPECT_FALSE(numberIn<uint8_t>("256"));
    EXPECT_FALSE(numberIn<int32_t>("2147483648"));
    for (const char* text : {"x1", " ", "+", "+-1", "nan", "1e99"}) {
        EXPECT_FALSE(numberIn<float>(text)) << text;
    }
}

TEST(BattleTokens, ListsKeepWhatCameBeforeABadPiece)
{
    // A bad piece ends the reading but leaves the pairs before it: "1,2;;3,4" yields 1,2 and never
    // reaches 3,4. One trailing semicolon and an empty text are accepted, a null pointer is not.
    const struct {
        const char* text;
        bool accepted;
        IntPairs pairs;
    } cases[] = {{"1,2;3,-4", true, {{1, 2}, {3, -4}}},
                 {"1,2;", true, {{1, 2}}},
                 {"", true, {}},
                 {"1,2;3", false, {{1, 2}}},
                 {"1,2;;3,4", false, {{1, 2}}},
                 {"1,2,3", false, {}},
                 {nullptr, false, {}}};
    for (const auto& c : cases) {
        IntPairs pairs;
        EXPECT_EQ(BattleEnv::parseString(c.text, pairs), c.accepted) << c.text;
        EXPECT_EQ(pairs, c.pairs) << c.text;
    }
}

TEST_F(BattleTables, AnswerLookUps)
{
    const BattleEnv& env = BattleEnv::instance();
    EXPECT_EQ(env.getBattleConfigInfo().getBattleCategory(BattleType::Territory), BattleCategory::City);
    EXPECT_EQ(env.getBattleConfigInfo().getBattleCategory(BattleType::Monster), BattleCategory::None);
    EXPECT_EQ(env.getSkillEffectConfigInfo(11)->groupId, 7);
    EXPECT_EQ(env.getSkillEffectConfigInfo(12)->groupId, 0);
    EXPECT_EQ(BattleEnv::getArmySinglePower(kHorse, 1), 2.5f);
    EXPECT_EQ(BattleEnv::getArmySinglePower(kHorse, 0) + BattleEnv::getArmySinglePower(kHorse, 2), 0.0f);

    EXPECT_EQ(env.getEquipID(7, 2), 2u);
    EXPECT_EQ(env.getEquipID(7, 3), 0u);
    EXPECT_THAT(env.getEquipConfigInfo(2)->attribIds, ElementsAre(21, 301));
    EXPECT_THAT(env.getEquipEffectValueEx(21, 1), ElementsAre(5, 6));
    // Level 3 answers 0 although level 4 has a value, so a look-up does not slip to the next
    // level.
    EXPECT_EQ(env.getEquipEffectValue(21, 3), 0);
    EXPECT_EQ(env.getEquipEffectValue(21, 4), 9);

    EXPECT_EQ(env.getMaxChapterNum(1), 2u);
    EXPECT_THAT(env.getPVELengthConfig(101)->heroNpc, ElementsAre(4));
    EXPECT_EQ(env.getPVELengthConfig(101)->firstDrops.at(0).amount, 5u);
    EXPECT_EQ(env.getPVEStarConfig(1)->rewards[1], (IntPairs{{1, -2}}));
    // The reference taken above stays in use across the reload. Exactly three entries afterwards
    // mean that the reload replaced the old ones and did not append to them.
    ASSERT_TRUE(BattleEnv::instance().reload(BattleConfigType::Campaign));
    EXPECT_THAT(env.getStarRule(), ElementsAre(3000, 6000, 9500));
}

TEST_F(BattleTables, StopAtTheFirstBadFileAndNameIt)
{
    std::string tooManyLevels;
    for (int level = 1; level <= 256; ++level) {
        tooManyLevels += "<List LV='" + std::to_string(level) + "'/>";
    }
    const std::pair<std::string, std::string> cases[] = {
        {"battle.xml", "<Setting><Max CritMax='1' ParryMax='1'/></Setting>"},
        {"battle.xml", "<Settings/>"},
        {"skillbuff.xml", "<BUFF><buff ID='1' time='1,5000,2' trigger='0,0'/></BUFF>"},
        {"hero.xml", "<HeroBase><Hero ID='1'><Star Star='2' ATKAI='1,1' ATKOrder='0,0'/></Hero></HeroBase>"},
        {"skill.xml", "<Skill><Skill ID='1'>" + tooManyLevels + "</Skill></Skill>"},
        {"soldier.xml", "<Soldier><Soldier ID='1' ATKAI='1,1'/></Soldier>"},
        {"armyskill.xml", "<Armyskill><Armyskill><List LV='1' UpNeedResource='1'/></Armyskill></Armyskill>"},
        {"building_function.xml", "<function_info><tower><a><b level='65536'/></a></tower></function_info>"},
        {"trap_constructor.xml", "<Root><TrapCost><List cost='1,2,3' ATKAI='1,1' ATKOrder='0,0'/></TrapCost></Root>"},
        {"buff_effect.xml", "<BuffEffect><List"},
        {"soul.xml", "<Soul><SoulType><List Lv='1'/></SoulType></Soul>"},
        {"equip.xml", "<Equip><List Upgrade_Reel='1'/></Equip>"},
        {"equip_value.xml", ""},
        {"pve_config.xml", "<Pve><Chapters><List DropItemFirst='' Drop_id=''/></Chapters></Pve>"},
        {"pve_monster.xml", "<Root><Queue Hero='1,1,300,1,1,1,1,1,1,1,1'/></Root>"},
        {"pve_star.xml", "<PveStar star='0.3,0.6'/>"},
    };
    std::string logged;
    engine::setLogSink([&logged](std::string_view line) { logged += line; });
    for (const auto& [file, content] : cases) {
        // Emptied for each case, so that the file name found below comes from this load and not
        // from the one before.
        logged.clear();
        EXPECT_FALSE(loadTables(file, content)) << file;
        EXPECT_FALSE(BattleEnv::instance().isLoaded());
        EXPECT_THAT(logged, HasSubstr(file));
        EXPECT_TRUE(BattleEnv::instance().getStarRule().empty()) << "the last table is not reached after " << file;
    }
    // The sink refers to the local string, so it has to be taken out before that string goes out
    // of scope.
    engine::setLogSink({});
    // The last case broke pve_star.xml, by which time the hero table had been read.
    EXPECT_NE(BattleEnv::instance().getHeroConfigInfo(1), nullptr) << "earlier tables keep their rows";
}

} // namespace
} // namespace battle
