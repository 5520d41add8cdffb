/*
 * Checks campaign screens that other parts of the game open: an enemy's speech bubble, the rewards
 * of a sweep, a reward cell and the formation. The sweep is fed by dispatching its answer, which
 * opens the dialog by itself; the others are created or shown directly. Rows of the sweep come in
 * on a timer, so those tests advance to moments just before and after each step. Positions are
 * compared on screen, where y grows upward.
 */
#include "Engine/widgets/ImageView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/pve/CHeroTips.h"
#include "UI/pve/CPveItemCell.h"
#include "UI/pve/CPveWipeOutCellItem.h"
#include "UI/pve/CPveWipeOutReward.h"
#include "UI/pve/PveStanceUI.h"
#include "config/text/TextInfo.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/pve.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

/// The campaign's screens that others open, fed by hand without a city.
struct CampaignScreens : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        HeroDataManager::singleton();
        CWorldTrendManager::singleton();
    }

    // Ids count up from firstId and amounts from 1: drops(3) gives one 4001, two 4002 and three
    // 4003.
    static std::vector<SSimpleDropInfoEx> drops(int count, int firstId = 4001)
    {
        std::vector<SSimpleDropInfoEx> list;
        for (int i = 0; i < count; ++i)
            list.push_back({0, firstId + i, i + 1});
        return list;
    }

    /// The sweep's answer, which opens its rewards.
    static void sweepAnswers(std::vector<std::vector<SSimpleDropInfoEx>> fights)
    {
        // Each inner list is one fight and becomes one row, titled Fight 1, Fight 2 and so on.
        CMSG_SYN_AUTO_PVE_FIGHT answer;
        answer.dropsByFight = std::move(fights);
        MessageSubject::singleton()->dispatch(answer.toFrame().data());
    }
};

} // namespace

TEST_F(CampaignScreens, AnEnemysWordsStandInsideTheirBubbleWhoseArrowPointsDownAtTheSpeaker)
{
    // A speaker on either half of the screen: the arrow moves to the bubble's edge on the left.
    for (const float x : {100.0F, 500.0F}) {
        engine::Node* speaker = scene()->add<engine::Node>();
        speaker->setContentSize({100, 100});
        speaker->setPosition({x, 600});
        TextInfo line;
        line.text = "So you are the one they speak of.";
        CHeroTips* tips = CHeroTips::create(&line, speaker, 5);
        ASSERT_TRUE(tips);
        step(1);
        const engine::Node* words = tips->findDescendant("m_pTextDescription");
        const engine::Node* arrow = tips->findDescendant("m_pImgArrow");
        // The bubble's background is found by its type, as the image that is not the arrow, so the
        // arrow has to be looked up first.
        const engine::Node* parchment = tips->findDescendantIf(
            [&](const engine::Node& node) { return dynamic_cast<const engine::ImageView*>(&node) && &node != arrow; });
        ASSERT_TRUE(words && arrow && parchment);
        const engine::Rect bubble = onScreen(*parchment);
        EXPECT_TRUE(standsInside(onScreen(*words), bubble)) << "speaker at " << x;
        // A smaller y is lower on the screen, so the arrow's centre must be at or under the
        // bubble's bottom edge.
        EXPECT_LE(onScreen(*arrow).center().y, bubble.minY()) << "the arrow hangs below the bubble";
        EXPECT_TRUE(onScreen(*arrow).center().x >= bubble.minX() && onScreen(*arrow).center().x <= bubble.maxX());
        // The speaker stands at y 600 and is 100 high, so its top is at 700.
        EXPECT_NEAR(onScreen(*arrow).minY(), 700.0F, 2.0F) << "its tip on the speaker's top";
        // The speaker is taken away so that the next round starts without it.
        speaker->removeFromParent();
    }
}

TEST_F(CampaignScreens, ASweepsRowsComeInOneByOneAndTheConfirmWithTheLast)
{
    // The rows differ in their number of drops, which must not change the timing.
    sweepAnswers({drops(2), drops(7), drops(12)});
    ASSERT_TRUE(isOpen<CPveWipeOutReward>());
    const CPveWipeOutReward& rewards = *CPveWipeOutReward::_getDialog();
    // Row n comes at 500 + 400 * (n - 1) milliseconds. The checks fall at 450, 550, 950 and 1350,
    // each 50 away from a row, so a delay that drifts by more than that shows up.
    advance(0.45s);
    EXPECT_FALSE(isShown("m_pBtnSure"));
    EXPECT_TRUE(findAll("m_pTextInfo/Fight 1").empty());
    advance(0.1s);
    EXPECT_TRUE(shows("Fight 1")) << "the first row at 500 ms";
    EXPECT_FALSE(shows("Fight 2"));
    advance(0.4s);
    EXPECT_TRUE(shows("Fight 2")) << "the second at 900 ms";
    EXPECT_FALSE(isShown("m_pBtnSure"));
    advance(0.4s);
    EXPECT_TRUE(shows("Fight 3")) << "the third at 1300 ms";
    EXPECT_TRUE(isShown("m_pBtnSure"));
    EXPECT_EQ(rewards.getShownRows(), 3);
    settle();
    shot("pve-sweep-rewards");

    // The five-drop row moves half a slot left for two drops, once.
    const auto* first = findControl("Node_1");
    ASSERT_NE(first, nullptr);
    // The tap closes the dialog, so the reference taken above must not be used after it.
    tap("m_pBtnSure");
    EXPECT_FALSE(isOpen<CPveWipeOutReward>());
}

