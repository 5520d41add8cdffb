// The sample script's tutorials from the first battle to the world map's gathering and hunt, played as a new player
// meets them.

#include "Tests/support/game/TutorialPlay.h"

#include "Engine/widgets/PageView.h"
#include "Tests/support/SampleIds.h"
#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/pve/CPveFightResult.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/COpenAreaManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CTrapManager.h"
#include "net/messages/city.h"
#include "net/messages/hero.h"
#include "net/messages/traps.h"
#include "net/messages/wishPool.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <algorithm>
#include <string>
#include <vector>

void TutorialPlay::playTutorial3()
{
    // The battle runs on its worker in real time: the waits are the video's.
    beginPlay(3);
    ASSERT_TRUE(runUntil([] { return isOpen<SceneCSBUI>(); })) << "the battle never shows";
    EXPECT_FALSE(control<engine::Node>("m_pPanelRound").isVisible() && textOf("m_pTextRound") == "Round 0")
        << "a round is named before the first starts";
    ASSERT_TRUE(runUntil([] { return overlay() && overlay()->isTouchEnabled(); })) << "the guide never speaks";
    EXPECT_TRUE(video()->isHeld()) << "the battle goes on while the guide speaks";
    EXPECT_TRUE(shows(text("tutorial_talk_battle")));
    // Held at Queen Isolde's Storm Ward, which she casts as the sides open the fight, before the first round.
    EXPECT_FALSE(control<engine::Node>("m_pPanelRound").isVisible() && textOf("m_pTextRound") == "Round 0")
        << "a round is named before the first starts";
    shot("tutorial-3-battle-held");
    // The guide's words leave the cards of the player's side, at the screen's foot, in sight: all that they draw. A
    // card's glow, wider than the card, is drawn only while its hero casts, which a held battle's do not.
    const engine::Node* bubble = overlay()->findDescendant("m_pLayerTalk");
    ASSERT_NE(bubble, nullptr);
    for (const char* side : {"m_pPanelCardCell_1", "m_pNodeCard_1"}) {
        control<engine::Node>(side).forEachDescendant([&](engine::Node& part) {
            if (part.isVisible() && part.getDisplayedOpacity() > 0 && part.getContentSize().width > 0 &&
                part.getContentSize().height > 0) {
                EXPECT_TRUE(standApart(onScreen(*bubble), onScreen(part))) << "the bubble covers " << part.getName();
            }
        });
    }
    tap(overlay());
    ASSERT_TRUE(runUntil([] { return !video()->isHeld(); })) << "the battle stays held: " << whereItStands();

    // The result is the guide's: it speaks of it, and a tap leaves the battle.
    const std::string said = text("tutorial_talk_result");
    ASSERT_TRUE(runUntil([&] { return overlay() && overlay()->isTouchEnabled() && shows(said); }))
        << "the result is not spoken of: " << whereItStands();
    // The attackers, whose side the battle is watched from, win it.
    ASSERT_TRUE(isOpen<CPveFightResult>());
    EXPECT_EQ(CPveFightResult::_getDialog()->getKind(), CPveFightResult::Kind::Won);
    shot("tutorial-3-result");
    // No hero of the player fought: the heroes' panel comes without a heading over nothing.
    ASSERT_TRUE(runUntil([] { return isShown("Panel_16"); }));
    EXPECT_FALSE(isShown("Text_127"));
    tap(overlay());
    awaitDone(3);
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Heroes));
    EXPECT_FALSE(isOpen<CPveFightResult>()) << "the result stays over the city";
    shot("tutorial-3-done");
}

