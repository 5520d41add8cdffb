/*
 * Plays through the city screen as a player would, with taps, drags and pinches against a sandbox
 * server, and checks what the screen shows, what the client's data holds and which requests the
 * server got. The fixture enters the city before each test; a test may then push a city of its
 * own, bring a building into view and touch it. After a tap that sends a request the tests call
 * awaitReplies, and then often advance or step, because the client's figures change with the reply
 * and the widgets may need further frames. Client state sits in singletons and server state is
 * reached through `player()` and `server`, so a figure can be compared on both sides. The later
 * tests hold a drag open, since building names show only during one, and measure boxes on screen
 * for overlaps.
 */
#include "Engine/scene/EventDispatcher.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/area/COpenAreaUI.h"
#include "UI/city/army/MainCityFlagUI.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/main/MainQueueCellUI.h"
#include "UI/city/npc/CNpcHelpUI.h"
#include "UI/city/scene/BuildingNameWiget.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/city/scene/NpcTalkCell.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/messagebox/MessageBoxParts.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "app/logic/CGameLogic.h"
#include "base/Formatting.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/CWorkerManger.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "net/messages/player.h"

using namespace sample;

namespace {

// sampleCity adds this slot on top of its table, so it has to stay a number the table does not
// use; otherwise two buildings would claim one slot.
constexpr int kUpgradingFarmSlot = sample::kFreeField;

/// A city with one of every kind of building, and a farm being upgraded.
CMSG_BUILDING_INFO sampleCity()
{
    // The slot numbers have gaps (1 to 8, 13, 21 to 31, 51 to 57). The level is derived from the
    // slot further down, so moving a building to another slot can also change its level.
    const std::pair<int, BuildingType> standing[] = {
        {1, BuildingType::TownHall},     {2, BuildingType::Wall},           {3, BuildingType::Tower},
        {4, BuildingType::WatchTower},   {5, BuildingType::Storehouse},     {6, BuildingType::Pub},
        {7, BuildingType::TokenShop},    {8, BuildingType::EventCentre},    {13, BuildingType::Expedition},
        {21, BuildingType::Research},    {22, BuildingType::Forge},         {23, BuildingType::TrapWorks},
        {24, BuildingType::WishingPool}, {25, BuildingType::Embassy},       {26, BuildingType::Market},
        {27, BuildingType::WarHall},     {28, BuildingType::WalkTroops},    {29, BuildingType::HorseTroops},
        {30, BuildingType::SkyTroops},   {31, BuildingType::CarTroops},     {51, BuildingType::Sawmill},
        {52, BuildingType::Farm},        {53, BuildingType::Farm},          {54, BuildingType::IronMine},
        {55, BuildingType::SilverMine},  {56, BuildingType::TroopTraining}, {57, BuildingType::Hospital},
    };
    CMSG_BUILDING_INFO city;
    // Slots up to 8 get level 1 and the rest level 3: the town hall in slot 1 stands at level 1,
    // the farm in slot 52 at level 3.
    for (const auto& [slot, type] : standing)
        city.buildings.push_back(
            {.slot = static_cast<int16_t>(slot), .type = type, .level = static_cast<int16_t>(slot <= 8 ? 1 : 3)});
    // Ninety seconds outlast the countdown test, which reads the time about a second after the
    // push and again 30 seconds later, when roughly 59 are left.
    city.buildings.push_back({.slot = kUpgradingFarmSlot,
                              .type = BuildingType::Farm,
                              .level = 1,
                              .remainingSeconds = 90,
                              .state = BuildingState::Upgrading});
    return city;
}

// GoogleTest builds a new fixture for each test and runs SetUp before its body, so every test
// starts three seconds after entering the city and need not enter it itself.
struct City : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        advance(3s);
    }

    // Looks the view up at each call instead of keeping a pointer, so it follows the city that
    // stands at that moment. The pointer is dereferenced unchecked: call it only while a city is
    // open.
    static engine::ScrollView& view() { return *city().getScrollView(); }
};

TEST_F(City, StandsWithEveryBuildingInItsSlot)
{
    push(sampleCity());
    // The pushed city needs frames to be built from the message, so time passes before anything is
    // looked up in it.
    advance(1s);
    ASSERT_TRUE(isOpen<CMainCityUI>());
    showSlot(kTownHallSlot);
    shot("city");
    // The second picture is taken at the smallest scale the view allows, to get as much of the
    // city into it as possible.
    view().setZoomScale(view().getMinScale());
    view().setContentOffset({-300, 0});
    step();
    shot("city-overview");
    // The loop runs over a member of a temporary, which is kept alive because `buildings` is a
    // plain data member. Behind an accessor function that returns a reference, the temporary could
    // be gone before the first pass.
    for (const MSG_BUILDING_INFO& building : sampleCity().buildings)
        EXPECT_NE(buildingIn(building.slot), nullptr) << building.slot;
}

TEST_F(City, AFingerDragsTheCityAndTwoZoomIt)
{
    showSlot(kTownHallSlot);
    const engine::Vec2 before = view().getContentOffset();
    // The finger travels 234 across and 300 along y, about 380 in all. The limit of 200 below is
    // therefore passed even if the view can follow in just one of the two directions.
    drag({384, 500}, {150, 800});
    advance(2s);
    EXPECT_GT(view().getContentOffset().distance(before), 200);

    // Read after the drag has settled, so that only the pinch can account for the change. The
    // fingers close from 300 apart to 200, which must lower the scale; that needs a view not yet
    // at its minimum.
    const float zoom = view().getZoomScale();
    pinch({384, 683}, 300, 200);
    advance(2s);
    EXPECT_LT(view().getZoomScale(), zoom);
}