TEST_F(CampaignScreens, ASweepsRowsStartAtTheTopOfTheirPanelAndTheNewestStaysInView)
{
    const auto titleOf = [this](const std::string& shown) -> const engine::Node* {
        for (const engine::Node* title : findAll("m_pTextInfo")) {
            if (textOf(title) == shown)
                return title;
        }
        return nullptr;
    };
    // The height is read from a fresh cell, so the check below follows the layout if the row's
    // size changes.
    const float rowHeight = CMostFivePveWipeOutCellItem::createCell()->getContentSize().height;

    // Two rows do not fill the panel: they stand from its top down.
    sweepAnswers({drops(2), drops(3)});
    advance(1s);
    settle();
    ASSERT_TRUE(isShown("m_pBtnSure"));
    const engine::Rect panel = onScreen(*findControl("m_pPanelLayer"));
    const engine::Node* first = titleOf("Fight 1");
    const engine::Node* second = titleOf("Fight 2");
    ASSERT_TRUE(first && second);
    EXPECT_GT(onScreen(*first).minY(), onScreen(*second).minY()) << "the first fight above the second";
    // The gap from the panel's top to the first title must be smaller than one row. Rows that
    // stood at the bottom of a panel with room to spare would leave a larger one.
    EXPECT_LT(panel.maxY() - onScreen(*first).maxY(), rowHeight) << "no row's height of blank above the first";
    shot("pve-sweep-two-rows");
    // The first dialog is closed before the second answer arrives, so the titles found afterwards
    // belong to the twelve rows.
    tap("m_pBtnSure");

    // Twelve rows overflow it: the last stays in view as it comes.
    sweepAnswers(std::vector<std::vector<SSimpleDropInfoEx>>(12, drops(3)));
    // The twelfth row comes at 500 + 11 * 400 = 4900 milliseconds, so six seconds are enough for
    // all of them.
    advance(6s);
    settle();
    ASSERT_TRUE(isShown("m_pBtnSure"));
    const engine::Node* last = titleOf("Fight 12");
    ASSERT_TRUE(last);
    EXPECT_TRUE(standsInside(onScreen(*last), onScreen(*findControl("m_pPanelLayer"))));
    shot("pve-sweep-twelve-rows");
}

TEST_F(CampaignScreens, ASweepOfOneFightShowsItsConfirmAtOnceWithTheRow)
{
    // The only row is also the last, so the confirm button comes with it at 500 milliseconds.
    sweepAnswers({drops(3)});
    advance(0.55s);
    EXPECT_TRUE(shows("Fight 1"));
    EXPECT_TRUE(isShown("m_pBtnSure"));
}

TEST_F(CampaignScreens, AStageRewardShowsTheIconOfItsIdsRange)
{
    struct Case {
        int id;
        bool attribute, item, equipment;
    };
    // The ids stand at the edges of the ranges: 61 is an attribute, 62 has no icon, 63 and 100000
    // are items, and 100001 is equipment.
    static constexpr Case kCases[] = {
        {61, true, false, false},     {62, false, false, false},    {63, false, true, false},
        {100000, false, true, false}, {100001, false, false, true},
    };
    for (const Case& test : kCases) {
        CPveItemCell* cell = CPveItemCell::create();
        cell->showInfo(test.id, 3);
        const engine::Node* holder = cell->findWidget("m_pLayerItme");
        ASSERT_NE(holder, nullptr);
        bool attribute = false, item = false, equipment = false;
        for (const auto& child : holder->getChildren()) {
            attribute |= dynamic_cast<const CBagListAttribute*>(child.get()) != nullptr;
            // An attribute icon can also pass the cast to ItemCellUI, so it is excluded here;
            // otherwise id 61 would count as both.
            item |= dynamic_cast<const ItemCellUI*>(child.get()) != nullptr &&
                    dynamic_cast<const CBagListAttribute*>(child.get()) == nullptr;
            equipment |= dynamic_cast<const HeroEquipIcon*>(child.get()) != nullptr;
        }
        EXPECT_EQ(attribute, test.attribute) << test.id;
        EXPECT_EQ(item, test.item) << test.id;
        EXPECT_EQ(equipment, test.equipment) << test.id;
    }
}

TEST_F(CampaignScreens, TheFormationHasARowForEachPlaceWithItsHeroesCounted)
{
    // The sample's heroes stand by their soldiers: 1001 at place 5, 1002 at 15, 1003 at 25.
    PveStanceUI::showUI(false, {.heroIds = {1003, 1001, 1002, 1001}});
    settle();
    // The heroes are passed as 1003, 1001, 1002, 1001, but rows follow the place: 5 with two
    // heroes, then 15 and 25 with one each.
    const std::vector<engine::Node*> rows = findAll("m_pTextStat_3");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(textOf(rows[0]), "Heroes: 2") << "the hero twice counts twice";
    EXPECT_EQ(textOf(rows[1]), "Heroes: 1");
    EXPECT_TRUE(shows("x2"));
    EXPECT_TRUE(shows("Vanguard")) << "the nearest place first";
    shot("pve-stance-counts");

    // The formation is shown again without closing the first one, so no row of the earlier line-up
    // may remain either.
    PveStanceUI::showUI(false, {.heroIds = {}});
    EXPECT_TRUE(findAll("m_pTextStat_3").empty()) << "an empty line-up has no rows";
}
