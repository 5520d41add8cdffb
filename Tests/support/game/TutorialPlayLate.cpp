// The sample script's later tutorials, played as a player meets them: the hunt's mail, the league, the bag, the
// quests and the guides that wait for a screen of their own.

#include "Tests/support/game/TutorialPlay.h"

#include "Engine/widgets/ImageView.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/pve/CPveHeroExpeditionUI.h"
#include "base/SSTimer.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "map/world/RurerevMap.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

void TutorialPlay::playTutorial11()
{
    beginPlay(11);
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Mail));
    shot("tutorial-11-mail-button");
    tapGuided("m_pLayerMail");
    ASSERT_TRUE(_findDialog("mail"));
    // The mailbox is the player's to read; closing it ends the guide.
    EXPECT_FALSE(mask());
    shot("tutorial-11-mailbox");
    awaitReplies();
    EXPECT_FALSE(runner().isTutorialDone(11));
    tap("m_pBtnClose");
    advance(1s);
    EXPECT_FALSE(_findDialog("mail"));
    endPlay(11);
}

void TutorialPlay::playTutorial12()
{
    beginPlay(12);
    ASSERT_FALSE(LeagueDataManager::singleton()->isSelfInLeague()) << "the guide is for a player without a league";
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::League));
    tapGuided("m_pLayerUnion");
    ASSERT_TRUE(_findDialog("alliance_create_1"));
    // The row of the first league that takes a player at once, once the list has come.
    tapGuided("m_pLayer");
    ASSERT_TRUE(_findDialog("alliance_information"));
    EXPECT_FALSE(mask()) << "the league's page is the player's to read";
    shot("tutorial-12-league-page");
    EXPECT_FALSE(runner().isTutorialDone(12));
    tap("m_pBtnApplication");
    awaitReplies();
    advance(1s);
    EXPECT_TRUE(LeagueDataManager::singleton()->isSelfInLeague());
    endPlay(12);
}

namespace {

/// Whether the player's league rank and the war season let him rally on a territory now.
bool mayRallyNow()
{
    uint32_t remaining = 0;
    return LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::DeclareWar,
                                                        LeagueDataManager::singleton()->getSelfRank()) &&
           LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), remaining);
}

} // namespace

void TutorialPlay::playTutorial13()
{
    // The league card closes, and the league's guide ends, as the player asks to join; the answer that brings the
    // league may come after the runner has looked for the next guide. The bag's, which wants only the food, then
    // comes first and the dock's after it, as a player on a slow connection meets them.
    const auto next = [] { return runner().getCurrentId(); };
    if (stepUntil([&] { return next() == 13 || next() == 14; }, 20s) && next() == 14)
        playTutorial14();
    beginPlay(13);
    // The dock, its ring's expedition, and the match found, which the player reads alone.
    tapGuided("m_pLayerBuilding");
    shot("tutorial-13-dock-ring");
    tapGuided("button");
    awaitReplies();
    ASSERT_TRUE(_findDialog("expedition_matching"));
    advance(1s);
    EXPECT_NE(textOf("m_pTextTipsss1"), text("guild_anabasis_openlv")) << "led into expeditions not open yet";
    EXPECT_FALSE(mask());
    shot("tutorial-13-expedition");
    tap("m_pBtnClose");
    advance(1s);
    if (!mayRallyNow()) {
        endPlay(13);
        return;
    }
    // The world map, the province map's nearest territory, its ring's rally and the war declaration.
    tapGuided("m_pLayerMap");
    ASSERT_TRUE(RurerevMap::getInstance()->isVisible());
    tapGuided("m_pLayerMap_One");
    ASSERT_TRUE(_findDialog("main_list_2"));
    shot("tutorial-13-province");
    tapGuided("m_pDominionIcon");
    tapGuided("m_pBtnTouch");
    shot("tutorial-13-territory-ring");
    tapGuided("button");
    ASSERT_TRUE(_findDialog("guild_masswar"));
    shot("tutorial-13-war-declaration");
    tapGuided("m_pBtnOK");
    ASSERT_TRUE(_findDialog("hero_gust"));
    EXPECT_FALSE(mask()) << "the rally's heroes are the player's choice";
    tap("m_pBtnClose");
    advance(1s);
    endPlay(13);
}