TEST_F(City, ATapOnABuildingOpensItsRingMenu)
{
    // Centring the hall first settles where its ring opens, and so keeps the point tapped at the
    // end outside the ring.
    showSlot(kTownHallSlot);
    tap(buildingIn(kTownHallSlot));
    ASSERT_NE(city().getPopMenu(), nullptr);
    EXPECT_EQ(city().getSelectedBuilding(), kTownHallSlot);
    step(10);
    shot("city-ring-menu");
    // A tap on a point outside the ring closes it; the frames that follow let the closing finish
    // before the menu is looked for.
    tapAt({700, 120});
    step(10);
    EXPECT_EQ(city().getPopMenu(), nullptr);
}

TEST_F(City, AnUpgradingBuildingsCountdownReadsOverItsRingAndGoesBackToItsFootWhenTheRingCloses)
{
    // The town hall is the tallest of the buildings: its ring's lower cells come down to its foot, where the countdown
    // stands.
    CMSG_BUILDING_INFO buildings = sampleCity();
    // Alters a copy of the sample city, so the other tests still get an idle town hall. With 600
    // seconds to run, the countdown cannot end while the ring is being examined.
    for (MSG_BUILDING_INFO& building : buildings.buildings)
        if (building.slot == kTownHallSlot) {
            building.remainingSeconds = 600;
            building.state = BuildingState::Upgrading;
        }
    push(buildings);
    advance(1s);
    showSlot(kTownHallSlot);
    engine::Widget* layer = city().getBuildingLay(kTownHallSlot);
    const engine::Node* countdown = layer->findDescendant("m_pTimeBar");
    ASSERT_TRUE(countdown && countdown->isVisibleInTree());
    // Taken before the ring opens, because the ring moves the countdown; the last check compares
    // against this value exactly, without tolerance.
    const engine::Vec2 atItsFoot = countdown->getPosition();
    tap(buildingIn(kTownHallSlot));
    const ModelPopMenu* menu = city().getPopMenu();
    ASSERT_NE(menu, nullptr);
    step(10);
    shot("city-ring-menu-upgrading");
    // Measured ten frames after the tap, when ring and countdown have reached their places. The
    // overlap checks below all use this one box, so nothing may be stepped between here and them.
    const engine::Rect bar = onScreen(*countdown);
    const std::vector<engine::Widget*>& buttons = menu->getAllWidgetHasFunction();
    // Also keeps the loop below from passing without having looked at anything: with four widgets
    // it checks indexes 0 to 2 and leaves out the last.
    ASSERT_GT(buttons.size(), 3U) << "the upgrading hall offers its boosts, its cancel and its finish";
    // The last is the area outside the ring.
    for (size_t index = 0; index + 1 < buttons.size(); ++index)
        EXPECT_TRUE(standApart(onScreen(*buttons[index]), bar)) << "the ring's button " << index << " lies over the "
                                                                << "countdown";
    // Nor the cells' names, nor the building's own over the ring.
    int names = 0;
    // The cast is needed because the visitor takes a mutable Node while the menu is held as const;
    // the visitor itself only reads.
    const_cast<ModelPopMenu*>(menu)->forEachDescendant([&](engine::Node& node) {
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        // Hidden and empty texts draw nothing, so an overlap with their boxes would not matter to
        // a player.
        if (!text || !text->isVisibleInTree() || text->getString().empty())
            return;
        ++names;
        EXPECT_TRUE(standApart(onScreen(node), bar)) << "the countdown lies over \"" << text->getString() << "\"";
    });
    // Shows that the visitor really met texts; with none found, the overlap checks above would
    // have passed unexercised.
    EXPECT_GT(names, 3);
    // It still stands on its own building, and on the screen.
    EXPECT_TRUE(standsInside(bar, onScreen(*layer))) << "the countdown has left the town hall";
    tapAt({700, 120});
    step(10);
    ASSERT_EQ(city().getPopMenu(), nullptr);
    EXPECT_EQ(countdown->getPosition(), atItsFoot) << "the countdown stays where the ring put it";
}

TEST_F(City, AnUpgradeCountsDownOnTheBuilding)
{
    // The pushed city is what puts the upgrading farm, with its 90 seconds, into this slot.
    push(sampleCity());
    advance(1s);
    showSlot(kUpgradingFarmSlot);
    engine::Widget* layer = city().getBuildingLay(kUpgradingFarmSlot);
    engine::Node* countdown = layer->findDescendant("m_pTextBuildtime");
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->isVisibleInTree());
    // Turns the shown clock into seconds: "00:01:29" gives 0 * 3600 + 1 * 60 + 29 = 89. A text
    // that does not parse leaves the zeros in place, so the check for more than 60 catches it.
    const auto secondsShown = [&] {
        int hours = 0, minutes = 0, seconds = 0;
        std::sscanf(textOf(countdown).c_str(), "%d:%d:%d", &hours, &minutes, &seconds);
        return hours * 3600 + minutes * 60 + seconds;
    };
    const int start = secondsShown();
    EXPECT_GT(start, 60);
    advance(30s);
    // One second of tolerance, since the clock shows whole seconds and either reading can fall
    // just before or after a change.
    EXPECT_NEAR(secondsShown(), start - 30, 1);
    shot("city-upgrade-countdown");
}

