/*
 * Plays a hero's growth through the client's dialogs against a sandbox server: levels, hero skill,
 * soldiers, soldier skills, soldier level and the limit that the town hall sets. The fixture
 * prepares the city on the server, enters it and clears the record of received messages, so a test
 * can count exactly what its own taps send. A typical test opens a dialog, notes the values
 * before, taps, waits for the replies, and then compares the request with the client's data.
 * Values to compare with are copied first, because the hero's record changes in place when replies
 * arrive.
 */
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Slider.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/cells/UpgradeResourceCell.h"
#include "UI/hero/growth/ArmySkillUpgradUI.h"
#include "UI/hero/growth/ArmyUpgradUI.h"
#include "UI/hero/growth/HeroSkillUpgread.h"
#include "UI/hero/growth/HeroUpgreadItemCell.h"
#include "UI/hero/growth/HeroUpgreadItemUI.h"
#include "UI/hero/growth/RecruitArmyUI.h"
#include "config/hero/HeroConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"
#include "net/messages/player.h"

using namespace sample;

namespace {

/// Level 5 with room to grow below the town hall's cap of 7.
constexpr int kGrowingHero = sample::kHeroBrenna;
/// Level 3, with room for more soldiers.
constexpr int kSoldierHero = sample::kHeroSylvaine;
/// Two stars; its soldiers train at the foot soldiers' ground and know their first skill.
constexpr int kSkilledHero = sample::kHeroAldric;
// The id that the upgrade request must carry, and under which the soldiers' skill level is read
// back; the first step brings it to level 2.
constexpr int kFirstSoldierSkill = 501;
// Borrows the slot named for the forge. SetUp overwrites the type of the building there, so no
// test of this fixture can count on a forge in that slot.
constexpr int kTrainingGroundSlot = sample::kForgeSlot;

// Hands out the manager's own record, not a copy, so a reference kept across awaitReplies shows
// the new values. The id must belong to a hero that the client knows, as the pointer is
// dereferenced unchecked.
const ClientHeroInfo& heroRecord(int heroId)
{
    return *HeroDataManager::singleton()->getHeroInfoByID(heroId);
}

struct HeroGrowth : Journey {
    // The order matters: the training ground is written into the server's state before enterCity,
    // so the client enters a city that already has it. What entering sends is forgotten last;
    // otherwise it would stay in the record that the tests count and read.
    void SetUp() override
    {
        Journey::SetUp();
        sandbox::Building& ground = player().state<sandbox::City>().buildings[kTrainingGroundSlot];
        ground.type = BuildingType::WalkTroops;
        ground.level = 3;
        enterCity();
        server.forgetReceived();
    }

    /// The hero's own page of the detail, where its level and skill grow.
    void openHeroPage(int heroId)
    {
        openHeroDetail(heroId);
        tap("m_pBtnTable_1");
    }
    /// The soldiers' page.
    void openSoldierPage(int heroId)
    {
        openHeroDetail(heroId);
        tap("m_pBtnTable_2");
    }
    /// The upgrade dialog of the hero's first soldier skill, whose button stands at the foot of the soldiers' page.
    void openFirstSoldierSkillsUpgrade(int heroId)
    {
        openSoldierPage(heroId);
        tap("m_pPanel_talent_1");
        // The drag along the page brings its foot into reach, and settle lets the scrolling come
        // to rest, so that the tap below meets the button where it finally stands.
        dragBy("m_pLayerPage_2", {0, 600});
        settle();
        tap("m_pBtntalent_5_Up");
        settle();
    }
    /// The item cell in a slot of a feeding dialog's grid.
    template <class Dialog>
    static engine::Widget* addArea(int slot)
    {
        // Slot 2 gives the path "idx/2/m_pLayerBtn". The dialog must be open already, as its
        // pointer is used unchecked.
        return Dialog::_getDialog()->grid().findInCell("idx/" + std::to_string(slot) + "/m_pLayerBtn");
    }
};

} // namespace