void TutorialPlay::startTheFarm()
{
    beginPlay(4);
    // The hand on the empty field, then the chooser of the field's buildings turned to the farm, and its build button.
    tapGuided("Button_058");
    settle();
    ASSERT_TRUE(isOpen<CCreatePageNewBuildingUI>()) << whereItStands();
    ASSERT_NE(awaitFocus("m_pLayerPages"), nullptr);
    shot("tutorial-4-swipe");
    auto& pages = control<engine::PageView>("PageView_1");
    const int wanted = 1;
    for (int turns = 0; turns < 4 && pages.getCurrentPageIndex() != wanted; ++turns) {
        // A swipe over the pages, in the hole, which lets it through to them.
        const engine::Vec2 middle = onScreen(pages).center();
        ASSERT_TRUE(mask()->getFocusRect().contains(middle));
        const float way = pages.getCurrentPageIndex() < wanted ? -1.f : 1.f;
        settle();
        drag(middle, middle + engine::Vec2{way * 220, 0});
        advance(1s);
    }
    ASSERT_EQ(pages.getCurrentPageIndex(), wanted);
    tapGuided("m_pBtnBuildonce");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().slot, sample::kFreeField);
    shot("tutorial-4-building");
}

void TutorialPlay::playTutorial4()
{
    startTheFarm();
    if (HasFatalFailure())
        return;

    // The tutorial waits for the farm to stand.
    const auto built = [] {
        const CMainCityBuilding* farm = CBuildingDataManager::singleton()->getBuilding(sample::kFreeField);
        return farm && farm->getNowStatus() == BuildingState::Idle;
    };
    for (int wait = 0; wait < 20 && !built(); ++wait) {
        EXPECT_NE(runner().getCurrentId(), 5) << "the next guide starts before the farm stands";
        advance(30s);
        awaitReplies();
    }
    ASSERT_TRUE(built()) << "the farm is never built";
    endPlay(4);
    EXPECT_EQ(CBuildingDataManager::singleton()->getBuilding(sample::kFreeField)->getBuildTpye(), BuildingType::Farm);
    shot("tutorial-4-done");
}

void TutorialPlay::startTheHallsUpgrade()
{
    openTheHallsUpgrade();
    if (HasFatalFailure())
        return;
    tapGuided("m_pBtnBuildonce");
    awaitReplies();
    ASSERT_EQ(CBuildingDataManager::singleton()->getBuilding(sample::kTownHallSlot)->getNowStatus(),
              BuildingState::Upgrading);
}

void TutorialPlay::openTheHallsUpgrade()
{
    beginPlay(5);
    // The storehouse's details and, from them, its table of levels.
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kStorehouseSlot);
    tapGuided("button");
    ASSERT_TRUE(_findDialog("buildinginfo")) << whereItStands();
    shot("tutorial-5-details");
    tapGuided("m_pBtnBuildmid");
    ASSERT_TRUE(_findDialog("building_message")) << whereItStands();
    shot("tutorial-5-levels");
    tapGuided("m_pBtnClose");
    EXPECT_FALSE(_findDialog("building_message"));
    EXPECT_FALSE(_findDialog("buildinginfo")) << "the details close with their table";

    // The town hall's upgrade.
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kTownHallSlot);
    shot("tutorial-5-town-hall-ring");
    tapGuided("button");
    ASSERT_TRUE(_findDialog("building")) << whereItStands();
    shot("tutorial-5-upgrade");
}

void TutorialPlay::speedUpTheTownHall()
{
    startTheHallsUpgrade();
    if (HasFatalFailure())
        return;
    const CMainCityBuilding* townHall = CBuildingDataManager::singleton()->getBuilding(sample::kTownHallSlot);

    // Its speed-up with an item, from its ring.
    tapGuided("m_pLayerBuilding");
    tapGuided("button");
    ASSERT_TRUE(_findDialog("props_accelerate")) << whereItStands();
    shot("tutorial-5-speed-up");
    expectSkipButtonClear("on the speed-up");
    const int64_t before = townHall->getBuildingRemainTime();
    tapGuided("m_pBtnTrue");
    awaitReplies();
    EXPECT_LT(townHall->getBuildingRemainTime(), before);
    EXPECT_TRUE(stepUntil([] { return !_findDialog("props_accelerate"); }))
        << "the guide closes the speed-up once it is used";
    EXPECT_EQ(CBuildingDataManager::singleton()->getBuilding(sample::kFarmSlot)->getStorage(), 500)
        << "the farm is left with a harvest to gather";
}