TEST_F(City, CollectingAFarmFillsTheStores)
{
    showSlot(kFarmSlot);
    engine::Widget* layer = city().getBuildingLay(kFarmSlot);
    auto* bubble = layer->find<engine::Widget>("m_pBtnCollect_2");
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->isVisibleInTree());
    shot("city-collect-bubble");
    // The stock and the bar's text are both read before the tap, as they are the only record of
    // the state before the harvest.
    const int64_t food = GetMainPlayer()->getValue(AttributeNumber::Food);
    const std::string bar = textOf("m_pTextMain_resource2");
    tap(bubble);
    awaitReplies();
    advance(2s);
    EXPECT_NE(textOf("m_pTextMain_resource2"), bar) << "the resource bar shows the harvest";
    EXPECT_GT(GetMainPlayer()->getValue(AttributeNumber::Food), food);
    // The client's stock must equal the server's and not merely have grown, which would catch a
    // client that adds an amount of its own.
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Food), sandbox::attribute(player(), AttributeNumber::Food));
    // Looked up afresh through the layer: the old `bubble` pointer may not outlive the harvest. A
    // bubble that is gone and one that is merely hidden both count as collected.
    auto* after = layer->find<engine::Widget>("m_pBtnCollect_2");
    EXPECT_TRUE(!after || !after->isVisibleInTree()) << "nothing is left to collect";
}

TEST_F(City, AnUpgradeCountsDownOnItsBuildingAndItsLastSecondsAreFree)
{
    // This farm starts with a harvest waiting, so the first tap collects it and opens no ring; it
    // takes the second tap to reach the upgrade button.
    showSlot(kSecondFarmSlot);
    tap(buildingIn(kSecondFarmSlot));
    awaitReplies();
    ASSERT_EQ(city().getPopMenu(), nullptr) << "the first tap collects the harvest";
    tap(buildingIn(kSecondFarmSlot));
    engine::Widget* upgrade = nullptr;
    // True means the button was there already and the callback has run, so `upgrade` is set by the
    // next line. With no ring open the call returns false and keeps the callback for later, as the
    // tutorial test shows.
    ASSERT_TRUE(city().getWidgetAsync("menu_operate/upgrade", [&](engine::Widget* button) { upgrade = button; }));
    ASSERT_NE(upgrade, nullptr);
    step(10);
    tap(upgrade);
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    settle();
    tap("m_pBtnBuildonce");
    awaitReplies();
    advance(1s);
    engine::Widget* layer = city().getBuildingLay(kSecondFarmSlot);
    ASSERT_TRUE(layer->findDescendant("m_pTimeBar")->isVisibleInTree());
    shot("city-upgrading");

    // About 63 seconds have passed since the upgrade began. For the free button to show, some time
    // must be left but no more than half a minute, so the configured build time has to lie between
    // roughly 63 and 93 seconds.
    advance(62s);
    auto* free = layer->find<engine::Widget>("m_playerFree");
    ASSERT_NE(free, nullptr) << "the last half minute is free";
    ASSERT_TRUE(free->isVisibleInTree());
    shot("city-free-finish");
    tap(free);
    awaitReplies();
    advance(2s);
    // The new level is checked in the client's data and then on the building's badge, since the
    // data could be right while the badge still shows the old number.
    EXPECT_EQ(CBuildingDataManager::singleton()->getBuilding(kSecondFarmSlot)->getLevel(), 2);
    EXPECT_EQ(textOf(layer->getParent()->findDescendant("m_pTextLv")), "2");
    EXPECT_FALSE(layer->findDescendant("m_pTimeBar")->isVisibleInTree());
}

TEST_F(City, NewLandIsBoughtAndItsFenceComesDown)
{
    // Brings the first fence into view; a tap on a widget off the screen would not reach it.
    city().moveScrollViewTo(0, 200);
    advance(2s);
    ASSERT_TRUE(isShown("m_pLayerwoodA"));
    tap("m_pLayerwoodA");
    ASSERT_TRUE(isOpen<COpenAreaUI>());
    settle();
    shot("city-open-area");
    tap("m_pBtnUnlock");
    awaitReplies();
    advance(2s);
    // The request is checked as the server received it, so a dialog that closes without asking for
    // the right land fails here.
    EXPECT_EQ(server.last<CMSG_OPEN_AREA_REQUEST>().area, 1);
    EXPECT_FALSE(isOpen<COpenAreaUI>());
    EXPECT_FALSE(isShown("m_pLayerwoodA"));
    EXPECT_TRUE(isShown("m_pLayerwoodB"));

    // The third land is tapped while the second is still closed. It is refused with the locked
    // tip, which has 4 filled in as the town hall level, and no dialog opens.
    tap("m_pLayerwoodC");
    EXPECT_FALSE(isOpen<COpenAreaUI>());
    EXPECT_TRUE(shows(SSStringForUI(text("area_locked_tip")).format(4).AsStdString())) << "the town hall is too low";
    city().moveScrollViewTo(-1160, 200);
    advance(2s);
    tap("m_pLayerwoodB");
    EXPECT_TRUE(isOpen<COpenAreaUI>()) << "the next land in turn";
}