// Checks the same pick three times: as the dialog's preview, as the request sent, and as the
// hero's level once the server has answered.
TEST_F(HeroGrowth, ExperienceItemsPickedByTapAndHoldRaiseTheHerosLevel)
{
    const int levelBefore = heroRecord(kGrowingHero).level;
    openHeroPage(kGrowingHero);
    tap("m_pButtonAddExp");
    settle();
    ASSERT_TRUE(isOpen<HeroUpgreadItemUI>());
    const HeroUpgreadItemUI& dialog = *HeroUpgreadItemUI::_getDialog();
    // The first slot must hold the big item, since the tap below goes by slot while the checks go
    // by item id.
    ASSERT_EQ(dialog.grid().itemIds().at(0), kBigExperience);

    tap(addArea<HeroUpgreadItemUI>(0));
    // How many a hold picks depends on its repeat rate, so the test asks only for more than the
    // one that a tap gives.
    hold(addArea<HeroUpgreadItemUI>(2), 1s);
    EXPECT_EQ(dialog.selection().at(kBigExperience), 1);
    EXPECT_GT(dialog.selection().at(kSmallExperience), 1) << "held, the pick grows";
    EXPECT_GT(dialog.preview().level, levelBefore);
    advance(1s);
    EXPECT_TRUE(isShown("m_pLoadingBar_1")) << "the preview runs over the real bar";
    shot("hero-level-up-journey");

    // Copied before the confirming tap, so that the comparison does not depend on what the dialog
    // does with its selection once the request is out.
    const std::map<int, int> picked(dialog.selection().begin(), dialog.selection().end());
    tap("m_pBtnOk");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_HERO_USE_EXP_BALL>(), 1U);
    const CMSG_HERO_USE_EXP_BALL sent = server.last<CMSG_HERO_USE_EXP_BALL>();
    EXPECT_EQ(sent.heroId, kGrowingHero);
    // Keyed by item id, so the order in which the message lists the items does not matter.
    std::map<int, int> requested;
    for (const ItemCount& entry : sent.items)
        requested[entry.itemId] = entry.count;
    EXPECT_EQ(requested, picked);
    // The preview is the client's own reckoning and the record holds the server's result; both
    // must arrive at the same level.
    EXPECT_EQ(heroRecord(kGrowingHero).level, dialog.preview().level);
    // One was picked and none is left, so the player held exactly one. That is why the first slot
    // must show another item further down.
    EXPECT_EQ(ItemManager::singleton()->getItemCount(kBigExperience), 0);
    EXPECT_EQ(control("m_pNodeEffect").getChildrenCount(), 1U) << "the level-up effect";
    EXPECT_FALSE(isShown("m_pLoadingBar_1"));
    EXPECT_NE(dialog.grid().itemIds().at(0), kBigExperience) << "the item used up leaves the grid";
}

TEST_F(HeroGrowth, SkillBooksRaiseTheHerosSkill)
{
    openHeroPage(kGrowingHero);
    tap("m_pBtnKill_Add");
    settle();
    ASSERT_TRUE(isOpen<HeroSkillUpgread>());
    const HeroSkillUpgread& dialog = *HeroSkillUpgread::_getDialog();
    const int levelBefore = heroRecord(kGrowingHero).skillLevel;
    tap(addArea<HeroSkillUpgread>(0));
    EXPECT_GT(dialog.preview().level, levelBefore);
    advance(1s);
    shot("hero-skill-upgrade-journey");

    tap("m_pBtnOk");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_HERO_USE_SKILL_EXP_ITEM>(), 1U);
    EXPECT_EQ(server.last<CMSG_HERO_USE_SKILL_EXP_ITEM>().heroId, kGrowingHero);
    EXPECT_EQ(heroRecord(kGrowingHero).skillLevel, dialog.preview().level);
    // The remainder is compared as well as the level, since two different sums of experience can
    // end on the same level.
    EXPECT_EQ(heroRecord(kGrowingHero).skillExp, dialog.preview().exp);
    EXPECT_EQ(control("m_pNodeEffect").getChildrenCount(), 1U);
}

