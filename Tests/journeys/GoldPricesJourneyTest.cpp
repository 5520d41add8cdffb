/*
 * Runs one parameterised test over a table of ways to spend gold, checking that the price on
 * screen equals the gold the server takes. Each table row carries callbacks that drive the fixture
 * to an offer and later judge whether the purchase took effect, plus the names of the price label
 * and pay button. The fixture prepares the server's state, enters the city and offers shared steps
 * for upgrading and studying. Balances are read from the server, while the outcome callbacks read
 * the client's data, so replies must have arrived before either side is judged.
 */
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/city/science/OpenResearch.h"
#include "UI/city/science/ScienceTreeSkill_First.h"
#include "UI/city/science/ScienceTreeSkill_Second.h"
#include "UI/framework/messagebox/MessageBoxParts.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "config/city/CBuildingAreaConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"

#include <cctype>
#include <functional>

using namespace sample;

namespace {

constexpr int64_t kGold = 100'000;

// Searches depth first, starting with the node itself, and returns the first match, or null when
// nothing below carries the name.
engine::Node* findIn(engine::Node* node, std::string_view name)
{
    // One test covers both ends: a null node returns null, a matching node returns itself.
    if (!node || node->getName() == name)
        return node;
    for (const auto& child : engine::Node::Children(node->getChildren())) {
        if (engine::Node* found = findIn(child.get(), name))
            return found;
    }
    return nullptr;
}

/// The sample player, at VIP level 1, whose bonus lengthens the free finish, with plenty of gold.
struct GoldPrices : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Set on the server before the client enters the city; the paths then spend from this
        // balance.
        sandbox::setAttribute(player(), AttributeNumber::Gold, kGold);
        player().state<sandbox::City>().highestArea = 1;
        enterCity();
    }

    // The server's balance, not the client's copy; the test compares the two at the end.
    int64_t gold() { return sandbox::attribute(player(), AttributeNumber::Gold); }

    /// The number that a price label shows; "Free" and the like are 0.

    void openUpgrade()
    {
        tapBuilding(kFarmSlot);
        tapMenu(BuildingOpearteType::OPERATE_UPGRADE);
        settle();
    }
    /// Starts upgrading the farm with a builder, as a player does first.
    void startUpgrade()
    {
        // Fills the stores and lets the client hear of it before the upgrade page opens, since
        // this upgrade is begun without the gold button.
        fillStores();
        awaitReplies();
        openUpgrade();
        tap("m_pBtnBuildonce");
        awaitReplies();
        ASSERT_TRUE(CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->isBusy());
    }
    void openStudy()
    {
        ASSERT_NE(openResearch(), nullptr);
        settle();
        tap("m_pLayer_Four");
        tap("m_pLayerOne_1");
        settle();
    }

    /// What a path marks before it pays, such as the food in store.
    int64_t mark = 0;
};

/// One way to spend gold: how to reach its offer, the label that shows the price (none: the box that asks before
/// paying shows it) and the button that pays it.
struct GoldPath {
    // Also names the screenshot and the generated test, so it must be unique and use only
    // characters valid in a test name.
    const char* name;
    std::function<void(GoldPrices&)> open;
    const char* price;
    const char* pay;
    /// Whether the server did what was paid for.
    std::function<bool(GoldPrices&)> isDone;
};