TEST_F(City, TheTutorialFindsBuildingsTheirBubblesAndMenuButtons)
{
    // The callback writes to this variable and may run long after the call that registered it, so
    // the variable has to live for the whole test.
    engine::Widget* found = nullptr;
    const auto keep = [&found](engine::Widget* widget) { found = widget; };
    // Three forms of name are tried: a bare slot number for the building, "tip_" and a slot for
    // its bubble, and a path for a button of the ring menu.
    EXPECT_TRUE(city().getWidgetAsync("1", keep));
    EXPECT_EQ(found, buildingIn(kTownHallSlot));
    EXPECT_TRUE(city().getWidgetAsync("tip_51", keep));
    EXPECT_TRUE(found && found->isDescendantOf(city().getBuildingLay(kFarmSlot))) << "the collect bubble";

    // Cleared so that a value found later can only come from the request made on the next line,
    // not from the two lookups before it.
    found = nullptr;
    EXPECT_FALSE(city().getWidgetAsync("menu_operate/upgrade", keep)) << "no menu is open yet";
    EXPECT_EQ(found, nullptr);
    showSlot(kTownHallSlot);
    tap(buildingIn(kTownHallSlot));
    // Nothing asks again after the tap: the request that returned false above was kept, and
    // opening the ring answered it.
    ASSERT_NE(found, nullptr) << "handed over once the menu opened";
    EXPECT_TRUE(found->isDescendantOf(city().getPopMenu()));
    step(10);
    tap(found);
    EXPECT_EQ(city().getPopMenu(), nullptr) << "the button works";
}

TEST_F(City, ASoftRestartComesBackToAWorkingCity)
{
    // The restart happens with a ring open and a building selected, so that leftovers of either
    // would show up in the new city.
    showSlot(kTownHallSlot);
    tap(buildingIn(kTownHallSlot));
    ASSERT_NE(city().getPopMenu(), nullptr);
    CGameLogic::singleton()->reloadGame();
    // The windows that greet a login come again, the month's sign-in among them.
    enterCity();
    advance(3s);
    ASSERT_TRUE(isOpen<CMainCityUI>());
    EXPECT_EQ(city().getPopMenu(), nullptr);
    // Slot 0 stands for no selection; the building slots start at 1.
    EXPECT_EQ(city().getSelectedBuilding(), 0);
    // Counts one fence that a city has once. Two of them would mean that the old city's nodes are
    // still in the scene beside the new ones.
    EXPECT_EQ(findAll("m_pLayerwoodA").size(), 1U) << "one city, not two";
    showSlot(kTownHallSlot);
    tap(buildingIn(kTownHallSlot));
    EXPECT_NE(city().getPopMenu(), nullptr);
}

TEST_F(City, TheArmyFlagSumsUpTheArmy)
{
    // This move is made without animation, so a single frame is enough before the flag is tapped.
    city().moveScrollViewToBuidlingWithOutAction(kTownHallSlot);
    step();
    tap("Button_012");
    ASSERT_TRUE(isOpen<MainCityFlagUI>());
    settle();
    EXPECT_EQ(textOf("Tm_pTextHeronum"), "4");
    // The rows are counted separately from the number in the summary, so a list that lost a hero
    // would fail even with a correct total.
    EXPECT_EQ(findAll("m_pListViewAll/m_pTextName").size(), 4U) << "a row for each hero";
    shot("army-overview-heroes");
    tap("m_pButtonTrap");
    EXPECT_FALSE(findAll("m_pTextPitname").empty()) << "the sample city has traps";
    EXPECT_FALSE(isShown("m_pTextNote"));
    shot("army-overview-traps");
}

TEST_F(City, ATownspersonsHelpIsPaidForAndTheyTalkOn)
{
    // Gold is read from the server's record here and after the reply, so the check proves that the
    // server charged the player, not that the client drew a smaller number.
    const int64_t gold = sandbox::attribute(player(), AttributeNumber::Gold);
    CNpcHelpUI::showUI(false, {.npcKind = CNpcHelpUI::kWarrior, .step = 1});
    step();
    settle();
    tap("m_Btntalk_1");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_NPC_HELP_REQUEST>().npcKind, CNpcHelpUI::kWarrior);
    EXPECT_LT(sandbox::attribute(player(), AttributeNumber::Gold), gold);
    // The first message comes with the paid help; the second appears only after the player taps
    // on, so the two checks must stay on either side of that tap.
    EXPECT_TRUE(shows(text("build_helpzs_msg1")));
    tap("m_Btntalk_3");
    EXPECT_TRUE(shows(text("build_helpzs_msg2")));
}

} // namespace