void TutorialPlay::playTutorial14()
{
    constexpr int kFood = 1001;
    // Played already, before the dock's guide, when the league's answer came late.
    if (runner().isTutorialDone(14))
        return;
    beginPlay(14);
    const int64_t held = ItemManager::singleton()->getItemCount(kFood);
    ASSERT_GE(held, 1);
    // No side of the bag at the screen's foot is free: the hand points from above, over a few letters of the chat.
    ASSERT_NE(awaitFocus("m_pLayerBag"), nullptr);
    expectHandHidesNothing("on the bag button", kFewLetters);
    tapGuided("m_pLayerBag");
    ASSERT_TRUE(_findDialog("bag"));
    tapGuided("m_pLayerBaglistback");
    // The bag lays its items out again when the hunt's spoils come home, which drops the food just chosen: the guide
    // then points at the food again, and the player taps it once more.
    const auto ledToTheUse = [this] {
        return stepUntil(
            [] {
                const engine::Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
                return focus && focus->getName() == "m_pBtnItemuse";
            },
            3s);
    };
    for (int again = 0; again < 3 && !ledToTheUse(); ++again) {
        tapGuided("m_pLayerBaglistback");
    }
    // The bag is crowded: the skip button finds the free strip between its tabs and its items.
    const engine::Widget* skip = mask()->getNextButton();
    ASSERT_TRUE(skip && skip->isVisible());
    _findDialog("bag")->forEachDescendant([&](const engine::Node& node) {
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        const engine::Rect box = onScreen(node);
        if (widget && widget->isTouchEnabled() && node.isVisible() && box.size.width < 400 && box.size.height < 400) {
            EXPECT_TRUE(standApart(onScreen(*skip), box)) << "the skip button covers " << node.getName();
        }
    });
    shot("tutorial-14-item");
    tapGuided("m_pBtnItemuse");
    ASSERT_TRUE(_findDialog("itemuselist"));
    shot("tutorial-14-count-list");
    // The bag may have gained food while the guide led there: the hunt's spoils come home with its march.
    const int64_t before = ItemManager::singleton()->getItemCount(kFood);
    tapGuided("m_pBtnItemcheck");
    awaitReplies();
    endPlay(14);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(kFood), before - 1);
    EXPECT_FALSE(_findDialog("bag"));
    EXPECT_FALSE(_findDialog("itemuselist"));
}

void TutorialPlay::playTutorial15()
{
    // Nothing to tap: the last two buttons come and the VIP button is shown off, all within the pass that starts it.
    guidedTaps = 0;
    awaitDone(15);
    const CMainUI& mainScreen = *CMainUI::_getDialog();
    EXPECT_TRUE(mainScreen.hasBottomButton(BottomButton::Vip));
    EXPECT_TRUE(mainScreen.hasBottomButton(BottomButton::Rankings));
    EXPECT_TRUE(isShown("m_pLayerPageVip"));
    step(2);
    EXPECT_EQ(control<engine::Node>("m_pLayerPageVip").findDescendant("ring"), nullptr)
        << "the ring that showed the VIP button off stays over its caption after the guide";
    shot("tutorial-15-last-buttons");
}

void TutorialPlay::playTutorial16()
{
    // The quest tip's guide waits for the town hall's quest to be the one under way: the player claims the first
    // two rewards on the tip strip.
    closeGreetings();
    for (int claimed = 0; claimed < 2 && runner().getCurrentId() != 16; ++claimed) {
        ASSERT_TRUE(isShown("m_pBtnDraw"));
        tap("m_pBtnDraw");
        awaitReplies();
        advance(1s);
    }
    beginPlay(16);
    shot("tutorial-16-quest-tip");
    tapGuided("m_pLayerTask_Tips");
    endPlay(16);
}

void TutorialPlay::openTheQuestList()
{
    closeGreetings();
    // The bottom bar may show its second page, which the last buttons turned to.
    if (!isReachable("m_pBtnGuest")) {
        tap("m_pBtnOptions");
        advance(1s);
    }
    tap("m_pBtnGuest");
}

void TutorialPlay::playTutorial17()
{
    openTheQuestList();
    beginPlay(17);
    shot("tutorial-17-quest-go");
    tapGuided("m_pButtonInfo");
    endPlay(17);
    EXPECT_FALSE(_findDialog("taskui"));
}

void TutorialPlay::openTheSecondStage()
{
    closeGreetings();
    tap("m_pLayerPagPve_map");
    awaitReplies();
    settle();
    tap("m_pNode_2/m_pPanelOrdinary");
    settle();
    tap("m_pBtn");
    awaitReplies();
}

void TutorialPlay::playTutorial18()
{
    openTheSecondStage();
    beginPlay(18);
    // A hero first: the march takes none by itself, and the guided stage chooses none of the last fight's team, which
    // the guide's tap would take off again.
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    EXPECT_EQ(CPveHeroExpeditionUI::_getDialog()->GetPlayerSelectHeroNum(), 0);
    tapGuided("m_pLayerHero");
    ASSERT_TRUE(stepUntil([this] {
        return mask() && mask()->getFocusWidget() && mask()->getFocusWidget()->getName() == "m_pButtonPull";
    }));
    shot("tutorial-18-march");
    const int watched = results;
    tap("m_pButtonPull");
    // The guide is over once the battle has been watched and its result left.
    ASSERT_TRUE(playedToTheEnd(watched + 1)) << "the video hangs";
    advance(5s);
    ASSERT_TRUE(isShown("m_pButton_1"));
    EXPECT_FALSE(mask()) << "the result is the player's to leave";
    shot("tutorial-18-result");
    tapAtRest("m_pButton_1");
    ASSERT_TRUE(runUntil([this] { return runner().isTutorialDone(18); }));
    endPlay(18);
}

void TutorialPlay::playTutorial19()
{
    // Met only after a skip: the dragon shop's build button, ringed, while the player may tap anything.
    ASSERT_TRUE(runner().isSkipped());
    closeGreetings();
    constexpr int kDragonShopPlot = 7;
    showSlot(kDragonShopPlot);
    tap("Button_07");
    settle();
    beginPlay(19);
    ASSERT_TRUE(stepUntil([this] {
        return mask() && mask()->getFocusWidget() && mask()->getFocusWidget()->getName() == "m_pBtnBuildonce";
    }));
    EXPECT_FALSE(mask()->isHoleActive()) << "the ring only shows the button";
    EXPECT_TRUE(isReachable("m_pBtnClose"));
    // The ring spreads from the button's edge outwards, never over its title, while it shows.
    const engine::Rect button = onScreen(*mask()->getFocusWidget());
    bool ringSeen = false;
    for (int frame = 0; frame < 90; ++frame) {
        auto* ring = dynamic_cast<engine::ImageView*>(
            mask()->getEffectLayout() ? mask()->getEffectLayout()->findDescendant("ring") : nullptr);
        ASSERT_NE(ring, nullptr);
        if (ring->isVisible() && ring->getDisplayedOpacity() > 0) {
            ringSeen = true;
            // What it draws: a picture fitted into its box keeps its proportions.
            EXPECT_TRUE(standsInside(button, onScreen(*ring->getRenderer())))
                << "the ring lies within the Build button, over its title, at frame " << frame;
        }
        step();
    }
    EXPECT_TRUE(ringSeen) << "no ring";
    // It keeps drawing the eye while the dialog stands, not once.
    for (int second = 0; second < 4; ++second) {
        advance(1s);
        const engine::Node* effect = mask() ? mask()->getEffectLayout() : nullptr;
        const engine::Node* ring = effect ? effect->findDescendant("ring") : nullptr;
        ASSERT_NE(ring, nullptr) << "after " << second + 1 << " s";
        EXPECT_TRUE(ring->isVisibleInTree() && ring->getDisplayedOpacity() > 0)
            << "the ring is gone after " << second + 1 << " s";
    }
    shot("tutorial-19-build-ring");
    tap("m_pBtnClose");
    advance(1s);
    endPlay(19);
}

void TutorialPlay::playTutorial20()
{
    // Its condition never holds: with every other tutorial behind the player, nothing starts.
    advance(2s);
    EXPECT_EQ(runner().getCurrentId(), 0);
    EXPECT_FALSE(runner().isInAnyTutorial());
    EXPECT_FALSE(runner().isTutorialDone(20));
}