// Fills the hero up from the reserve, then dismisses five in the same dialog, following both the
// hero's soldiers and the reserve through each step.
TEST_F(HeroGrowth, SoldiersAreFilledWithReserveSoldiersAndDismissedForSomeBack)
{
    openSoldierPage(kSoldierHero);
    tap("m_pBtnInfo_soldierAdd");
    settle();
    ASSERT_TRUE(isOpen<RecruitArmyUI>());
    // A live reference: the amounts read through it after the replies are the new ones, whereas
    // maximum, reserve and before are copies from the start.
    const ClientHeroInfo& hero = heroRecord(kSoldierHero);
    const int maximum = hero.soldierMaxAmountEx;
    const int64_t reserve = GetMainPlayer()->getValue(AttributeNumber::ReserveSoldiers);
    const int before = hero.soldierAmount;
    // The smaller of the free room and the reserve: room for 300 and a reserve of 200 give 200.
    // The comparison runs in 64 bits because the reserve does, and the result fits an int since it
    // is at most the room.
    const int affordable = static_cast<int>(std::min<int64_t>(maximum - hero.soldierAmount, reserve));
    // The slider counts soldiers, not hundredths, and stands at the total after filling: 100
    // present and 200 affordable put it at 300.
    EXPECT_EQ(control<engine::Slider>("m_pFill_Slider").getPercent(), hero.soldierAmount + affordable)
        << "preset to what the reserve soldiers pay for";
    shot("hero-soldiers-fill-journey");

    tap("m_pBtnFillChange_1");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_HERO_RECRUIT_ARMY>(), 1U);
    const CMSG_HERO_RECRUIT_ARMY recruit = server.last<CMSG_HERO_RECRUIT_ARMY>();
    // The request carries only the soldiers to add, unlike the slider, which shows the total.
    EXPECT_EQ(recruit.count, affordable);
    EXPECT_FALSE(recruit.useGold);
    EXPECT_EQ(recruit.source, CMSG_HERO_RECRUIT_ARMY::Source::HeroScreen);
    EXPECT_EQ(hero.soldierAmount, before + affordable);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::ReserveSoldiers), reserve - affordable);
    EXPECT_EQ(textOf("m_pTextHave_num"), std::to_string(hero.soldierAmount) + " / " + std::to_string(maximum));

    tap("m_pBtnDismiss");
    // Each tap adds one soldier to the dismissal, so five taps must send a count of 5.
    for (int i = 0; i < 5; ++i)
        tap("m_pBtnDismiss_Add");
    tap("m_pBtnDismissChange_1");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_HERO_DISMISS_ARMY>(), 1U);
    EXPECT_EQ(server.last<CMSG_HERO_DISMISS_ARMY>().count, 5);
    // With 100 soldiers before and 200 filled in, 295 remain, and the reserve has its five back.
    EXPECT_EQ(hero.soldierAmount, before + affordable - 5);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::ReserveSoldiers), reserve - affordable + 5);
}

TEST_F(HeroGrowth, ASoldierSkillIsRaisedForGoldAfterTheQuestion)
{
    // Without silver the step has a price in gold, which is what brings up the question. The
    // change is awaited before the dialog opens.
    setAttribute(player(), AttributeNumber::Silver, 0);
    awaitReplies();
    openFirstSoldierSkillsUpgrade(kSkilledHero);
    ASSERT_TRUE(isOpen<ArmySkillUpgradUI>());
    // Both the cost and the gold are noted before the purchase, as the dialog turns to the next
    // level afterwards.
    const int cost = ArmySkillUpgradUI::_getDialog()->getGoldCost();
    ASSERT_GT(cost, 0) << "the silver is missing";
    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);
    shot("hero-soldier-skill-journey");

    tap("m_pBtnup_now_1");
    // The first tap may only raise the question; the request belongs to the confirming tap that
    // follows.
    ASSERT_EQ(server.count<CMSG_HERO_UPGRADE_ARMY_SKILL>(), 0U) << "asked first";
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_HERO_UPGRADE_ARMY_SKILL>(), 1U);
    const CMSG_HERO_UPGRADE_ARMY_SKILL sent = server.last<CMSG_HERO_UPGRADE_ARMY_SKILL>();
    EXPECT_EQ(sent.heroId, kSkilledHero);
    EXPECT_EQ(sent.skillId, kFirstSoldierSkill);
    EXPECT_TRUE(sent.now);
    EXPECT_EQ(heroRecord(kSkilledHero).getSoldierInfo()->getSkillLevel(kFirstSoldierSkill), 2);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold - cost);
    EXPECT_EQ(textOf("m_pTextOldlv"), "Level 2");
    EXPECT_EQ(control("m_pImgSkill").getChildrenCount(), 1U) << "the rise is marked";
}