const GoldPath kPaths[] = {
    {"BuildAtOnce",
     [](GoldPrices& test) {
         // Opens the page directly on the free field with the farm already selected, instead of
         // going through the map.
         CCreatePageNewBuildingUI::showUI(false, {.types = *CBuildingAreaConfig::singleton()->getBuildVec(kFreeField),
                                                  .slot = kFreeField,
                                                  .selected = BuildingType::Farm});
         test.step();
         test.settle();
     },
     "m_pTextBuildgoldnum", "m_pBtnBuildnow",
     [](GoldPrices&) { return CBuildingDataManager::singleton()->getBuilding(kFreeField) != nullptr; }},
    {"UpgradeAtOnce", [](GoldPrices& test) { test.openUpgrade(); }, "m_pTextBuildgoldnum", "m_pBtnBuildnow",
     [](GoldPrices&) { return !CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->isBusy(); }},
    {"StudyAtOnce", [](GoldPrices& test) { test.openStudy(); }, "m_pTextGold_num", "m_pBtnScience_now",
     [](GoldPrices&) { return !CScienceManager::singleton()->isResearchScienceNow(); }},
    {"FinishAStudy",
     [](GoldPrices& test) {
         test.fillStores();
         test.awaitReplies();
         test.openStudy();
         // Starts the study without the gold button; tapping the same entry again then shows the
         // offer to finish the running study.
         test.tap("m_pBtnScience_help");
         test.awaitReplies();
         test.tap("m_pLayerOne_1");
         test.settle();
     },
     "m_pTextGold_num", "m_pBtnScience",
     [](GoldPrices&) { return !CScienceManager::singleton()->isResearchScienceNow(); }},
    {"SpeedUpABuilding",
     [](GoldPrices& test) {
         test.startUpgrade();
         test.tapBuilding(kFarmSlot);
         // The menu entry itself raises the box, so the box's cost label is the offer and its
         // confirm button is the payment.
         test.tapMenu(BuildingOpearteType::OPERATE_BUILD_GOLD_SPEEDUP);
         test.step();
     },
     messagebox::kCostName, "m_pButtonConfirm",
     [](GoldPrices&) { return !CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->isBusy(); }},
    {"FinishFreeWithTheVipsLongerAllowance",
     [](GoldPrices& test) {
         test.startUpgrade();
         // Past the settings' 30 s, within the 90 s that VIP level 1 allows.
         const int left = CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->getBuildingRemainTime();
         // Leaves about 75 s: with 300 s left the clock moves 225 s. That is too long for the 30 s
         // allowance and 15 s inside the 90 s one. The upgrade must have more than 75 s left for
         // the clock to move forward.
         test.advance(std::chrono::seconds(left - 75));
         test.awaitReplies();
         CMainCityUI::_getDialog()->moveScrollViewToBuidlingWithOutAction(kFarmSlot);
         test.step();
     },
     nullptr, "m_playerFree",
     [](GoldPrices&) { return !CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->isBusy(); }},
    {"BuyResources",
     [](GoldPrices& test) {
         // Noted before buying, because success is judged by the food having risen above it.
         test.mark = GetMainPlayer()->getValue(AttributeNumber::Food);
         test.tap("m_pimgMain_resource2");
         test.advance(1s);
         test.settle();
         // The large food box, which the sample player has none of.
         for (const auto& item : UiTest::control<engine::ListView>("m_pListViewAll").getItems()) {
             // Looks for the button inside this cell only, so the tap lands on the large food
             // box's own button.
             if (auto* cell = dynamic_cast<CBuyResourceTypeCell*>(item.get()); cell && cell->getItemId() == kLargeFood)
                 test.tap(findIn(cell, "m_pButtonSure"));
         }
         test.settle();
         test.tap("m_pBtnAdd");
     },
     nullptr, "m_pBtnItemcheck",
     [](GoldPrices& test) { return GetMainPlayer()->getValue(AttributeNumber::Food) > test.mark; }},
    {"FillSoldiersForAMarch",
     [](GoldPrices& test) {
         // Fewer reserve soldiers than the first hero lacks: it takes them all, the others pay in gold alone.
         sandbox::setAttribute(test.player(), AttributeNumber::ReserveSoldiers, 40);
         // The client must know of the 40 reserves before the march screen opens.
         test.awaitReplies();
         HeroExpeditionUI::showUI(false, {});
         test.settle();
         for (int hero = 1; hero <= 3; ++hero)
             test.tap("m_pListView_" + std::to_string(hero) + "/m_pLayerHero");
     },
     "m_pTextGoldnum", "m_pButtonPull",
     [](GoldPrices&) {
         // The first hero at home who is partly filled decides: at 120 of 200 soldiers, the fill
         // counts as done only if no reserves remain. Heroes with no soldiers are passed over.
         for (const int heroId : HeroDataManager::singleton()->getHeroIDSortByLevel()) {
             const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
             if (hero->isInHomeTown() && hero->soldierAmount < hero->soldierMaxAmountEx && hero->soldierAmount > 0)
                 return GetMainPlayer()->getValue(AttributeNumber::ReserveSoldiers) == 0;
         }
         // No hero at home is left partly filled.
         return true;
     }},
};

// Adds the parameter to a fixture that already has its own base, which is why the interface is
// mixed in.
struct EveryGoldPath : GoldPrices, testing::WithParamInterface<GoldPath> {};

} // namespace

TEST_P(EveryGoldPath, ChargesWhatItShows)
{
    const GoldPath& path = GetParam();
    path.open(*this);
    shot(std::string("gold-") + path.name);
    // A path without a label starts at 0, so if no box appears either, as with a free finish, the
    // server must take nothing.
    int64_t shown = path.price ? shownGold(path.price) : 0;
    // Read after the offer is open, so whatever reaching it cost is left out of the difference.
    const int64_t before = gold();
    tap(path.pay);
    step();
    // The box is optional. Where the offer had a label, the box must repeat its price; where it
    // had none, the box's figure becomes the expected charge.
    if (isShown(messagebox::kCostName)) {
        if (!path.price)
            shown = shownGold(messagebox::kCostName);
        EXPECT_EQ(shownGold(messagebox::kCostName), shown) << "the box asks for what the offer showed";
        tap("m_pButtonConfirm");
    }
    // The outcome callbacks read client data, which is up to date only once the server's replies
    // are in.
    awaitReplies();
    EXPECT_TRUE(path.isDone(*this)) << "the server refused it";
    // Showing 120 with 100,000 before must leave 99,880 on the server.
    EXPECT_EQ(before - gold(), shown);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold());
}

INSTANTIATE_TEST_SUITE_P(Journey, EveryGoldPath, testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });
