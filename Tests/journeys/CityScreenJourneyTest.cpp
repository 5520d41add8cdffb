/*
 * Checks what the main city screen tells the player: button labels, banners, the quest strip, the
 * question before leaving, the window for buying in batches and a townsperson's bubble. Each test
 * starts three seconds into the city and acts through taps, a drag, the back key or a direct build
 * order, with the sandbox changing the server's state where a scene needs it. Results are read
 * from named controls and screen rectangles, so replies must have arrived and windows settled
 * before anything is measured.
 */
#include "Engine/render/Font.h"
#include "Engine/render/Label.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "config/text/SSStringForUI.h"
#include "data/city/CBuildingDataManager.h"
#include "data/item/ItemManager.h"
#include "map/world/RurerevMap.h"

using namespace sample;

namespace {

struct CityScreen : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        advance(3s);
    }
};

TEST_F(CityScreen, TheWorldButtonKeepsItsNameUntilTheMapHasOpened)
{
    ASSERT_EQ(textOf("m_pTextMap"), text("main_btn_world"));
    tap("m_pLayerMap");
    // Read before any time is advanced, so this sees the moment between the tap and the map's
    // opening. Advancing first would skip the very state under test.
    EXPECT_EQ(textOf("m_pTextMap"), text("main_btn_world")) << "asked for, not yet open";
    advance(3s);
    ASSERT_TRUE(RurerevMap::getInstance()->isVisible());
    EXPECT_EQ(textOf("m_pTextMap"), text("main_btn_city"));
}

TEST_F(CityScreen, ABuildingsCompletionAndItsPowerRiseShowOneAboveTheOther)
{
    // The stores are filled, and the replies awaited, before the build order goes out, so that its
    // cost can be met.
    fillStores();
    awaitReplies();
    CBuildingDataManager::singleton()->sendBuild(kStorehouseSlot, BuildingType::Storehouse, 3);
    awaitReplies();
    // Waits up to an hour of game time but stops at the first tip. The ten steps after it let the
    // power rise come up too, so that both are measured together.
    ASSERT_TRUE(stepUntil([] { return isOpen<CSystemTip>(); }, 3600s)) << "the storehouse is finished";
    step(10);
    shot("city-completion-banners");
    const engine::Node* tip = findControl("Panel_1");
    const engine::Node* power = findControl("m_pTextPower");
    const engine::Node* number = findControl("m_pTextPower_num");
    ASSERT_TRUE(tip && power && number);
    // The controls are looked up by name; the effect layer as ancestor proves that this one
    // belongs to the power rise.
    ASSERT_TRUE(power->isDescendantOf(UIManager::singleton()->getEffectLayer())) << "the power rise is up";
    EXPECT_FALSE(tip->getWorldBoundingBox().intersects(power->getWorldBoundingBox()));
    EXPECT_FALSE(tip->getWorldBoundingBox().intersects(number->getWorldBoundingBox()));
}

TEST_F(CityScreen, TheQuestStripOffersTheRewardOfAGoalAlreadyReachedAndShowsAllOfItsText)
{
    // The farm that the farm's guide has a new player build, which the first quest waits for.
    sandbox::standBuilding(player(), sample::kFreeField, BuildingType::Farm, 1);
    advance(2s);
    awaitReplies();
    ASSERT_TRUE(isShown("m_pBtnDraw")) << "the farm of the first quest stands";
    tap("m_pBtnDraw");
    awaitReplies();
    advance(2s);
    // The next quest asks for a town hall of level 3, which the city has.
    ASSERT_TRUE(shows(SSStringForUI(text("quest_info_upgrade")).format(3, text("building_name_1")).AsStdString()));
    // A goal already reached shows the button that draws the reward and hides the one that leads
    // to the task.
    EXPECT_TRUE(isShown("m_pBtnDraw"));
    EXPECT_FALSE(isShown("m_pBtnAccess"));
    auto& quest = control<engine::Text>("m_pTextTask_Tips");
    // The wrapped text needs its line count times the line height. Three lines of 20 need 60,
    // which a box of 59 still passes through the one unit allowed for rounding.
    const float lineHeight = quest.getRenderer()->getFont()->lineHeight(quest.getFontSize());
    EXPECT_LE(static_cast<float>(quest.getLineCount()) * lineHeight, quest.getContentSize().height + 1)
        << "no line is cut off";
    shot("city-quest-strip");
}