engine::Node* TutorialPlay::markedFreeFinish()
{
    // The city answers one request for a tip at a time, the guide's: the play looks at the tip itself.
    const CMainCityBuilding* townHall = CBuildingDataManager::singleton()->getBuilding(sample::kTownHallSlot);
    engine::Node* mark = townHall ? townHall->getModel().getTipArea()->findDescendant("__focus_node") : nullptr;
    return mark && mark->isVisibleInTree() ? mark->getParent() : nullptr;
}

void TutorialPlay::playTutorial5()
{
    speedUpTheTownHall();
    if (HasFatalFailure())
        return;
    // The tutorial is done; the mask lets go, and the hall's free finish is marked once it is offered.
    EXPECT_TRUE(runner().isTutorialDone(5));
    engine::Node* freeFinish = nullptr;
    for (int wait = 0; wait < 120 && !(freeFinish = markedFreeFinish()); ++wait)
        advance(500ms);
    ASSERT_NE(freeFinish, nullptr) << "the free finish is never marked: " << whereItStands();
    int marks = 0;
    for (const auto& child : freeFinish->getChildren())
        marks += child->getName() == "__focus_node" ? 1 : 0;
    EXPECT_EQ(marks, 1) << "the guide marks the free finish more than once";
    EXPECT_EQ(runner().getCurrentId(), 5);
    advance(1s);
    shot("tutorial-5-free-finish");
    // The priest's offer of help may stand over it for a while.
    EXPECT_TRUE(stepUntil([&] { return isReachable(freeFinish); }, 20s)) << "the free finish stays covered";
    tap(freeFinish);
    awaitReplies();
    const CMainCityBuilding* townHall = CBuildingDataManager::singleton()->getBuilding(sample::kTownHallSlot);
    EXPECT_EQ(townHall->getLevel(), 4) << "the free finish does not reach the hall";
    EXPECT_EQ(markedFreeFinish(), nullptr) << "the mark outlives the offer";
    // The news of the hall's new level comes before the next guide.
    ASSERT_NE(_findDialog("main_level_up_3"), nullptr);
    advance(1s);
    EXPECT_FALSE(mask() && mask()->getFocusWidget()) << "a guide points under the Town Hall's news";
    EXPECT_EQ(runner().getCurrentId(), 5);
    shot("tutorial-5-news");
    tapAtRest("m_pBtnClose");
    endPlay(5);
    shot("tutorial-5-done");
}

void TutorialPlay::callInTheCampsHero()
{
    constexpr int kCalledIn = 1005;
    beginPlay(6);
    ASSERT_FALSE(HeroDataManager::singleton()->getHeroInfoByID(kCalledIn)->isOwned);
    // The hero whose pieces are all there is called in at the camp.
    tapGuided("m_pLayerGuest");
    ASSERT_TRUE(_findDialog("hero_campsite")) << whereItStands();
    shot("tutorial-6-camp");
    tapGuided("m_pPanelHero");
    awaitReplies();
    EXPECT_TRUE(HeroDataManager::singleton()->getHeroInfoByID(kCalledIn)->isOwned);
    ASSERT_TRUE(_findDialog("e_ui_drow_hero_y"));
    EXPECT_EQ(mask() ? mask()->getFocusWidget() : nullptr, nullptr) << "the guide waits for the new hero's show";
    // The show leaves by itself.
    ASSERT_TRUE(stepUntil([] { return !_findDialog("e_ui_drow_hero_y"); }, 10s));
    EXPECT_TRUE(stepUntil([] { return !_findDialog("hero_campsite"); })) << "the guide closes the camp";
}

void TutorialPlay::drawTheSingleDraw()
{
    callInTheCampsHero();
    if (HasFatalFailure())
        return;
    // The tavern's free single draw and its result.
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kTavernSlot);
    tapGuided("button");
    ASSERT_TRUE(_findDialog("hero_draw")) << whereItStands();
    shot("tutorial-6-tavern");
    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);
    tapGuided("m_BtnHero_free_2");
    awaitReplies();
    ASSERT_TRUE(_findDialog("e_ui_drow_hero_01"));
    ASSERT_NE(awaitUsable("m_pBtndrow_hero_2", "tutorial-6-one-draw-show"), nullptr);
    shot("tutorial-6-one-draw");
    tapGuided("m_pBtndrow_hero_2");
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold) << "the day's single draw is free";
}