// Raises the skill once for nothing, then tries the next level, where the price is still 0 but the
// hero's stars fall short. The client has to notice this itself, for the server would give no
// answer to show.
TEST_F(HeroGrowth, ASoldierSkillsFreeNowForAHeroShortOfAStarSaysSoAndAsksTheServerNothing)
{
    setAttribute(player(), AttributeNumber::Food, 50'000);
    setAttribute(player(), AttributeNumber::Silver, 50'000);
    awaitReplies();
    openFirstSoldierSkillsUpgrade(kSkilledHero);
    ASSERT_TRUE(isOpen<ArmySkillUpgradUI>());
    ASSERT_EQ(ArmySkillUpgradUI::_getDialog()->getGoldCost(), 0) << "everything the first step costs is held";
    // At a cost of 0 the tap sends the request at once; there is no question to confirm, unlike
    // when gold is spent.
    tap("m_pBtnup_now_1");
    awaitReplies();
    ASSERT_EQ(heroRecord(kSkilledHero).getSoldierInfo()->getSkillLevel(kFirstSoldierSkill), 2);

    // The next level needs a third star, which no gold buys: its now button still reads free.
    settle();
    ASSERT_EQ(ArmySkillUpgradUI::_getDialog()->getGoldCost(), 0);
    // The button must be live, so that the missing request below is due to the check on stars and
    // not to a tap that did nothing.
    ASSERT_TRUE(control<engine::Button>("m_pBtnup_now_1").isEnabled());
    // The first raise has left its request in the record, so a count of 0 needs a fresh start.
    server.forgetReceived();
    tap("m_pBtnup_now_1");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_HERO_UPGRADE_ARMY_SKILL>(), 0U) << "a request that the server turns down unanswered";
    EXPECT_TRUE(shows("The hero needs 3 stars for this level first."));
    shot("hero-soldier-skill-stars-short");
    EXPECT_EQ(heroRecord(kSkilledHero).getSoldierInfo()->getSkillLevel(kFirstSoldierSkill), 2);
}

// Nothing in the game opens the soldier level dialog yet, so the journey opens it itself; the rest is the player's.
TEST_F(HeroGrowth, ASoldierLevelIsRaisedWithWhatItNeedsAndTurnedDownWithoutThem)
{
    constexpr int kSoldierBook = 4201;
    const int level = heroRecord(kSkilledHero).getSoldierInfo()->levelEx;

    ArmyUpgradUI::showUI(false, {.heroId = kSkilledHero});
    settle();
    ASSERT_TRUE(isOpen<ArmyUpgradUI>());
    // The goods arrive while the dialog is already open, and the cost it gives below must take
    // them into account.
    sandbox::giveItem(player(), kSoldierBook, 5);
    setAttribute(player(), AttributeNumber::Food, 5'000);
    setAttribute(player(), AttributeNumber::Iron, 5'000);
    awaitReplies();
    ASSERT_EQ(ArmyUpgradUI::_getDialog()->getGoldCost(), 0) << "everything the step needs is held";
    const int books = ItemManager::singleton()->getItemCount(kSoldierBook);
    // The plain button, not the one for finishing now: the request must carry now as false.
    tap("m_pBtnup");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_HERO_UPGRADE_ARMY_LEVEL>(), 1U);
    EXPECT_EQ(server.last<CMSG_HERO_UPGRADE_ARMY_LEVEL>().heroId, kSkilledHero);
    EXPECT_FALSE(server.last<CMSG_HERO_UPGRADE_ARMY_LEVEL>().now);
    EXPECT_EQ(heroRecord(kSkilledHero).getSoldierInfo()->levelEx, level + 1);
    EXPECT_LT(ItemManager::singleton()->getItemCount(kSoldierBook), books) << "the step took its item";

    // A second step without its food is turned down and changes nothing.
    setAttribute(player(), AttributeNumber::Food, 0);
    awaitReplies();
    // Built by hand and sent past the dialog, so that it is the server's own refusal that is
    // tested.
    CMSG_HERO_UPGRADE_ARMY_LEVEL again;
    again.heroId = kSkilledHero;
    sendMessage(again);
    awaitReplies();
    EXPECT_EQ(heroRecord(kSkilledHero).getSoldierInfo()->levelEx, level + 1);
}

// Places a single requirement row over the city and uses its add button twice: for a building that
// stands in the city, and for a type that the player lacks.
TEST_F(HeroGrowth, AShortBuildingRowsAddButtonTakesTheCityToThatBuildingAndThenRunsItsCallback)
{
    const int slot = CBuildingDataManager::singleton()->getHighestLvlBuidingIndex(BuildingType::WalkTroops);
    ASSERT_GT(slot, 0);
    UpgradeResourceCell* const cell = UpgradeResourceCell::create();
    // The high order draws the row over the city's own controls, so that the tap reaches its
    // button.
    scene()->addChild(cell, 1'000);
    cell->setPosition(300, 600);
    int callbacks = 0;
    // The ground from SetUp has level 3, so a need of 9 is not met and setCellInfo returns false.
    UpgradeResourceCell::CellParams params{
        .type = UpgradeResourceCell::Kind::Building, .id = static_cast<int>(BuildingType::WalkTroops), .need = 9};
    ASSERT_FALSE(cell->setCellInfo(params, [&callbacks] { ++callbacks; }));
    engine::Node* const content = CMainCityUI::_getDialog()->getScrollView()->getContainer();
    const engine::Vec2 before = content->getPosition();

    tap(cell->findWidget("m_pBtnAdd"));
    // The callback has already run here, before the three seconds given to the city's movement.
    EXPECT_EQ(callbacks, 1);
    advance(3s);
    EXPECT_NE(content->getPosition(), before) << "the city moved";
    float again = 0;
    CMainCityUI::_getDialog()->moveScrollViewToBuidling(again, slot, false);
    EXPECT_EQ(again, 0) << "it moved onto the building";

    // A building type that the player lacks has nowhere to go, and the callback still runs.
    UpgradeResourceCell::CellParams lacking{
        .type = UpgradeResourceCell::Kind::Building, .id = static_cast<int>(BuildingType::SkyTroops), .need = 1};
    // The new callback raises the same counter, so the total must reach 2.
    cell->setCellInfo(lacking, [&callbacks] { ++callbacks; });
    const engine::Vec2 there = content->getPosition();
    tap(cell->findWidget("m_pBtnAdd"));
    // As long a wait as for the first building, so that an unwanted move would have time to show.
    advance(3s);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(content->getPosition(), there);
}

TEST_F(HeroGrowth, NoHeroRisesPastTheLevelThatTheTownHallAllows)
{
    // The town hall of level 3 lets heroes rise to level 7 and no further.
    const int townHall = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    for (const int heroId : HeroDataManager::singleton()->getHeroIDSortByLevel()) {
        const ClientHeroInfo& hero = heroRecord(heroId);
        // The config is asked for the step that led to the present level: for a hero of level 5
        // that is the step from 4. The town hall must be at least as high as that step demands.
        EXPECT_GE(townHall, HeroConfig::singleton()->getLvGrowHomeLevel(hero.level - 1, hero.lvGrowType)) << heroId;
    }
    // Far more than the two levels from 5 to 7 can take, so it is the town hall that stops the
    // hero and not a lack of experience.
    sandbox::giveHeroExperience(player(), kGrowingHero, 1'000'000);
    awaitReplies();
    const ClientHeroInfo& grown = heroRecord(kGrowingHero);
    EXPECT_EQ(grown.level, 7);
    EXPECT_EQ(grown.exp, grown.levelUpExp) << "its experience is full, and no more";
    EXPECT_FALSE(grown.canUpgreadLevel());
}