TEST_F(City, NamePlatesShownWhileDraggingHoldTheirNamesAndLeaveTheBadgesAndEachOtherClear)
{
    // Held in the middle of a drag, when the names show.
    const engine::Vec2 from{384, 700};
    // The touch is begun by hand instead of through `drag`, because the names must be examined
    // while the finger is still down.
    engine::EventDispatcher::instance().touchBegan(from);
    // Ten moves of 6 each carry the finger 60 along y, with a frame before each move so that the
    // view sees a gradual drag and not one jump. The last point is (384, 760).
    for (int i = 1; i <= 10; ++i) {
        step();
        engine::EventDispatcher::instance().touchMoved(from + engine::Vec2(0, 6.0f * static_cast<float>(i)));
    }
    shot("city-names-while-dragging");

    std::vector<const engine::Node*> plates;
    // Other lists use the same widget name, the hero rows among them, so only texts whose
    // grandparent is a building's name widget count. The text's parent is the plate that gets
    // measured.
    for (engine::Node* text : findAll("m_pTextName")) {
        if (dynamic_cast<BuildingNameWiget*>(text->getParent()->getParent()))
            plates.push_back(text->getParent());
    }
    ASSERT_GE(plates.size(), 4U);
    // The badge lookup returns the level's text or node, and its parent's box is what is measured.
    // Slots without a building, or with a hidden badge, are passed over.
    std::vector<engine::Rect> badges;
    for (int slot = 1; slot <= 100; ++slot) {
        if (const engine::Node* badge = levelBadge(slot); badge && badge->isVisibleInTree())
            badges.push_back(badge->getParent()->getWorldBoundingBox());
    }
    ASSERT_FALSE(badges.empty());
    for (const engine::Node* plate : plates) {
        const engine::Rect box = plate->getWorldBoundingBox();
        const std::string name = textOf(plate->findDescendant("m_pTextName"));
        // A plate narrower than its text would let the name run out over its edge.
        EXPECT_GE(box.size.width, plate->findDescendant("m_pTextName")->getWorldBoundingBox().size.width) << name;
        for (const engine::Rect& badge : badges)
            EXPECT_FALSE(box.intersects(badge)) << name << " covers a level badge";
        for (const engine::Node* other : plates) {
            if (other != plate) {
                EXPECT_FALSE(box.intersects(other->getWorldBoundingBox())) << name << " covers another name";
            }
        }
    }
    // Lifts the finger where the last move left it. The dispatcher is a shared instance, so a
    // touch left open could carry over into later input.
    engine::EventDispatcher::instance().touchEnded(from + engine::Vec2(0, 60));
    step();
}

TEST_F(City, NewLandBoughtForGoldCostsWhatTheDialogShows)
{
    // With empty stores the land's whole price is in gold.
    sandbox::setAttribute(player(), AttributeNumber::Gold, 100'000);
    // The client prices the land from its own copy of these stores, so the replies must have
    // arrived before the dialog is opened.
    for (const AttributeNumber resource :
         {AttributeNumber::Food, AttributeNumber::Wood, AttributeNumber::Iron, AttributeNumber::Silver})
        sandbox::setAttribute(player(), resource, 0);
    awaitReplies();
    city().moveScrollViewTo(0, 200);
    advance(2s);
    tap("m_pLayerwoodA");
    ASSERT_TRUE(isOpen<COpenAreaUI>());
    settle();
    // Everything after this rests on the number the dialog displays: it sets the one-short case
    // and is the exact amount that must be charged.
    const int64_t shown = shownGold("m_pTextGold_num");
    EXPECT_GT(shown, 0);

    // One gold short of it, the gold shop is offered and the dialog waits.
    sandbox::setAttribute(player(), AttributeNumber::Gold, shown - 1);
    awaitReplies();
    tap("m_pBtnUnlock_Gold");
    awaitReplies();
    EXPECT_TRUE(isOpen<CGiftPackUI>());
    EXPECT_TRUE(isOpen<COpenAreaUI>());
    // Being short has to be noticed by the client itself; the server must not have been asked at
    // all.
    EXPECT_EQ(server.count<CMSG_GOLD_OPEN_AREA_REQUEST>(), 0U);
    CGiftPackUI::closeUI();
    step();

    sandbox::setAttribute(player(), AttributeNumber::Gold, 100'000);
    awaitReplies();
    // Read from the client once the refill has arrived, so that the difference at the end contains
    // the purchase alone.
    const int64_t before = GetMainPlayer()->getValue(AttributeNumber::Gold);
    tap("m_pBtnUnlock_Gold");
    awaitReplies();
    advance(2s);
    ASSERT_EQ(server.count<CMSG_GOLD_OPEN_AREA_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_GOLD_OPEN_AREA_REQUEST>().area, 1);
    EXPECT_FALSE(isShown("m_pLayerwoodA"));
    EXPECT_EQ(before - GetMainPlayer()->getValue(AttributeNumber::Gold), shown);
}

// The second builder's row, its rent run out: a player short of the fee is told so and offered gold, not asked.
TEST_F(City, TheSecondBuilderIsHiredForItsFeeOnceOrTheGoldShopOfferedToAPlayerShortOfIt)
{
    // The sample lord's contracts would hire first, and the rent has a day to run: the game is told that it ran out.
    for (int tries = 0, contract = 0;
         tries < 5 && ItemManager::singleton()->haveItemByItemType(ItemType::Worker, contract); ++tries) {
        // `contract` is filled by the loop's condition with the item found. Giving the negative of
        // its count takes the whole stack away, and the next pass finds the next kind, for at most
        // five kinds.
        sandbox::giveItem(player(), contract, -ItemManager::singleton()->getItemCount(contract));
        awaitReplies();
    }
    int left = 0;
    ASSERT_FALSE(ItemManager::singleton()->haveItemByItemType(ItemType::Worker, left));
    CMSG_WORKER_INFO workers;
    workers.workers = {{0, 0, 0}, {1, 0, 0}};
    // Handed straight to the client's message handling, so only the client learns that the rent
    // ran out. The frame is a temporary that lasts until the end of this statement.
    MessageSubject::singleton()->dispatch(workers.toFrame().data());
    const ClientWorkerInfo* second = CWorkerManger::singleton()->getWorkerInfo(1);
    ASSERT_TRUE(second && second->isIdle() && second->getTime() < 1);
    const int64_t fee = CGlobalConfig::singleton()->getEmployGold();
    // The row is never added to the scene here, so this reference is what keeps it alive through
    // both rounds.
    const engine::Ref<MainQueueCellUI> row(MainQueueCellUI::createCell());
    // With a fee of 100 the rounds hold 99 and 105: the first offers the gold shop and leaves 99,
    // the second hires and leaves 5. The short round must come first, because hiring ends the idle
    // state that both rounds need.
    for (const int64_t held : {fee - 1, fee + 5}) {
        sandbox::setAttribute(player(), AttributeNumber::Gold, held);
        awaitReplies();
        // Drops the requests recorded so far, so that the counts below belong to this round only.
        server.forgetReceived();
        row->workerLogic(static_cast<int>(Stu_QueueCfg::QueueType::SecondWorker), true);
        step();
        const bool short_ = held < fee;
        EXPECT_EQ(textOf("m_pTextshuoming"), text(short_ ? "queue_buy_text_short" : "queue_buy_text")) << held;
        EXPECT_EQ(textOf("m_pButtonConfirm"), text(short_ ? "msg_nogold_btn" : "queue_buy_btn_employ")) << held;
        EXPECT_EQ(isShown("m_pText_icon"), !short_) << held << ": the fee shows to a player who has it";
        shot(short_ ? "city-hire-builder-short" : "city-hire-builder");
        tap("m_pButtonConfirm");
        awaitReplies();
        EXPECT_EQ(isOpen<CGiftPackUI>(), short_) << held;
        EXPECT_EQ(server.count<CMSG_EMPLOY_WORKER_REQUEST>(), short_ ? 0U : 1U) << held;
        EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), short_ ? held : held - fee) << held;
        CGiftPackUI::closeUI();
        step();
    }
    // The rent runs again, which shows that the reply to the hiring reached the worker data.
    EXPECT_GT(CWorkerManger::singleton()->getWorkerInfo(1)->getTime(), 0);
}