void TutorialPlay::playTutorial6()
{
    drawTheSingleDraw();
    if (HasFatalFailure())
        return;
    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);

    // Ten draws for gold, their result, and the tavern closes.
    tapGuided("m_BtnHero_ten");
    awaitReplies();
    ASSERT_TRUE(_findDialog("e_ui_drow_hero_10"));
    ASSERT_NE(awaitUsable("m_pBtndrow_hero_2", "tutorial-6-ten-draws-show"), nullptr);
    shot("tutorial-6-ten-draws");
    expectSkipButtonClear("on the ten draws");
    tapGuided("m_pBtndrow_hero_2");
    endPlay(6);
    EXPECT_LT(GetMainPlayer()->getValue(AttributeNumber::Gold), gold);
    EXPECT_FALSE(_findDialog("hero_draw"));
}

void TutorialPlay::playTutorial7()
{
    const auto aldric = [] { return HeroDataManager::singleton()->getHeroInfoByID(sample::kHeroAldric); };
    beginPlay(7);
    // The skill, fed from the first cell of the skill's training.
    tapGuided("m_pLayerGuest");
    tapGuided("m_pPanelHero");
    ASSERT_TRUE(_findDialog("hero_interface")) << whereItStands();
    tapGuided("m_pBtnTable_1");
    tapGuided("m_pBtnKill_Add");
    ASSERT_TRUE(_findDialog("hero_arms_up_1")) << whereItStands();
    tapGuided("m_pLayerBtn");
    shot("tutorial-7-skill");
    tapGuided("m_pBtnOk");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_HERO_USE_SKILL_EXP_ITEM>(), 1U);
    EXPECT_GT(aldric()->skillExp, 0);
    EXPECT_TRUE(stepUntil([] { return !_findDialog("hero_arms_up_1"); })) << "the guide closes the training";

    // The soldier skill on the talent page.
    tapGuided("m_pBtnTable_2");
    shot("tutorial-7-talent-page");
    tapGuided("m_pBtntalent_5_Up");
    ASSERT_TRUE(_findDialog("hero_arms_up_5")) << whereItStands();
    shot("tutorial-7-talent");
    tapGuided("m_pBtnUp");
    awaitReplies();

    // A soul set into the first slot that is open and empty.
    tapGuided("m_pBtnTable_3");
    const std::vector<ClientSoulSlot> slots = aldric()->soulSlots;
    const auto empty =
        std::ranges::find_if(slots, [](const ClientSoulSlot& slot) { return slot.isOpen && !slot.soulID; });
    ASSERT_NE(empty, slots.end()) << "Aldric has an empty soul slot";
    const auto emptyIndex = static_cast<size_t>(empty - slots.begin());
    const std::string emptySlot = "m_pBtnDragon_Soul_" + std::to_string(emptyIndex + 1);
    ASSERT_NE(awaitFocus(emptySlot), nullptr) << whereItStands();
    shot("tutorial-7-souls-page");
    tapGuided(emptySlot);
    ASSERT_TRUE(_findDialog("ui5_dragon")) << whereItStands();
    tapGuided("m_pLayerBaglistback");
    tapGuided("m_pBtnDetermine");
    ASSERT_TRUE(_findDialog("ui5_dragon_5")) << whereItStands();
    shot("tutorial-7-soul");
    expectSkipButtonClear("on the soul's confirmation");
    tapGuided("m_pBtnSoul_mosaic");
    awaitReplies();
    endPlay(7);
    EXPECT_EQ(aldric()->embeddedSoulCount, 2);
    EXPECT_NE(aldric()->soulSlots[emptyIndex].soulID, 0) << "the soul went where the guide pointed";
    EXPECT_FALSE(_findDialog("hero_interface"));
    EXPECT_FALSE(_findDialog("hero_campsite"));
}

/// The land to the west of the city that the research tutorial opens.
constexpr int kWestLand = 2;

void TutorialPlay::playTutorial8()
{
    openTheWestLand();
    if (HasFatalFailure())
        return;
    tapGuided("m_pBtnUnlock");
    awaitReplies();
    endPlay(8);
    EXPECT_TRUE(COpenAreaManager::singleton()->isAreaOpened(kWestLand));
}