TEST_F(CityScreen, TheBackKeyAsksWhetherToLeaveTheGameWithAButtonThatSaysSo)
{
    pressBack();
    step();
    ASSERT_TRUE(shows(text("ui_msg_quit")));
    settle();
    EXPECT_EQ(textOf("m_pButtonConfirm"), "OK") << "the one button leaves the game; it does not close the box";
    shot("city-leave-game");
}

TEST_F(CityScreen, BuyingBoxesOfAResourceNotYetHeldShowsWhatTheyBring)
{
    constexpr int64_t kLargeFoodValue = 50'000;
    sandbox::setAttribute(player(), AttributeNumber::Gold, 1000);
    awaitReplies();
    // The case depends on a count of zero: the window must show what a box brings without any such
    // box in the bag.
    ASSERT_EQ(ItemManager::singleton()->getItemCount(kLargeFood), 0);
    tap("m_pimgMain_resource2");
    ASSERT_TRUE(isOpen<CBuyResourceUI>());
    advance(1s);
    settle();
    engine::Node* button = nullptr;
    // Rows of another type fail the cast and are skipped, as are rows for other items. If no row
    // sells the item, the button stays null and the assertion below stops the test.
    for (const auto& row : control<engine::ListView>("m_pListViewAll").getItems()) {
        if (auto* cell = dynamic_cast<CBuyResourceTypeCell*>(row.get()); cell && cell->getItemId() == kLargeFood)
            button = cell->findDescendant("m_pButtonSure");
    }
    ASSERT_NE(button, nullptr);
    tap(button);
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    settle();
    EXPECT_TRUE(isShown("m_pimgItem")) << "the food that a box holds";
    EXPECT_TRUE(shows(SSStringForUI::fromVariant(kLargeFoodValue).text().AsStdString()));
    // One press goes from one box to two, so the value shown rises from 50,000 to 100,000.
    tap("m_pBtnAdd");
    EXPECT_TRUE(shows(SSStringForUI::fromVariant(2 * kLargeFoodValue).text().AsStdString()));
    shot("buy-resources-not-held");
}

} // namespace

TEST_F(CityScreen, ATownspersonsBubbleStepsClearOfTheSideButtonsThatStandOverIt)
{
    // The priest's bubble, brought under the Events and Trend buttons by a drag of the city.
    const auto bubbleText = [] {
        return scene()->findDescendantIf(
            [](const engine::Node& node) { return textOf(&node) == "The stars favour you today."; });
    };
    // The words are found by their text even while the bubble is hidden. Their place can therefore
    // be measured now and their showing awaited after the drag.
    const engine::Node* words = bubbleText();
    ASSERT_NE(words, nullptr);
    const engine::Rect events = onScreen(control<engine::Node>("m_pLayerBtn_Activity"));
    const engine::Vec2 priest = onScreen(*words).center();
    const engine::Vec2 from(300, 700);
    // The finger travels the distance between the two centres. With the button at (600, 500) and
    // the words at (400, 450), it goes from (300, 700) to (500, 750), and the city carries the
    // bubble along.
    drag(from, from + engine::Vec2(events.center().x - priest.x, events.center().y - priest.y), 20);
    ASSERT_TRUE(stepUntil([&] { return words->isVisibleInTree(); }, 70s)) << "the bubble never showed";
    step(2);
    // Measured anew, since the earlier rectangle dates from before the drag and before the bubble
    // showed.
    const engine::Rect bubble = onScreen(*words);
    ASSERT_TRUE(standsInside(bubble, onScreen(*scene()))) << "the bubble stays on the screen";
    EXPECT_LT(bubble.maxX(), events.maxX()) << "the drag brought the bubble to the buttons";
    for (const char* button : {"m_pLayerBtn_Activity", "m_pLayerworld"})
        EXPECT_TRUE(standApart(bubble, onScreen(control<engine::Node>(button)))) << button;
    shot("city-bubble-by-the-side-buttons");
}
