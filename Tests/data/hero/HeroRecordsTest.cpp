/*
 * Checks hero data at three levels: the bytes of the hero messages, the client's record of one
 * hero and its soldiers, and the manager that keeps the records. The message tests turn hex text
 * into frames, some of them cut short, and read them with fromFrame. The record tests merge server
 * data through setServerInfo, which takes its steps in a fixed order and can stop part way. The
 * manager tests send whole frames through the dispatcher or call the manager directly, and then
 * look at its records.
 */
#include "Tests/support/Bytes.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "config/skill/SkillConfig.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"

namespace {

/// Hero 1001 at star 2 and level 8 with 320 soldiers of kind 1 at level 2, two souls, and two pieces worn.
constexpr std::string_view kHeroPart = "e9030000 02 08000000 05000000 02 03000000 00000000"
                                       "01000000 02000000 40010000 01000000 00000000 00000000 00000000"
                                       "0102 0204 0100 0000 0000";

// Only the pointer is passed on, so the frame has to carry its own length.
void receive(const std::string& frame)
{
    MessageSubject::singleton()->dispatch(frame.data());
}

std::string heroFrame(std::string_view body)
{
    return frameOf(CMSG_HERO_INFO::kId, body);
}

TEST(HeroMessages, HeroPartsComeFirstAndTheirEquipmentListsAfterThemAll)
{
    // The frame is a temporary that is gone after this statement, so the message must hold its own
    // copy of all that is read below. Joining kHeroPart.data() as a C string works only because
    // the view covers a whole literal and so ends in a zero.
    const auto message = CMSG_HERO_INFO::fromFrame(
        heroFrame(std::string("01000000") + kHeroPart.data() + "0200 01000000 07000000 02000000 09000000").data());
    ASSERT_EQ(message.heroes.size(), 1U);
    const HeroInfo& hero = message.heroes[0];
    EXPECT_EQ(hero.heroID, 1001);
    EXPECT_EQ(hero.star, 2);
    EXPECT_EQ(hero.level, 8);
    EXPECT_EQ(hero.exp, 5);
    EXPECT_EQ(hero.skillLevel, 2);
    EXPECT_EQ(hero.skillExp, 3);
    EXPECT_EQ(hero.army.soldierID, 1);
    EXPECT_EQ(hero.army.level, 2);
    // Numbers are little-endian: the bytes 40010000 are 0x140, which is 320.
    EXPECT_EQ(hero.army.amount, 320);
    EXPECT_EQ(hero.army.skillLevels, (std::array<int32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(hero.souls[1].level, 2);
    EXPECT_EQ(hero.souls[1].soulID, 4);
    EXPECT_EQ(hero.equips, (std::map<EquipType, uint32_t>{{EquipType{1}, 7}, {EquipType{2}, 9}}));

    HeroInfo back = hero;
    CMSG_HERO_INFO written;
    written.heroes = {back};
    EXPECT_EQ(written.toFrame(),
              heroFrame(std::string("01000000") + kHeroPart.data() + "0200 01000000 07000000 02000000 09000000"));
}

TEST(HeroMessages, ACountCanAskForNoMoreHeroesThanTheFrameHolds)
{
    // The frame gives its length as 6 and has only two bytes behind its id, too few for the
    // four-byte count, so no hero is read.
    EXPECT_TRUE(CMSG_HERO_INFO::fromFrame(bytesOf("0600 aa00 0100").data()).heroes.empty());

    // Four thousand million heroes announced, one whole part and half of another sent.
    const std::string cut = std::string("ffffffff") + kHeroPart.data() + "ea030000 01 0300";
    const auto message = CMSG_HERO_INFO::fromFrame(heroFrame(cut).data());
    // Reading ends with the frame, whatever the count says, and a hero that has been begun still
    // counts. Two of the four bytes of its level are there, and the level becomes 0, not 3. The
    // equipment lists follow after all hero parts, so the whole hero 1001 has none either.
    ASSERT_EQ(message.heroes.size(), 2U);
    EXPECT_EQ(message.heroes[1].heroID, 1002);
    EXPECT_EQ(message.heroes[1].star, 1);
    EXPECT_EQ(message.heroes[1].level, 0);
    EXPECT_TRUE(message.heroes[0].equips.empty());
    EXPECT_FALSE(message.isWhole());
}

TEST(HeroMessages, ANegativeListHasNoEntriesAndACutEntryKeepsItsSlot)
{
    // Read as a signed 16-bit number, fdff is -3. Read as unsigned it would announce 65,533
    // entries.
    const auto negative =
        CMSG_HERO_INFO::fromFrame(heroFrame(std::string("01000000") + kHeroPart.data() + "fdff").data());
    EXPECT_TRUE(negative.heroes.at(0).equips.empty());

    const auto cut =
        CMSG_HERO_INFO::fromFrame(heroFrame(std::string("01000000") + kHeroPart.data() + "0100 03000000 0700").data());
    // The slot number arrived whole, but only two of the four bytes of its piece did, so the slot
    // is kept with 0.
    EXPECT_EQ(cut.heroes.at(0).equips, (std::map<EquipType, uint32_t>{{EquipType{3}, 0}}));
}

TEST(HeroMessages, TheOtherHeroFramesAsWritten)
{
    const auto cooldowns =
        CMSG_HERO_SKILL_CD::fromFrame(frameOf(179, "0200 e9030000 3c000000 ea030000 00000000").data());
    ASSERT_EQ(cooldowns.cooldowns.size(), 2U);
    EXPECT_EQ(cooldowns.cooldowns[0].heroId, 1001);
    EXPECT_EQ(cooldowns.cooldowns[0].secondsLeft, 60);

    const auto draws = CMSG_HERO_DRAW_INFO::fromFrame(
        frameOf(350, "0100 0200 10000000 20000000 0300 0400 01000000 64000000 01000000 84030000").data());
    EXPECT_EQ(draws.freeDraws, 1);
    EXPECT_EQ(draws.freeGoldDraws, 2);
    EXPECT_EQ(draws.secondsToFreeDraw, 16);
    EXPECT_EQ(draws.secondsToFreeGoldDraw, 32);
    EXPECT_EQ(draws.dailyFreeDraws, 3);
    EXPECT_EQ(draws.dailyFreeGoldDraws, 4);
    EXPECT_EQ(draws.tenDrawCost, 900);

    // Single draws first on the wire, though the record keeps ten draws first.
    const auto today = CMSG_HERO_DRAW_EXTRA_INFO::fromFrame(frameOf(354, "05000000 02000000").data());
    EXPECT_EQ(today.oneDrawsToday, 5);
    EXPECT_EQ(today.tenDrawsToday, 2);

    const auto award = CMSG_HERO_KILL_MONSTER_AWARD::fromFrame(frameOf(800, "0700 ed030000").data());
    EXPECT_EQ(award.monsterLevel, 7);
    EXPECT_EQ(award.heroId, 1005);

    const auto flags =
        CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG::fromFrame(frameOf(801, "02 e9030000 01 ea030000 00").data());
    ASSERT_EQ(flags.flags.size(), 2U);
    EXPECT_TRUE(flags.flags[0].autoRecruit);
    EXPECT_FALSE(flags.flags[1].autoRecruit);
}

struct HeroRecords : UiTest {
    static HeroInfo serverHero(int heroId, uint8_t star, int level)
    {
        HeroInfo hero;
        hero.heroID = heroId;
        hero.star = star;
        hero.level = level;
        hero.skillLevel = 1;
        hero.army = {.soldierID = 1, .level = 1, .amount = 10, .skillLevels = {1, 0, 0, 0}};
        return hero;
    }
};

TEST_F(HeroRecords, ARecordHasFourSlotsFromItsCreationAndIsNotOwnedUntilTheServerSaysSo)
{
    const auto hero = ClientHeroInfo::create(1001);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->equips.size(), 4U);
    EXPECT_EQ(hero->soulSlots.size(), 5U);
    EXPECT_FALSE(hero->isOwned);
    EXPECT_EQ(hero->star, 0);
    EXPECT_EQ(hero->attackEx, 0);
    EXPECT_EQ(hero->soldierMaxAmountEx, 0);
    EXPECT_EQ(ClientHeroInfo::create(424242), nullptr);

    // 0 experience needed counts as full; 0 chips needed as none.
    EXPECT_EQ(hero->getExpPercent(), 1.0F);
    hero->chipNeed = 0;
    EXPECT_EQ(hero->getChipPercent(), 0.0F);
    hero->chipNeed = 100;
    hero->chipCount = 150;
    EXPECT_EQ(hero->getChipPercent(), 1.5F);
}

TEST_F(HeroRecords, AStarBeyondTheTableStopsTheUpdateThere)
{
    auto hero = ClientHeroInfo::create(1001);
    ASSERT_TRUE(hero->setServerInfo(serverHero(1001, 2, 3), true));
    const int levelBefore = hero->level;
    EXPECT_FALSE(hero->setServerInfo(serverHero(1002, 2, 5), true));

    // The result does not tell whether the update was complete. Star 99 is stored first, then its
    // missing row ends the update before the level is reached, and the answer is still true. It
    // was false above because the data belonged to another hero.
    EXPECT_TRUE(hero->setServerInfo(serverHero(1001, 99, 5), true));
    EXPECT_EQ(hero->star, 99);
    EXPECT_EQ(hero->level, levelBefore);
}

TEST_F(HeroRecords, ALevelBeyondTheTableKeepsTheSkillUpgradeOfBefore)
{
    auto hero = ClientHeroInfo::create(1001);
    ASSERT_TRUE(hero->setServerInfo(serverHero(1001, 2, 3), true));
    ASSERT_EQ(hero->skillLvUpExp, SkillConfig::singleton()->getSkillLvInfo(hero->skillID, 1)->Exp);
    const int upgradeExp = hero->skillLvUpExp;

    // The new skill level is stored even so, but the experience it needs is looked up only after
    // the level's row. With no row for 999, the record has skill level 2 with the need of level 1.
    HeroInfo beyond = serverHero(1001, 2, 999);
    beyond.skillLevel = 2;
    EXPECT_TRUE(hero->setServerInfo(beyond, true));
    EXPECT_EQ(hero->skillLevel, 2);
    EXPECT_EQ(hero->skillLvUpExp, upgradeExp) << "read after the level, which stopped the update";

    // Takes the record back to skill level 1, so the next update is a real step to 2, now at a
    // level that the table has.
    EXPECT_TRUE(hero->setServerInfo(serverHero(1001, 2, 3), true));
    beyond.level = 3;
    EXPECT_TRUE(hero->setServerInfo(beyond, true));
    EXPECT_EQ(hero->skillLvUpExp, SkillConfig::singleton()->getSkillLvInfo(hero->skillID, 2)->Exp);
}

TEST_F(HeroRecords, AnotherSoldierKindAtTheSameLevelBringsItsOwnLevelRow)
{
    ClientSoldierInfo soldiers;
    ASSERT_TRUE(soldiers.initializeWithID(1));
    ASSERT_TRUE(soldiers.setServerData({.soldierID = 1, .level = 2, .amount = 5, .skillLevels = {}}, true));
    const std::string firstName = soldiers.nameTid;
    const int firstAttack = soldiers.attack;

    // Only the kind changes and the level stays at 2, so an update that compared levels alone
    // would keep the row of the first kind.
    ASSERT_TRUE(soldiers.setServerData({.soldierID = 2, .level = 2, .amount = 5, .skillLevels = {}}, true));
    EXPECT_EQ(soldiers.soldierID, 2);
    EXPECT_NE(soldiers.nameTid, firstName);
    const SoldierLvCfg& row = *SoldierConfig::singleton()->getSoldierLvCfgInfo(2, 2);
    EXPECT_EQ(soldiers.nameTid, row.Name);
    EXPECT_EQ(soldiers.attack, row.ATK);
    EXPECT_NE(soldiers.attack, firstAttack);
}

TEST_F(HeroRecords, SoldierSumsRoundByDirectionAndThePlaceReadsInTwoDigits)
{
    ClientSoldierInfo soldiers;
    ASSERT_TRUE(soldiers.initializeWithID(1));
    soldiers.recruitCost = {{1, 2.5}};
    soldiers.fireRestore = {{1, 2.5}};
    std::vector<NumberValue> amounts;
    soldiers.getRecruitAmountResource(amounts, 3);
    // 3 times 2.5 is 7.5, which recruiting rounds up to 8 and firing rounds down to 7. The vector
    // is refilled by each call, not added to. A negative amount counts as 0 and still gives an
    // entry.
    EXPECT_EQ(amounts, (std::vector<NumberValue>{{1, 8}}));
    soldiers.getFireAmountResource(amounts, 3);
    EXPECT_EQ(amounts, (std::vector<NumberValue>{{1, 7}}));
    soldiers.getRecruitAmountResource(amounts, -4);
    EXPECT_EQ(amounts, (std::vector<NumberValue>{{1, 0}}));

    // The place is divided by 5, dropping the remainder, and padded to two digits: 4 gives 0, 35
    // gives 7, and 500 gives 100, which keeps its three digits.
    for (const auto& [place, text] : {std::pair{4, "00"}, {35, "07"}, {500, "100"}}) {
        soldiers.place = place;
        EXPECT_EQ(soldiers.getArmyPlaceText(), text);
    }
    EXPECT_EQ(soldiers.getSkillLevel(424242), 0);
}

struct HeroManager : HeroRecords {
    HeroDataManager& heroes = *HeroDataManager::singleton();
};

/// Soldiers of kind 1 need one material up to level 2 and another from there on.
struct SoldierMaterials : HeroRecords {
    void startGame() override
    {
        TestFiles::putAsset("resource/xml/soldier.xml", R"(<Soldier>
  <Soldier ID="1" Race="1" ArmyType="1" GrowMax="3" Skill="501,1">
    <List LV="1" Name="soldier_name_1_1" ATK="26" Upgrade_Item="4201,2"/>
    <List LV="2" Name="soldier_name_1_2" ATK="32" Upgrade_Item="4202,4"/>
    <List LV="3" Name="soldier_name_1_3" ATK="39" Upgrade_Item="4202,6"/>
  </Soldier>
</Soldier>
)");
        HeroRecords::startGame();
    }
};

TEST_F(SoldierMaterials, AfterASoldierLevelUpTheNewUpgradeItemIsCounted)
{
    HeroDataManager& heroes = *HeroDataManager::singleton();
    CMSG_HERO_INFO message;
    message.heroes = {serverHero(1001, 1, 1)};
    receive(message.toFrame());
    // This reference stays in use over the later messages, so an update has to change the record
    // in place.
    const ClientSoldierInfo& soldiers = heroes.getHeroInfoByID(1001)->soldier;
    ASSERT_EQ(soldiers.upgradeItemID, 4201);

    message.heroes[0].army.level = 2;
    receive(message.toFrame());
    ASSERT_EQ(soldiers.upgradeItemID, 4202);

    // The count has to move from item 4201 to 4202 with the level, or these 17 pieces would be
    // missed. The share is 17 / 4 = 4.25, not capped at 1.
    CMSG_ITEM_INFO bag;
    bag.items = {{4202, 17}};
    receive(bag.toFrame());
    EXPECT_EQ(soldiers.upgradeItemCount, 17);
    EXPECT_EQ(soldiers.getUpgradeItemPercent(), 17.0F / 4);
}

TEST_F(HeroManager, ACallbackThatUnbindsAnotherDuringTheWalkIsNotFollowedByIt)
{
    CallbackOwner first, second;
    int secondCalls = 0;
    heroes.registerHeroDataChangedCallback(&first,
                                           [&](const auto&) { heroes.unregisterHeroDataChangedCallback(&second); });
    heroes.registerHeroDataChangedCallback(&second, [&](const auto&) { ++secondCalls; });
    // The first callback removes the second while the list is being walked, so the walk has to
    // cope with an entry that vanishes ahead of it. In the next round that owner is already gone,
    // and unregistering it again must change nothing.
    heroes._onCallback({1001});
    EXPECT_EQ(secondCalls, 0);
    heroes._onCallback({1001});
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(HeroManager, ASoftRestartForgetsThePlayersHeroes)
{
    CMSG_HERO_INFO message;
    message.heroes = {serverHero(1001, 1, 3)};
    receive(message.toFrame());
    EXPECT_EQ(heroes.getActiveHeroID(), (std::vector<int>{1001}));

    heroes.OnGameReloaded();
    EXPECT_TRUE(heroes.getActiveHeroID().empty());
    // The record itself outlives the restart and only the ownership is cleared, so the list of all
    // heroes is not empty either.
    EXPECT_FALSE(heroes.getHeroInfoByID(1001)->isOwned);
    EXPECT_FALSE(heroes.getAllHeroIDSortByStar().empty());
}

} // namespace