void TutorialPlay::openTheWestLand()
{
    constexpr int kNextStudy = 102;
    beginPlay(8);
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Wall));

    // The academy's next study, from its ring, its tree and its page, begun by its Research button: the guide asks for
    // no speed-up that it would then close unused.
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kAcademySlot);
    tapGuided("button");
    ASSERT_TRUE(_findDialog("science_school_1")) << whereItStands();
    shot("tutorial-8-research-tree");
    tapGuided("m_pLayerOne_2");
    ASSERT_TRUE(_findDialog("science_check2")) << whereItStands();
    shot("tutorial-8-study");
    // The hole is on Research; "Research and speed up", a bar as wide as the page right under it, is a button too,
    // which the hand's finger, as it bobs, never stands on.
    ASSERT_NE(awaitFocus("m_pBtnScience_help"), nullptr);
    settle();
    const engine::Rect speedUp = onScreen(control<engine::Node>("m_pBtnScience_check"));
    for (int frame = 0; frame < 60; ++frame) {
        const engine::Node* effect = mask()->getEffectLayout();
        const engine::Node* hand = effect ? effect->findDescendant("hand") : nullptr;
        ASSERT_NE(hand, nullptr);
        ASSERT_FALSE(onScreen(*hand).intersects(speedUp))
            << "the hand stands on Research and speed up, frame " << frame;
        step();
    }
    shot("tutorial-8-study-hole");
    tapGuided("m_pBtnScience_help");
    awaitReplies();
    EXPECT_EQ(CScienceManager::singleton()->getAllScienceInfo()->currentId, kNextStudy);
    EXPECT_FALSE(_findDialog("props_accelerate")) << "a speed-up opened that nothing uses";
    ASSERT_TRUE(stepUntil([] { return !_findDialog("science_school_1") && !_findDialog("props_accelerate"); }));

    // The trap works, since the wall holds no traps yet: the first are made there.
    ASSERT_EQ(CTrapManager::singleton()->getAllTrapNum(), 0);
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kTrapWorksSlot);
    tapGuided("button");
    ASSERT_TRUE(_findDialog("trap_list_2")) << whereItStands();
    shot("tutorial-8-traps");
    expectSkipButtonClear("on the trap works");
    // The build button stands at the foot between the other two, under the hint and the button that destroys traps,
    // closer than the hand is tall: the hand shrinks into the gap between the hint's end and that button.
    ASSERT_NE(awaitFocus("m_pBtnBuild"), nullptr);
    expectHandHidesNothing("on the trap works");
    tapGuided("m_pBtnBuild");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_TRAP_BUILD>(), 1U);
    EXPECT_GE(CTrapManager::singleton()->getNowCreateNum(), 1);
    EXPECT_TRUE(stepUntil([] { return !_findDialog("trap_list_2"); })) << "the guide closes the trap works";

    // The wishing pool's first wish.
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kPoolSlot);
    tapGuided("button");
    ASSERT_TRUE(_findDialog("city_wishingpool")) << whereItStands();
    shot("tutorial-8-wishing-pool");
    tapGuided("m_pButtonMaterial1");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_WISHING>(), 1U);
    EXPECT_TRUE(stepUntil([] { return !_findDialog("city_wishingpool"); }));

    // The land to the west, scrolled into sight, and its opening.
    ASSERT_FALSE(COpenAreaManager::singleton()->isAreaOpened(kWestLand));
    tapGuided("m_pLayerwoodB");
    ASSERT_TRUE(_findDialog("put_up")) << whereItStands();
    shot("tutorial-8-land");
    // The flash that brought the fence into sight framed the fence: it ends when the guide moves on to the dialog.
    for (const engine::Node* piece : mask()->getMaskPieces())
        EXPECT_TRUE(!piece || !piece->isVisible() || standApart(piece->getBoundingBox(), mask()->getFocusRect()))
            << "a flash darkens the dialog's button";
    ASSERT_NE(awaitFocus("m_pBtnUnlock"), nullptr);
}
