/*
 * Plays the campaign from the map through a stage's dialog and the hero dispatch to the fight's
 * video and result, checking the screen, the game's data and the server's state against each
 * other. Tests prepare server state first, let it reach the game with awaitReplies(), and only
 * then open the dialogs that read it. Stage 10104, the first chapter's boss, is used most because
 * it lends a hero. The fixture's helpers expect the screen before them to be open, so their order
 * follows the player's path.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Scroller.h"
#include "Sandbox/server/features/Campaign.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/VideoJourney.h"
#include "UI/city/main/CMainUI.h"
#include "UI/pve/CPveAttackUI.h"
#include "UI/pve/CPveAutoFightUI.h"
#include "UI/pve/CPveFightResult.h"
#include "UI/pve/CPveHeroExpeditionUI.h"
#include "UI/pve/CPveHeroQueueInfoCell.h"
#include "UI/pve/CPveMainUI.h"
#include "UI/pve/CPveMapCell.h"
#include "UI/pve/CPvePassChapterUI.h"
#include "UI/pve/CPveWipeOutReward.h"
#include "UI/pve/PveStanceUI.h"
#include "app/screens/BattleLoadingUI.h"
#include "base/Formatting.h"
#include "battle/fight/CBattle.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightSide.h"
#include "config/campaign/CPveConfig.h"
#include "config/troop/MarchRules.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/pve/CPveManager.h"
#include "net/messages/pve.h"
#include "playback/stage/VideoBattleManager.h"

#include <chrono>
#include <map>
#include <set>

using namespace std::chrono_literals;

namespace {

/// The campaign as the player meets it: the map from the main screen's button, a stage's attack dialog, the heroes
/// for the fight, the fight's video and its card, and the way back to the map.
struct Campaign : VideoJourney {
    using VideoJourney::VideoJourney;

    /// The hero that the boss of the first chapter lends.
    static constexpr uint32_t kLentHero = 1007;

    // Needs the main screen in front, since it taps that screen's button. Settling afterwards lets
    // the next tap meet a map at rest.
    void openMap()
    {
        tap("m_pLayerPagPve_map");
        settle();
        ASSERT_TRUE(isOpen<CPveMainUI>());
    }

    /// The map opens at the stage to play next; the chapter's first stages lie further down.
    void scrollToTheFirstStages()
    {
        dragBy("m_pScrollView", {0, 900});
        advance(1s);
    }

    /// The stage's point on the map shown: its node, then its look.
    void tapStage(int node, bool boss)
    {
        // tapStage(4, true) taps "m_pNode_4/m_pPanelBoss" and tapStage(1, false) taps
        // "m_pNode_1/m_pPanelOrdinary". The flag must match the stage, as it selects which panel
        // is looked for.
        tap("m_pNode_" + std::to_string(node) + (boss ? "/m_pPanelBoss" : "/m_pPanelOrdinary"));
        settle();
    }

    // Hands out the server's own record by reference, so tests both prepare progress through it
    // and read results from it. The game's copy lives in CPveManager and changes only through
    // messages.
    static sandbox::Campaign& progress(sandbox::Player& player) { return player.state<sandbox::Campaign>(); }
    // Dereferences the open dialog, so it may be called only while the map is open.
    static CPveMainUI& map() { return *CPveMainUI::_getDialog(); }
    /// The energy as the game holds it.
    static int64_t energy() { return GetMainPlayer()->getValue(AttributeNumber::Energy); }
};

} // namespace

TEST_F(Campaign, TheMapShowsTheChapterWithItsStagesBoxesAndEnergy)
{
    openMap();
    advance(1s);
    shot("pve-map");
    EXPECT_EQ(map().getSelectedChapter(), 0) << "the next chapter waits for the first one's boss";
    EXPECT_TRUE(shows("Chapter 1, Normal"));
    const CPveManager& campaign = *CPveManager::singleton();
    EXPECT_EQ(campaign.getStarByChapter(101), 6);
    EXPECT_TRUE(isShown("m_pImgOpen_0")) << "six stars open the first box of four";
    EXPECT_FALSE(isShown("m_pImgOpen_1"));
    // Six stars of twelve fill half the bar: 6 * 100 / 12 = 50. The tolerance allows for
    // floating-point rounding.
    EXPECT_NEAR(control<engine::LoadingBar>("m_pLoadingBarBox").getPercent(), 6.0f * 100 / 12, 0.01);
    EXPECT_FALSE(isShown("m_pCheckBox_Noarmal")) << "the normal chapters open after the easy ones";
}

namespace {

/// A hero of the dispatch dialog, by the hero it shows: in its list while it is not chosen.
engine::Node* heroInLists(int heroId)
{
    // The same control name occurs once per hero cell, so the name alone cannot pick a hero. From
    // each match the search climbs the parents to the cell around it and compares that cell's
    // hero. The matched control is returned, not the cell, because it is what gets tapped.
    for (engine::Node* area : UiTest::findAll("m_pLayerHero")) {
        for (engine::Node* node = area; node; node = node->getParent()) {
            if (auto* cell = dynamic_cast<CPveHeroQueueInfoCell*>(node)) {
                if (cell->getHeroID() == heroId)
                    return area;
                // The nearest cell belongs to another hero, so climbing further is pointless and
                // the search goes on with the next match.
                break;
            }
        }
    }
    // Reached when no list shows the hero, for instance because he is already chosen.
    return nullptr;
}

} // namespace

TEST_F(Campaign, AStageIsWonFromItsDialogThenTheChapterIsPassedAndTheMapShowsTheNextOne)
{
    openMap();
    tapStage(4, true);
    ASSERT_TRUE(isOpen<CPveAttackUI>());
    // Stage ids join the chapter's id and the stage's number: chapter 101 and stage 4 give 10104.
    EXPECT_EQ(CPveAttackUI::_getDialog()->getStageId(), 10104);
    EXPECT_TRUE(shows("Stage 1-4, Normal"));
    EXPECT_TRUE(shows("0/3")) << "no attack on the boss yet today";
    EXPECT_TRUE(isShown("m_pBtn"));
    EXPECT_FALSE(isShown("m_pBtnMarch")) << "a stage without all its stars cannot be swept";
    advance(1.2s);
    EXPECT_TRUE(shows("So you are the one they speak of.")) << "an enemy speaks a second after the dialog opens";
    shot("pve-attack");
    const engine::Node* words = findControl("m_pTextDescription");
    ASSERT_NE(words, nullptr);
    // The parent of the words is measured, so whatever encloses the text has to stay clear of the
    // three labels, not just the letters.
    for (const char* label : {"m_pTextTroops_Atk", "m_pTextTroops", "m_pTextOpponent"})
        EXPECT_TRUE(standApart(onScreen(*words->getParent()), onScreen(control<engine::Node>(label)))) << label;

    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    CPveHeroExpeditionUI& dispatch = *CPveHeroExpeditionUI::_getDialog();
    EXPECT_EQ(dispatch.getChosenHeroes(), (std::vector<int>{1007})) << "the stage lends its hero";
    EXPECT_FALSE(control<engine::Button>("m_pButtonPull").isEnabled()) << "a lent hero alone cannot march";
    EXPECT_TRUE(shows(text("pve_attack_hero_lent"))) << "the lent hero's slot says she is lent";
    // The greyed march says why it does not go.
    const engine::Node& pull = control<engine::Node>("m_pButtonPull");
    settle();
    // The button is disabled, so the touch is sent to a point on the screen. Half the content size
    // is the button's centre in its own coordinates, which are then converted to the world's.
    tapAt(pull.convertToWorldSpace({pull.getContentSize().width / 2, pull.getContentSize().height / 2}));
    advance(0.2s);
    EXPECT_TRUE(shows(text("pve_attack_need_own_hero")));
    EXPECT_EQ(server.count<CMSG_PVE_FIGHT_REQUEST>(), 0U);
    shot("pve-heroes-lent-march-refused");
    advance(3s);
    for (const int heroId : {1001, 1002, 1003, 1006}) {
        engine::Node* hero = heroInLists(heroId);
        ASSERT_NE(hero, nullptr) << heroId;
        tap(hero);
    }
    // The full list counts the lent hero, 1 + 4 = 5, while the player's own count leaves her out.
    EXPECT_EQ(dispatch.getChosenHeroes().size(), 5U);
    EXPECT_EQ(dispatch.GetPlayerSelectHeroNum(), 4);
    EXPECT_TRUE(control<engine::Button>("m_pButtonPull").isEnabled());
    advance(0.5s);
    shot("pve-heroes");

    tap("m_pButtonReview");
    ASSERT_TRUE(isOpen<PveStanceUI>());
    shot("pve-stance");
    pressBack();
    settle();

    tap("m_pButtonPull");
    awaitReplies();
    const auto& sent = server.last<CMSG_PVE_FIGHT_REQUEST>();
    EXPECT_EQ(sent.stageId, 10104);
    EXPECT_EQ(energy(), 80 - 6) << "the attack costs the energy its dialog shows";
    EXPECT_EQ(sent.heroIds, (std::vector<uint32_t>{1001, 1002, 1006, 1003}))
        << "own heroes only, by the places of their soldiers; the lent hero is never sent";
    EXPECT_FALSE(isOpen<CPveHeroExpeditionUI>());
    // The remembered team is a set, so only membership is compared here, unlike the ordered list
    // that was sent. The lent hero is not remembered.
    EXPECT_EQ(CPveManager::singleton()->getLastSelectHero(), (std::set<unsigned>{1001, 1002, 1003, 1006}));

    // The video names no round before its first has started, and names the first once it has.
    bool roundShown = false;
    // Runs step by step and stops at the first one that shows the round panel, so that its very
    // first text is the one examined. The limit of 3,000 turns a round that never appears into a
    // failure instead of an endless loop.
    for (int frame = 0; frame < 3'000 && !roundShown; ++frame) {
        step();
        if (isShown("m_pPanelRound")) {
            roundShown = true;
            EXPECT_EQ(textOf("m_pTextRound").find(" 0"), std::string::npos) << textOf("m_pTextRound");
        }
    }
    EXPECT_TRUE(roundShown);
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    ASSERT_TRUE(isOpen<CPveFightResult>());
    advance(5s);
    EXPECT_EQ(CPveFightResult::_getDialog()->getKind(), CPveFightResult::Kind::FirstClear);
    tap("m_pButton_1");
    ASSERT_TRUE(isOpen<CPvePassChapterUI>()) << "the boss was the chapter's last stage";
    // Nothing is tapped here: the chapter's dialog has to go away by itself before the map can
    // return.
    ASSERT_TRUE(runUntil([] { return !isOpen<CPvePassChapterUI>(); }));
    ASSERT_TRUE(runUntil([] { return isOpen<CPveMainUI>(); })) << "the map comes back after the fight";
    // Chapters are counted from zero, so index 1 is the second chapter, whose first stage reads
    // "2-1".
    EXPECT_EQ(map().getSelectedChapter(), 1) << "the next chapter is open and shown";
    advance(2s);
    shot("pve-map-next-chapter");
    EXPECT_TRUE(shows("2-1"));
}

// What the dispatch counts is what fights: every hero picked at the army the dialog adds up, whatever he has at home,
// and the hero the stage lends beside them; the video plays all of them.
TEST_F(Campaign, EveryHeroPickedAndTheLentOneFightAtTheArmiesTheDispatchCounts)
{
    // Emptied on the server before the dispatch opens, so a count taken from his soldiers at home
    // would come out lower than one taken from his full army.
    sandbox::findHero(player(), 1003)->army.amount = 0;
    openMap();
    tapStage(4, true);
    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    const std::vector<int> picked = {1001, 1002, 1003, 1006};
    for (const int heroId : picked)
        tap(heroInLists(heroId));
    awaitReplies();
    // Kept now because the march closes the dispatch, and the sum is compared only after the
    // battle has been read.
    const std::string troops = textOf("m_pTextTroops_Num");
    // Each hero's army as the dispatch counts it, before the fight's experience raises any of them.
    std::map<uint32_t, uint32_t> counted;
    for (const int heroId : picked)
        counted[heroId] =
            static_cast<uint32_t>(HeroDataManager::singleton()->getHeroInfoByID(heroId)->getSoldierInfo()->maxAmount);
    tap("m_pButtonPull");
    awaitReplies();

    std::set<uint32_t> heroes;
    int64_t soldiers = 0;
    uint32_t lentSoldiers = 0;
    // The condition also does the collecting. It returns false before touching the totals and true
    // after one full pass over the units, so nothing is added twice however often it is asked.
    ASSERT_TRUE(runUntil([&] {
        // The battle is read only while the video's worker is parked; until then it counts as
        // absent and the condition is tried again.
        const battle::CBattle* const battle = video()->isWorkerParked() ? video()->getBattle() : nullptr;
        if (!battle)
            return false;
        for (const auto& unit : battle->getSideOne()->getUnits()) {
            // Armies stand in the list beside the heroes. They are skipped because each hero's
            // soldiers are read through the hero, and counting both would double them.
            if (unit->isArmy())
                continue;
            heroes.insert(unit->getId());
            // A hero without an army counts as zero soldiers, which then fails against his count
            // from the dispatch.
            const uint32_t army = unit->getArmy() ? unit->getArmy()->getInitAmount() : 0;
            if (unit->getId() == kLentHero) {
                lentSoldiers = army;
                // The lent hero has no entry in the counted map, so her soldiers are kept apart
                // and added to the total at the end.
                continue;
            }
            soldiers += army;
            EXPECT_EQ(army, counted[unit->getId()]) << unit->getId();
        }
        return true;
    })) << "no video";
    advance(2s);
    shot("pve-video-lent-hero");
    EXPECT_EQ(heroes, (std::set<uint32_t>{1001, 1002, 1003, 1006, kLentHero})) << "the four picked and the lent one";
    EXPECT_EQ(troops, FormateNumber(soldiers + lentSoldiers))
        << "each picked hero at the army the dispatch counted, and the lent one at his";
    EXPECT_GT(lentSoldiers, 0U);
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    EXPECT_EQ(sandbox::findHero(player(), 1003)->army.amount, 0) << "a campaign fight spends no soldiers at home";
}

TEST_F(Campaign, TheLentHeroWeighsInTheDispatchAsTheSameHeroOfThePlayersOwnWould)
{
    // The player's own Queen Isolde stands where the one the boss lends does: her level, stars and soldiers' level.
    const PveHeroInfo& lent =
        *CPveConfig::singleton()->getHeroInfo(CPveConfig::singleton()->getPointInfo(10104)->HeroNpc[0]);
    ASSERT_EQ(lent.heroId, static_cast<int>(kLentHero));
    sandbox::giveHero(player(), kLentHero);
    HeroInfo& own = *sandbox::findHero(player(), kLentHero);
    own.level = lent.heroLevel;
    own.star = static_cast<uint8_t>(lent.star);
    own.army.level = lent.soldierLevel;
    // The changes above were made to the server's hero. They must be sent and have arrived before
    // the game's copy is read below.
    sandbox::sendHeroes(player(), {static_cast<int>(kLentHero)});
    awaitReplies();
    const ClientHeroInfo& hers = *HeroDataManager::singleton()->getHeroInfoByID(static_cast<int>(kLentHero));
    // Her own power plus that of her soldiers, taken at the number the stage lends and not at the
    // number her own army could hold.
    const int64_t power = hers.power + soldiersTotal(hers.getSoldierInfo()->power, lent.soldiers);

    openMap();
    tapStage(4, true);
    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    // Her id appears once although the player owns her too, so the figures below belong to the
    // lent hero alone.
    ASSERT_EQ(CPveHeroExpeditionUI::_getDialog()->getChosenHeroes(), (std::vector<int>{static_cast<int>(kLentHero)}));
    // Rules out a match between two zeros in the troop count below.
    EXPECT_GT(lent.soldiers, 0);
    EXPECT_EQ(textOf("m_pTextPower"), "Power " + FormateNumber(power));
    EXPECT_EQ(textOf("m_pTextTroops_Num"), FormateNumber(lent.soldiers));
    shot("pve-heroes-lent-only");
}

TEST_F(Campaign, AHeroOutOnTheWorldMapFightsAStageAndTheLoadingScreenEndsWithTheVideo)
{
    // He is away gathering; the stage's dispatch offers him all the same, and the fight is not refused.
    sandbox::findHero(player(), 1001)->state = HeroInfo::kAtHome + 1;
    openMap();
    tapStage(4, true);
    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    tap(heroInLists(1001));
    tap("m_pButtonPull");
    awaitReplies();
    // The request must have gone out before its heroes can be read, so this check ends the test if
    // it did not.
    ASSERT_EQ(server.count<CMSG_PVE_FIGHT_REQUEST>(), 1U);
    const std::vector<uint32_t>& sent = server.last<CMSG_PVE_FIGHT_REQUEST>().heroIds;
    EXPECT_NE(std::find(sent.begin(), sent.end(), 1001U), sent.end()) << "the hero away was sent";
    ASSERT_TRUE(playedToTheEnd(1)) << "the loading screen waits for a fight that never comes";
    EXPECT_FALSE(isOpen<BattleLoadingUI>());
}

// The dispatch weighs the energy the server holds against the stage's, as the server does, so that no fight is sent
// that the server would refuse and leave the loading screen waiting for.
TEST_F(Campaign, TooLittleEnergyGreysTheMarchAndSendsNoFight)
{
    // One short of the six that the stage costs. The replies are awaited so that the game knows
    // the new value before the dispatch opens.
    sandbox::setAttribute(player(), AttributeNumber::Energy, 5);
    awaitReplies();
    openMap();
    tapStage(4, true);
    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    // With a hero of the player's own chosen, the march cannot be grey for want of one, which
    // leaves the energy as the reason.
    tap(heroInLists(1001));
    EXPECT_FALSE(control<engine::Button>("m_pButtonPull").isEnabled());
    EXPECT_TRUE(isShown("m_pBtnAdd")) << "the way to more energy";
    const engine::Node& pull = control<engine::Node>("m_pButtonPull");
    tapAt(pull.convertToWorldSpace({pull.getContentSize().width / 2, pull.getContentSize().height / 2}));
    // Waiting first gives a request sent by mistake the time to arrive and be counted.
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_PVE_FIGHT_REQUEST>(), 0U);
    EXPECT_FALSE(isOpen<BattleLoadingUI>());
    EXPECT_TRUE(shows(text("pve_attack_need_energy"))) << "the greyed march says why it does not go";
}

// A stage's attacks are a day's: once they are used its dialog says to come back tomorrow, and the next day gives
// them back while the player plays.
TEST_F(Campaign, TheNextDayGivesAStageItsAttacksBack)
{
    CMSG_SYN_ONE_PVE used;
    used.stageId = 10103;
    // One assignment sets the server's count and the message for the game alike, so both sides
    // start with the day's ten attacks used.
    used.attackCount = progress(player()).attackCounts[10103] = 10;
    push(used);
    openMap();
    tapStage(3, false);
    EXPECT_TRUE(shows("10/10"));
    tap("m_pBtn");
    EXPECT_TRUE(shows("You have used all of today's attacks on this stage. Come back tomorrow."));
    EXPECT_FALSE(isOpen<CPveHeroExpeditionUI>());
    pressBack();
    settle();

    constexpr int64_t kDay = 24 * 60 * 60;
    // Moves to a minute past the next whole day of the server's clock. If 86,000 seconds of the
    // day had gone, this would advance 86,400 - 86,000 + 60 = 460 seconds.
    advance(std::chrono::seconds(kDay - sandbox::Server::now() % kDay + 60));
    awaitReplies();
    EXPECT_TRUE(progress(player()).attackCounts.empty());
    EXPECT_EQ(CPveManager::singleton()->getCurHasAttack(10103), 0) << "the game hears of the new day";
    // The stage's dialog has stayed open across the change of day, so this tap also shows that it
    // needs no reopening to allow the attack.
    tap("m_pBtn");
    EXPECT_TRUE(isOpen<CPveHeroExpeditionUI>()) << "the stage can be attacked again";
}

// The server counts a stage's attacks by the rule the stage's dialogs count by: a stage whose "Number" allows none
// (the one that holds the defeat reasons of the monsters' fights) is fought by nobody, and costs no energy.
TEST_F(Campaign, AStageThatAllowsNoAttacksIsNotFought)
{
    constexpr int kNoAttacksStage = 12505;
    const CheckpointInfo* stage = CPveConfig::singleton()->getPointInfo(kNoAttacksStage);
    ASSERT_NE(stage, nullptr);
    // The test rests on this configured zero. Should the configuration change, it stops here and
    // does not go on to test an ordinary stage.
    ASSERT_EQ(stage->Number, 0);
    // Three stars on the stage that Preorder names, so that an unpassed predecessor cannot be what
    // stops the fight.
    progress(player()).stars[stage->Preorder] = 3;
    const int64_t energyBefore = sandbox::attribute(player(), AttributeNumber::Energy);
    // Goes through the manager and past the dialogs, so a request does reach the server and the
    // refusal seen below is the server's own.
    CPveManager::singleton()->doFightRevenge(stage, {1001});
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_PVE_FIGHT_REQUEST>(), 1U);
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Energy), energyBefore) << "no fight was fought";
    // Looked up with contains(), because indexing the map would itself create the entry whose
    // absence is being checked.
    EXPECT_FALSE(progress(player()).stars.contains(kNoAttacksStage));
    EXPECT_FALSE(progress(player()).attackCounts.contains(kNoAttacksStage));
}

TEST_F(Campaign, AStageWithAllStarsIsSweptThreeTimesAndItsRewardsComeInFightByFight)
{
    openMap();
    scrollToTheFirstStages();
    tapStage(1, false);
    ASSERT_TRUE(isOpen<CPveAttackUI>());
    ASSERT_TRUE(isShown("m_pBtnMarch")) << "the first stage has all three stars";
    tap("m_pBtnMarch");
    ASSERT_TRUE(isOpen<CPveAutoFightUI>());
    const CPveAutoFightUI& sweep = *CPveAutoFightUI::_getDialog();
    // The smaller of two limits: 10 - 1 = 9 attacks left, and 80 / 6 = 13 fights that the energy
    // covers.
    EXPECT_EQ(sweep.getLargestCount(), 9) << "nine attacks are left today, and 80 energy pays for thirteen";
    EXPECT_EQ(sweep.getChosenCount(), 1);
    // The count starts at one, so two taps make three.
    tap("m_pBtnAdd");
    tap("m_pBtnAdd");
    EXPECT_TRUE(shows("3/9"));
    EXPECT_TRUE(shows("18")) << "three fights at six energy";
    EXPECT_FALSE(isShown("m_pBtnAddEnergy"));
    shot("pve-sweep");

    tap("m_pBtnMarch");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_AUTO_PVE_FIGHT_REQUEST>().stageId, 10101);
    EXPECT_EQ(server.last<CMSG_AUTO_PVE_FIGHT_REQUEST>().fights, 3U);
    EXPECT_EQ(energy(), 80 - 18) << "three fights at six energy";
    EXPECT_FALSE(isOpen<CPveAutoFightUI>());
    ASSERT_TRUE(isOpen<CPveWipeOutReward>());
    // The rewards appear fight by fight, so time has to pass before the third is there.
    advance(1.4s);
    EXPECT_TRUE(shows("Fight 3"));
    shot("pve-sweep-result");
    tap("m_pBtnSure");
    EXPECT_FALSE(isOpen<CPveWipeOutReward>());
    // One attack was used before the sweep, and its three fights make four.
    EXPECT_EQ(CPveManager::singleton()->getCurHasAttack(10101), 4);
    ASSERT_TRUE(isOpen<CPveAttackUI>()) << "the stage's dialog, from which the sweep began";
    EXPECT_EQ(textOf("m_pTextMax_num"), "4/10") << "the day's attacks that the sweep used, without opening it again";
    shot("pve-stage-after-a-sweep");
}

TEST_F(Campaign, HoldingPlusStepsFasterButNeverPastTheMost)
{
    openMap();
    scrollToTheFirstStages();
    tapStage(1, false);
    tap("m_pBtnMarch");
    ASSERT_TRUE(isOpen<CPveAutoFightUI>());
    // Going from one to nine takes eight steps from a single press, so the count must repeat while
    // the button is held and then stop at the limit.
    hold("m_pBtnAdd", 1.5s);
    EXPECT_EQ(CPveAutoFightUI::_getDialog()->getChosenCount(), 9);
    EXPECT_FALSE(control<engine::Button>("m_pBtnAdd").isEnabled()) << "at the most, plus is off";
    tap("m_pBtnMax");
    EXPECT_EQ(CPveAutoFightUI::_getDialog()->getChosenCount(), 9);
    // Nine taps bring the count from nine down to zero, which is allowed as a choice but leaves
    // nothing to march for.
    for (int i = 0; i < 9; ++i)
        tap("m_pBtnLess");
    EXPECT_EQ(CPveAutoFightUI::_getDialog()->getChosenCount(), 0);
    EXPECT_FALSE(control<engine::Button>("m_pBtnMarch").isEnabled());
    // At zero fights the button for more energy is shown; the sweep of three in the test before
    // had it hidden.
    EXPECT_TRUE(isShown("m_pBtnAddEnergy"));
}

TEST_F(Campaign, TheMapScrollsBackToTheFirstStageClearOfTheRewardsByADragOrTheWheel)
{
    // The map opens at the stage to play next, near its top, with the first stage out of sight below the rewards.
    for (const bool wheel : {false, true}) {
        // Opened anew for each way of scrolling, so the wheel does not start from where the drag
        // left the map.
        openMap();
        const engine::Node& first = control<engine::Node>("m_pNode_1/m_pPanelOrdinary");
        const engine::Rect rewards = onScreen(*control<engine::Node>("m_pTextBonus").getParent());
        // Compares top edges, with y growing upwards: the stage's top lies below that of the
        // rewards, so scrolling has something to correct.
        ASSERT_LT(onScreen(first).origin.y + onScreen(first).size.height, rewards.origin.y + rewards.size.height)
            << "the first stage starts hidden";
        if (wheel) {
            for (int turn = 0; turn < 20; ++turn)
                turnWheel(onScreen(control<engine::Node>("m_pScrollView")).center(), -1);
        } else {
            dragBy("m_pScrollView", {0, 900});
        }
        advance(1s);
        EXPECT_TRUE(standApart(onScreen(first), rewards)) << (wheel ? "the wheel" : "a drag") << " shows stage 1-1";
        // Standing clear of the rewards is a matter of rectangles only; this asks in addition
        // whether the stage can be reached.
        EXPECT_TRUE(isReachable("m_pNode_1/m_pPanelOrdinary")) << (wheel ? "the wheel" : "a drag");
        if (wheel)
            shot("pve-map-first-stage");
        // Back to the main screen, whose button the next pass taps to open the map.
        tap("m_pBtnBack");
        settle();
    }
}

TEST_F(Campaign, AChaptersFirstBoxOpensForItsStarsAndIsEmptyAfterwards)
{
    openMap();
    ASSERT_TRUE(isShown("m_pImgOpen_0"));
    tap("m_pImgOpen_0");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAPTER_REWARD_REQUEST>().chapterId, 101);
    // The box says what it gave: a row of its reward slides across the map.
    advance(0.4s);
    EXPECT_TRUE(shows("1,000 Food"));
    shot("pve-box-reward");
    settle();
    // The claimed box changes from its open picture to its empty one, while the next stays closed
    // because six stars fall short of its eight.
    EXPECT_TRUE(isShown("m_pImgEmpty_0"));
    EXPECT_FALSE(isShown("m_pImgOpen_0"));
    EXPECT_TRUE(isShown("m_pImgClose_1")) << "the second box waits for eight stars";
    shot("pve-box-claimed");
}

TEST_F(Campaign, ALostFightOffersItsReasonsAndOneLeadsBackToTheMapAndItsHelp)
{
    openMap();
    tapStage(4, true);
    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    // Only one own hero goes beside the lent one. The winning test sends four to the same stage.
    tap(heroInLists(1006));
    tap("m_pButtonPull");
    awaitReplies();
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    ASSERT_TRUE(isOpen<CPveFightResult>());
    advance(3s);
    EXPECT_EQ(CPveFightResult::_getDialog()->getKind(), CPveFightResult::Kind::Lost);
    // Taps one of the reasons on the result, which is what leads back to the map here.
    tap("m_pLayerHero_2");
    ASSERT_TRUE(runUntil([] { return isOpen<CPveMainUI>(); })) << "the map comes back after the fight";
    EXPECT_EQ(map().getSelectedChapter(), 0) << "a lost first attempt stays on its chapter";
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), 0) << "the reason has led to its help";
}

// The stage's dialog and the dispatch weigh a line-up whole, each hero's own power and his soldiers'; the battle's
// banner weighs the soldiers alone, since its bar falls as they die. So the banner says it counts the troops, and
// what it counts is the soldiers' share of the dispatch's figure, side by side.
TEST_F(Campaign, TheBannerCountsTheTroopsOfTheLineUpThatTheDialogsWeighWhole)
{
    openMap();
    scrollToTheFirstStages();
    tapStage(2, false);
    ASSERT_TRUE(isOpen<CPveAttackUI>());
    const CheckpointInfo& stage = *CPveConfig::singleton()->getPointInfo(10102);
    EXPECT_EQ(textOf("m_pTextTroops_Atk") + " " + textOf("m_pTextTroops"),
              "Enemy power " + std::to_string(stage.Power));
    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    const std::vector<int> picked = {1001, 1002, 1003};
    int64_t heroes = 0;
    int64_t soldiers = 0;
    for (const int heroId : picked) {
        tap(heroInLists(heroId));
        const ClientHeroInfo& hero = *HeroDataManager::singleton()->getHeroInfoByID(heroId);
        // The two shares are summed apart because the dispatch shows them together and the banner
        // shows the soldiers' alone.
        heroes += hero.power;
        soldiers += hero.getMaxSoldierPower();
    }
    // Just the three picked heroes make up this figure, so this stage lends nobody.
    EXPECT_EQ(textOf("m_pTextPower"), "Power " + FormateNumber(heroes + soldiers));
    tap("m_pButtonPull");
    awaitReplies();

    // The banner writes its number with FormatThousandsSeparator, the dispatch with FormateNumber,
    // so the expected texts are built differently.
    const std::string ours = "Troop power " + FormatThousandsSeparator(soldiers);
    // The control is looked for before its text is read, as the banner may not exist yet when the
    // first checks run.
    ASSERT_TRUE(runUntil([&] { return findControl("m_pTextTroops_1") && textOf("m_pTextTroops_1") == ours; }))
        << (findControl("m_pTextTroops_1") ? textOf("m_pTextTroops_1") : "no banner");
    // What is left of the stage's power once the soldiers' 90 are taken off. It serves only the
    // failure message.
    const int64_t enemyHeroes = stage.Power - 90;
    EXPECT_EQ(textOf("m_pTextTroops_2"), "Troop power 90")
        << "the enemy's 90 soldiers at one each, without its hero's " << enemyHeroes;
    shot("pve-video-banner");
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
}

TEST_F(Campaign, TheTutorialFindsAStagesPointAndAHeroToChoose)
{
    openMap();
    engine::Widget* found = nullptr;
    // Stores the widget in a local variable. The result is checked straight after the call, so the
    // callback has to run before getWidgetAsync returns.
    const auto keep = [&](engine::Widget* widget) { found = widget; };
    EXPECT_TRUE(map().getWidgetAsync("pve/10102", keep));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getName(), "m_pPanelOrdinary");
    EXPECT_EQ(map().getFocusPoint(), 10102) << "a passed stage is marked";
    // Cleared so that the widget checked in the dispatch further down cannot be the map's from the
    // first search.
    found = nullptr;
    EXPECT_FALSE(map().getWidgetAsync("pve/10202", keep)) << "a stage not reached has no point to show";
    // The failed search must not have moved the map to the second chapter.
    EXPECT_EQ(map().getSelectedChapter(), 0);

    tapStage(4, true);
    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    EXPECT_TRUE(CPveHeroExpeditionUI::_getDialog()->getWidgetAsync("1002", keep));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getName(), "m_pLayerHero");
    // The hero controls share one name, so the name does not show whose was found. Tapping it and
    // asking whether 1002 is chosen does.
    tap(found);
    EXPECT_TRUE(CPveHeroExpeditionUI::_getDialog()->_heroIsSelected(1002));
}

TEST_F(Campaign, TheLastTeamIsChosenAgainForTheNextFight)
{
    // Saved before the dispatch opens and in the order 1003, 1001, so the expected 1001, 1003
    // shows that places and not the saved order decide.
    CPveManager::singleton()->savePveHero({1003, 1001});
    openMap();
    tapStage(4, true);
    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    EXPECT_EQ(CPveHeroExpeditionUI::_getDialog()->getChosenHeroes(), (std::vector<int>{1001, 1003, 1007}))
        << "the lent hero and the last team, by their places";
}

namespace {

/// A tablet's screen, shorter than the phone's that the pages are written for.
struct CampaignOnATablet : Campaign {
    // The screen's size can be passed on because Campaign inherits the constructors of
    // VideoJourney.
    CampaignOnATablet() : Campaign(Graphics::OnlyForShots, {768, 1024}) {}
};

} // namespace

TEST_F(CampaignOnATablet, TheDispatchShowsEveryArmysHeroesAndTheMarchOnTheScreen)
{
    openMap();
    tapStage(4, true);
    tap("m_pBtn");
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    tap(heroInLists(1001));
    awaitReplies();
    shot("campaign-dispatch-on-a-tablet");
    // The window's full area with its corner at zero, against which the positions on the screen
    // are measured.
    const engine::Rect screen({0, 0}, director().getWinSize());
    for (const char* name : {"m_pListView_1", "m_pListView_2", "m_pListView_3", "m_pListView_4", "m_pButtonReview",
                             "m_pTextImmedtxt_1", "m_pButtonPull"})
        EXPECT_TRUE(standsInside(onScreen(control<engine::Node>(name)), screen)) << name;
    // Standing inside the screen does not exclude overlap, so the first army's list is also
    // compared with each of the other three.
    for (const char* name : {"m_pListView_2", "m_pListView_3", "m_pListView_4"})
        EXPECT_TRUE(standApart(onScreen(control<engine::Node>("m_pListView_1")), onScreen(control<engine::Node>(name))))
            << name;
    // The march has to work on this screen too, not merely be visible; the dispatch closes once it
    // has.
    tap("m_pButtonPull");
    awaitReplies();
    EXPECT_FALSE(isOpen<CPveHeroExpeditionUI>()) << "the march went out";
}