TEST_F(City, TheWallsLevelUpTipNamesTheFigureItsUpgradeCompared)
{
    sandbox::setAttribute(player(), AttributeNumber::Gold, 100'000);
    awaitReplies();
    // The current level is read and not assumed; the expected figures are then looked up for this
    // level and the next, so changes to the building table do not break the test.
    const int level = CBuildingDataManager::singleton()->getBuilding(kWallSlot)->getLevel();
    const CBuildingFunctionConfig& functions = *CBuildingFunctionConfig::singleton();
    const int64_t before = functions.getWallFunction(BuildingType::Wall, level)->max_capacity;
    const int64_t after = functions.getWallFunction(BuildingType::Wall, level + 1)->max_capacity;
    tapBuilding(kWallSlot);
    tapMenu(BuildingOpearteType::OPERATE_UPGRADE);
    settle();
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    const std::string label = text("build_ui_info_pit_num");
    EXPECT_TRUE(shows(label + ": " + FormatThousandsSeparator(before))) << "the upgrade compares the trap room";
    // Upgrading at once costs gold, hence the large sum given at the start and the cost box that
    // has to be confirmed before anything is sent.
    tap("m_pBtnBuildnow");
    step();
    ASSERT_TRUE(isShown(messagebox::kCostName));
    tap("m_pButtonConfirm");
    awaitReplies();
    // Only a short wait, so that the level-up tip is looked for soon after the reply.
    advance(200ms);
    ASSERT_EQ(CBuildingDataManager::singleton()->getBuilding(kWallSlot)->getLevel(), level + 1);
    // The tip must repeat the label and starting figure seen in the dialog, followed by the next
    // level's figure after " > ".
    EXPECT_TRUE(shows(label + ": " + FormatThousandsSeparator(before) + " > " + FormatThousandsSeparator(after)))
        << "the tip names the same figure";
    shot("city-wall-level-up");
}

namespace {

/// The boxes on screen of what a bubble shows under `root`: its pictures, texts and buttons.
std::vector<engine::Rect> shownParts(const engine::Node& root)
{
    std::vector<engine::Rect> parts;
    // Only nodes that draw something count. A plain container can be much larger than its
    // contents, and its box would report overlaps that nobody sees.
    const auto add = [&parts](const engine::Node& node) {
        const bool draws = dynamic_cast<const engine::ImageView*>(&node) || dynamic_cast<const engine::Text*>(&node) ||
                           dynamic_cast<const engine::Button*>(&node);
        if (draws && node.isVisibleInTree() && !node.getWorldBoundingBox().isEmpty())
            parts.push_back(node.getWorldBoundingBox());
    };
    // forEachDescendant does not hand over the root itself, so a root that is a picture or button
    // is added here.
    add(root);
    root.forEachDescendant(add);
    return parts;
}

} // namespace

TEST_F(City, EveryBubbleOverTheCityLeavesEveryBuildingsNameClear)
{
    push(sampleCity());
    advance(1s);
    // Every name plate of the city that shows, where it stands now: a held drag shows them.
    const auto names = [] {
        // Collected again at every call, because the plates move with the city and are shown or
        // hidden by the drag; boxes kept from an earlier frame could be out of date.
        std::vector<std::pair<std::string, engine::Rect>> found;
        scene()->forEachDescendant([&found](engine::Node& node) {
            if (auto* plate = dynamic_cast<BuildingNameWiget*>(&node);
                plate && plate->getRootNode() && plate->getRootNode()->isVisibleInTree())
                found.emplace_back(textOf(plate->findDescendant("m_pTextName")),
                                   plate->getRootNode()->getWorldBoundingBox());
        });
        return found;
    };
    const engine::Vec2 from{384, 700};
    engine::EventDispatcher::instance().touchBegan(from);
    for (int i = 1; i <= 10; ++i) {
        step();
        engine::EventDispatcher::instance().touchMoved(from + engine::Vec2(0, 6.0f * static_cast<float>(i)));
    }
    // Makes sure the drag really brought the names out; without them every overlap check below
    // would pass on an empty list.
    ASSERT_GE(names().size(), 20U);
    // A bubble with no visible parts is a failure of its own, since the loop over its parts would
    // otherwise have nothing to compare and would pass.
    const auto expectClear = [&names](const engine::Node& bubble, const std::string& what) {
        const std::vector<engine::Rect> parts = shownParts(bubble);
        EXPECT_FALSE(parts.empty()) << what << " shows nothing";
        for (const engine::Rect& part : parts) {
            for (const auto& [name, box] : names())
                EXPECT_FALSE(part.intersects(box)) << what << " covers the name " << name;
        }
    };

    // Each kind of bubble that a building shows above it, in every building of the city.
    const TextInfo& words = TextConfigManager::singleton()->getConfig("build_help_title2");
    // Each entry pairs the wording for failure messages with the call that raises that bubble.
    // Adding a new kind of bubble here is enough to have it tried on every building.
    const std::pair<const char*, std::function<void(CBuildingModel&)>> kinds[] = {
        {"a speech bubble", [&](CBuildingModel& model) { model.playBubble(words); }},
        {"a count-down bubble", [&](CBuildingModel& model) { model.playBubbleByTimeText(words, 90); }},
        {"the wishing pool's bubble", [&](CBuildingModel& model) { model.playWishPollBubble(words); }},
        {"a harvest", [](CBuildingModel& model) { model.updateCollect("icon/resource/food.png"); }},
        {"a free finish", [](CBuildingModel& model) { model.initFreeBtn("build_help_btn3", [] {}); }},
        {"a call for help", [](CBuildingModel& model) { model.initHelp(0, [] {}); }},
        {"the sleeping workers", [](CBuildingModel& model) { model.playZZZ(); }},
        {"the tavern's beer", [](CBuildingModel& model) { model.playPubEffect(); }},
        {"the free wish", [](CBuildingModel& model) { model.playWishPoolEffect(); }},
    };
    int bubbles = 0;
    for (const auto& [slot, building] : CBuildingDataManager::singleton()->getAllBuildings()) {
        CBuildingModel& model = building.getModel();
        for (const auto& [kind, show] : kinds) {
            show(model);
            step();
            // Not every building shows every kind, so a hidden tip is skipped and only the bubbles
            // that appear are counted.
            if (const engine::Widget* tip = model.getTipArea(); tip && tip->isVisibleInTree()) {
                expectClear(*tip, std::string(kind) + " over slot " + std::to_string(slot));
                ++bubbles;
            }
        }
        CBuildingDataManager::singleton()->showBuilding(slot);
    }
    // The sample city's 28 buildings times nine kinds give at most 252 bubbles. Requiring more
    // than 100 keeps the skipping above from emptying the test unnoticed.
    EXPECT_GT(bubbles, 100);

    // The townspeople's two, once both have come out, with the names still shown.
    std::vector<NpcTalkCell*> talks;
    scene()->forEachDescendant([&talks](engine::Node& node) {
        if (auto* talk = dynamic_cast<NpcTalkCell*>(&node); talk && talk->getRootNode())
            talks.push_back(talk);
    });
    ASSERT_EQ(talks.size(), 2U);
    const auto bothOut = [&talks] {
        return std::ranges::all_of(talks, [](NpcTalkCell* talk) { return talk->getRootNode()->isVisibleInTree(); });
    };
    // The wait is taken from the configured hiding time plus five seconds, so it follows the
    // setting if that is changed.
    const auto cycle = CClientGlobalConfig::singleton()->NpcHelp.time_second_hide + 5;
    ASSERT_TRUE(stepUntil(bothOut, std::chrono::seconds(cycle))) << "the townspeople never talked";
    // The wait may have run for many frames, so the finger moves once more, from 60 to 66, to keep
    // the drag going. The bubbles are then checked again, as that frame could have hidden one.
    engine::EventDispatcher::instance().touchMoved(from + engine::Vec2(0, 66));
    step();
    ASSERT_TRUE(bothOut());
    for (NpcTalkCell* talk : talks)
        expectClear(*talk->getRootNode(), "the bubble " + textOf(talk->findDescendant("m_pText_talk_1")));
    shot("city-bubbles-and-names");
    engine::EventDispatcher::instance().touchEnded(from + engine::Vec2(0, 66));
    step();
}

TEST_F(City, ABuildingsBubbleStandsOverItAtRestAndRisesOffTheNamesOnlyWhileADragShowsThem)
{
    push(sampleCity());
    advance(1s);
    // The town hall's free finish: at its place, the names of the fountain and the houses behind it show in a drag.
    CBuildingModel& hall = CBuildingDataManager::singleton()->getBuilding(1)->getModel();
    engine::Widget* tip = hall.getTipArea();
    ASSERT_NE(tip, nullptr);
    // The place is noted before any bubble is raised and serves as the reference three times: at
    // rest, during the drag and after it.
    const engine::Vec2 place = tip->getPosition();
    hall.initFreeBtn("build_help_btn3", [] {});
    step();
    ASSERT_TRUE(tip->isVisibleInTree());
    EXPECT_EQ(tip->getPosition(), place) << "at rest, with no name shown, the bubble left its building";

    const engine::Vec2 from{384, 700};
    engine::EventDispatcher::instance().touchBegan(from);
    for (int i = 1; i <= 10; ++i) {
        step();
        engine::EventDispatcher::instance().touchMoved(from + engine::Vec2(0, 6.0f * static_cast<float>(i)));
    }
    // Larger y is higher here, so the bubble must have gone up and not merely aside.
    EXPECT_GT(tip->getPosition().y, place.y) << "the drag's names did not move the bubble";
    scene()->forEachDescendant([tip](engine::Node& node) {
        if (auto* plate = dynamic_cast<BuildingNameWiget*>(&node);
            plate && plate->getRootNode() && plate->getRootNode()->isVisibleInTree()) {
            for (const engine::Rect& part : shownParts(*tip))
                EXPECT_FALSE(part.intersects(plate->getRootNode()->getWorldBoundingBox()))
                    << "the bubble covers the name " << textOf(plate->findDescendant("m_pTextName"));
        }
    });
    engine::EventDispatcher::instance().touchEnded(from + engine::Vec2(0, 60));
    // The names stay for a while after the finger lifts; the bubble may return only once they are
    // gone, so this wait covers both.
    advance(3s);
    EXPECT_EQ(tip->getPosition(), place) << "the bubble did not come back once the names went";
}

// The city opens with its top row of buildings, the academy among them, just below the top bar: their bubbles stood
// over their roofs under the bar, where only a caption showed and a tap on it opened the building's ring. Each
// building, brought to just below the bar, holds its free finish where a tap reaches it.
TEST_F(City, ABuildingJustBelowTheTopBarHoldsItsFreeFinishWhereATapReachesIt)
{
    push(sampleCity());
    advance(1s);
    const CMainUI* main = CMainUI::_getDialog();
    ASSERT_NE(main, nullptr);
    const engine::Rect sight = main->getUncoveredArea();
    // The uncovered area ends where the top bar begins, so its upper edge is the bar's lower one.
    const float barBottom = sight.maxY();
    int checked = 0;
    for (const auto& [slot, building] : CBuildingDataManager::singleton()->getAllBuildings()) {
        CBuildingModel& model = building.getModel();
        const engine::Widget* area = model.getBuildingArea();
        if (!area || !area->isVisibleInTree())
            continue;
        // The view moves the building's top to a finger's breadth below the bar, in the middle of the screen's width,
        // as far as the city lets it.
        const engine::Rect before = onScreen(*area);
        // With the bar's edge at 1200 and the building's top at 900, the y move is 1200 - 20 - 900
        // = 280, which puts the top at 1180. Across, centre is brought to centre.
        const engine::Vec2 move{sight.center().x - before.center().x, barBottom - 20 - before.maxY()};
        view().setContentOffset(view().clampContentOffset(view().getContentOffset() + move));
        step();
        const engine::Rect placed = onScreen(*area);
        // Near the city's edge the clamped view cannot move far enough. With the bar at 1200, only
        // buildings whose top ended between 1140 and 1200, and whose centre is in the open area,
        // are judged.
        if (placed.maxY() > barBottom || placed.maxY() < barBottom - 60 || !sight.contains(placed.center()))
            continue;
        bool tapped = false;
        // The flag is set by this building's own callback, so a tap that lands on something else,
        // such as the building below, leaves it false.
        model.initFreeBtn("build_help_btn3", [&tapped] { tapped = true; });
        step();
        engine::Widget* tip = model.getTipArea();
        engine::Node* button = tip ? tip->findDescendant("m_playerFree") : nullptr;
        if (!button || !button->isVisibleInTree())
            continue;
        ++checked;
        // A covered button is reported and photographed without being tapped, and the loop goes
        // on, so one run names every slot that fails.
        if (isReachable(button)) {
            tap(button);
            EXPECT_TRUE(tapped) << "the tap on slot " << slot << "'s free finish reached something else";
        } else {
            ADD_FAILURE() << "slot " << slot << "'s free finish takes no tap";
            shot("city-free-finish-covered");
        }
        model.clearTipHandPoint();
        step();
    }
    // Several conditions above skip a building silently; this floor makes the test fail if they
    // leave too few to mean anything.
    EXPECT_GE(checked, 10);
}
