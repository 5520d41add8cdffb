/*
 * Tests the components of the battle video on actors made by hand, without a translator or a
 * worker thread behind them. The fixture builds the scene first and then two cards, which take
 * their places in nodes that the scene provides. A test sends an event straight to an actor, lets
 * frames pass, and reads the result from properties, nodes or the hits that were heard. The tests
 * named PlaybackRules need no actors and check static calculations only. The managers are
 * singletons, so the stage must be cleared after each test.
 */
#include "Engine/widgets/LoadingBar.h"
#include "Tests/support/game/UiTest.h"
#include "base/core/DancerManager.h"
#include "base/core/EventManager.h"
#include "playback/components/BloordBarComponent.h"
#include "playback/components/CardCSBComponent.h"
#include "playback/components/CardNoteUI.h"
#include "playback/components/CastSkillComponent.h"
#include "playback/components/CastTrumpCSBComp.h"
#include "playback/components/SceneCSBComponent.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/components/SkillEffectComponent.h"
#include "playback/components/TrumpsCSBComponent.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/VideoBattleManager.h"

#include <limits>

using namespace playback;

namespace {

constexpr Core::DancerID kAttacker{7, 1001, 1};
constexpr Core::DancerID kDefender{8, 1002, 1};

// Calls the actor directly instead of going through the event manager, so its handlers have run
// when this returns. The stream lives only for the call; a handler that needs the payload later
// has to keep what it read.
template <class Payload>
void send(Core::Dancer* actor, uint32_t eventId, const Payload& payload)
{
    Core::DataStream stream = makePayload(payload);
    actor->onEvent(eventId, &stream);
}

/// A battle video's scene and two cards built by hand and driven by its events, with no battle behind them.
class Playback : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        DancerManagerChannel::singleton(); // installs the dancer types and components
        // Events addressed to the playback channel need a receiver, as they have in a real video.
        Core::EventManager::singleton()->addNamedChannel(kPlaybackChannelID, DancerManagerChannel::singleton());
        // The names and powers are set before the components start, and the scene exists before
        // any card that wants to hang in its rows.
        scene = make(kSceneDancer, kSceneID, [](Core::Dancer* actor) {
            set(actor, prop::attackerName, "Rowan");
            set(actor, prop::defenderName, "Isolde");
            set(actor, prop::attackerMaxPower, 1000ULL);
            set(actor, prop::attackerPower, 1000ULL);
            set(actor, prop::defenderMaxPower, 800ULL);
            set(actor, prop::defenderPower, 800ULL);
        });
        attacker = card(kAttackerCard, kAttacker, 1);
        // Position 0 is the upper place and 1 the lower one, which decides the anchor that a
        // card's bar hangs on.
        defender = card(kDefenderCard, kDefender, 0);
        // Lets both cards finish flying in, so that the tests begin with cards at rest and their
        // bars visible.
        advance(1s);
    }
    /// The actors made here go with the test, as a video's go with the video.
    void TearDown() override
    {
        // Comes before the base class takes its part of the stage down, while the nodes of the
        // actors are still there.
        DancerManagerChannel::singleton()->releaseStage();
        UiTest::TearDown();
    }

    // Creates an actor in the order that its components rely on: the properties are filled first,
    // then the components start and read them, and only then is the actor marked as loaded and
    // active.
    static Core::Dancer* make(int type, const Core::DancerID& id, const std::function<void(Core::Dancer*)>& fill)
    {
        Core::Dancer* const actor = Core::DancerManager::singleton()->createDancer(type, id);
        fill(actor);
        actor->initializeComponents();
        actor->setLoaded(true);
        actor->setActive(true);
        return actor;
    }

    static Core::Dancer* card(int type, const Core::DancerID& id, int position)
    {
        Core::Dancer* const actor = make(type, id, [&](Core::Dancer* made) {
            set(made, prop::dancerName, "Kael");
            set(made, prop::dancerPosition, position);
            set(made, prop::campType, type == kDefenderCard ? 17U : 1U);
            set(made, prop::heroLv, 5);
            set(made, prop::soldierLv, 2);
            set(made, prop::soldierMaxAmount, 200);
            set(made, prop::soldierAmount, 200);
        });
        // A row of one card, so the card flies to the place that belongs to a single one.
        send(actor, kCardFlyIn, BornMovePayload{.count = 1, .index = 0});
        return actor;
    }

    /// The keys of the hits that reach an actor, in order.
    std::vector<int64_t> hitsOn(Core::Dancer* actor)
    {
        // Shared by the callback and m_hits, so a reference taken from m_hits.back() stays valid
        // after the actor has been deleted.
        auto hits = std::make_shared<std::vector<int64_t>>();
        actor->registerEvent(
            kHit, [hits](Core::DataStream* payload) { hits->push_back(readPayload<HitPayload>(payload).skill.key); });
        m_hits.push_back(hits);
        return {};
    }

    // A cast in the form that most tests need; the targets are the cards that are sent kHit once
    // its stages are over.
    static CastSkillPayload cast(int skill, int level, std::vector<Core::DancerID> targets)
    {
        return {.skillId = skill, .skillLevel = level, .showType = 1, .targets = std::move(targets)};
    }

    Core::Dancer* scene = nullptr;
    Core::Dancer* attacker = nullptr;
    Core::Dancer* defender = nullptr;
    // The newest list is the last one. The tests read the hits here after calling hitsOn.
    std::vector<std::shared_ptr<std::vector<int64_t>>> m_hits;
};

// For gains, each hit but the last takes its rounded-down share, and the last takes the rest. With
// 10 over {33, 33, 34} the first two show 3 each and the last 10 - 6 = 4; with 2 the first two
// show 0 and the last shows 2.
TEST(PlaybackRules, SplitsAValueOverItsHitsSoThatAGainAddsUp)
{
    const struct {
        int value;
        std::vector<int> weights;
        std::vector<int> parts;
    } kSplits[] = {
        {100, {10, 20, 70}, {10, 20, 70}},
        {100, {70, 20, 10}, {70, 20, 10}}, // the last hit shows what is left, not 80
        {10, {33, 33, 34}, {3, 3, 4}},
        {2, {33, 33, 34}, {0, 0, 2}},
        {-100, {10, 20, 70}, {-10, -20, -70}},
        {-100, {33, 34, 33}, {-33, -34, -33}}, // a loss need not add up
        {7, {50}, {7}},
    };
    for (const auto& split : kSplits) {
        std::vector<int> parts;
        for (unsigned hit = 0; hit < split.weights.size(); ++hit)
            parts.push_back(SkillEffectComponent::hitShare(static_cast<unsigned>(split.weights.size()), hit,
                                                           split.value, split.weights));
        EXPECT_EQ(parts, split.parts) << split.value;
    }
    const std::vector<int> fifty(50, 1);
    // At most fifty shares are made: 49 of them are 101 / 50 = 2, together 98, which leaves 3 for
    // the last.
    EXPECT_EQ(SkillEffectComponent::hitShare(60, 59, 101, fifty), 3) << "hit 60 of 60 is the last of fifty";
    // With no hits there is nothing to divide by, and the share is 0.
    EXPECT_EQ(SkillEffectComponent::hitShare(0, 0, 100, fifty), 0);
}

TEST(PlaybackRules, ShowsPercentagesAHundredTimesSmallerAndPowersNeverAgainstTheChange)
{
    EXPECT_EQ(SkillEffectComponent::shownNumber(7, 2550), 25);
    // The division cuts towards zero; rounding down would show -2.
    EXPECT_EQ(SkillEffectComponent::shownNumber(7, -199), -1);
    EXPECT_EQ(SkillEffectComponent::shownNumber(9, -199), -199);
    EXPECT_TRUE(SkillEffectComponent::isTroopKind(12));
    EXPECT_FALSE(SkillEffectComponent::isTroopKind(10));

    // The arguments are the change, the power shown and the power sent. A loss never raises what
    // is shown and a gain never lowers it, so 600 after a loss leaves 500 standing.
    EXPECT_EQ(SceneCSBComponent::steppedPower(-5, 500, 600), 500U);
    EXPECT_EQ(SceneCSBComponent::steppedPower(5, 500, 400), 500U);
    EXPECT_EQ(SceneCSBComponent::steppedPower(-5, 500, 400), 400U);
    EXPECT_EQ(SceneCSBComponent::steppedPower(0, 500, 400), 400U) << "after a jump the powers are taken as sent";

    EXPECT_FLOAT_EQ(SceneCSBComponent::panelScale({768, 1366}, {768, 1366}), 1);
    // The smaller of the two ratios wins: the width fits exactly, but only 1024 of the 1366 units
    // of height are there, so the panel shrinks to about 0.75.
    EXPECT_FLOAT_EQ(SceneCSBComponent::panelScale({768, 1024}, {768, 1366}), 1024.0F / 1366);
    EXPECT_FLOAT_EQ(SceneCSBComponent::panelScale({1536, 1366}, {768, 1366}), 1) << "a wide screen";
    EXPECT_FLOAT_EQ(SceneCSBComponent::panelScale({768, 1707}, {768, 1366}), 1) << "a tall screen";
    // The width allows 2 and the height 4; taking 4 would push the panel over the sides.
    EXPECT_FLOAT_EQ(SceneCSBComponent::panelScale({1000, 2000}, {500, 500}), 2);
    // The flag swaps the layouts of the two sides, so the attacker has the second one with it and
    // the first without it.
    EXPECT_EQ(SceneCSBComponent::layoutIndexOf(SceneCSBComponent::kAttackerSide, true), 2);
    EXPECT_EQ(SceneCSBComponent::layoutIndexOf(SceneCSBComponent::kDefenderSide, true), 1);
    EXPECT_EQ(SceneCSBComponent::layoutIndexOf(SceneCSBComponent::kAttackerSide, false), 1);

    EXPECT_EQ(BloordBarComponent::percentOf(150, 200), 75);
    EXPECT_EQ(BloordBarComponent::percentOf(150, 0), 0) << "no maximum shows an empty bar";

    std::vector<Core::DancerID> six;
    for (int i = 1; i <= 6; ++i)
        six.push_back({1, i, 0});
    const auto shown = CastTrumpCSBComp::shownCards(six);
    EXPECT_EQ(shown[0].id, 1);
    EXPECT_EQ(shown[1].id, 2);
    // The third place goes to the last card of the group, not to the third.
    EXPECT_EQ(shown[2].id, 6);
}

// A record's soldier limit at the ends of its range: the card lists no bonus below the table's limit, and the largest
// one as the largest number, rather than either wrapped round.
TEST(PlaybackRules, ACardsSoldierBonusStaysInRangeAtTheEndsOfTheLimit)
{
    CardFiguresPayload figures;
    // Subtracting 750 from the smallest number would overflow, which is undefined for signed
    // integers and could come out as a huge bonus.
    figures.maxSoldiers = std::numeric_limits<int32_t>::min();
    EXPECT_FALSE(CardCSBComponent::cardBuffs(figures, 750).contains(CardCSBComponent::kSoldierLimit));
    figures.maxSoldiers = std::numeric_limits<int32_t>::max();
    // Here the limit of the table is negative, so the difference would lie 750 above the largest
    // number and is held at that number.
    EXPECT_EQ(CardCSBComponent::cardBuffs(figures, -750).at(CardCSBComponent::kSoldierLimit),
              std::numeric_limits<int32_t>::max());
    figures.maxSoldiers = 900;
    // An ordinary case: 900 - 750 = 150.
    EXPECT_EQ(CardCSBComponent::cardBuffs(figures, 750).at(CardCSBComponent::kSoldierLimit), 150);
}

TEST_F(Playback, ACastPlaysItsStagesThenHitsItsTargetsAndTheNextCastFollows)
{
    hitsOn(defender);
    const auto& hits = *m_hits.back();
    // The three casts arrive within one frame, so the second and third have to wait in the queue
    // of the caster.
    send(attacker, kCastSkill, cast(101, 1, {kDefender}));
    send(attacker, kCastSkill, cast(0, 3, {kDefender}));
    send(attacker, kCastSkill, cast(501, 2, {kDefender}));
    auto* const caster = dynamic_cast<CastSkillComponent*>(attacker->getComponent(12));
    EXPECT_FALSE(get(attacker, prop::castPopEnd));
    // The cast being shown counts as queued too, until it ends.
    EXPECT_EQ(caster->queuedCasts(), 3U);
    EXPECT_TRUE(hits.empty()) << "the banner, the gathering and the bolt come first";
    step(6);
    shot("battle-skill-banner");
    advance(5s);
    // A key is the skill times 1000 plus the level: skill 101 at level 1 gives 101001, and skill 0
    // at level 3 gives just 3.
    EXPECT_EQ(hits, (std::vector<int64_t>{101001, 3, 501002})) << "casts are shown in the order they came";
    EXPECT_TRUE(get(attacker, prop::castPopEnd));
    EXPECT_EQ(caster->currentCast(), nullptr);
}

TEST_F(Playback, AnEventSentWithoutItsPayloadLeavesTheCardAsItWas)
{
    const auto* const caster = dynamic_cast<CastSkillComponent*>(attacker->getComponent(12));
    const engine::Node* const root = get(attacker, prop::rootNode);
    // The node is used in the next line, so a card without one must end the test here.
    ASSERT_NE(root, nullptr);
    const engine::Vec2 place = root->getPosition();
    // A null pointer stands for the missing payload. Each handler has to leave before it reads
    // anything or starts an action.
    for (const uint32_t event :
         {kCardDead, kCardBack, kBornCardIndex, kCastSkill, kEffectActive, kSkillEffectOnTarget, kHit, kHurt})
        attacker->onEvent(event, nullptr);
    // Fading and flying take time, so a card wrongly sent away would still be there without this
    // wait.
    advance(5s);
    EXPECT_NE(Core::DancerManager::singleton()->doesDancerExist(kAttacker), nullptr) << "neither dead nor sent back";
    EXPECT_EQ(caster->queuedCasts(), 0U);
    EXPECT_EQ(root->getPosition(), place);
}

TEST_F(Playback, ACastThatCannotBeShownHitsAtOnce)
{
    hitsOn(defender);
    const auto& hits = *m_hits.back();
    send(attacker, kCastSkill, cast(999, 1, {kDefender})); // no presentation
    // The hit is already there when send returns. A cast that waited for stages it does not have
    // would hold up the queue for good.
    EXPECT_EQ(hits.size(), 1U);
    EXPECT_TRUE(get(attacker, prop::castPopEnd));

    // Without an effect layer no stage can be shown, and the cast still ends.
    Core::DancerManager::singleton()->effectNode = nullptr;
    send(attacker, kCastSkill, cast(101, 1, {kDefender}));
    // Skill 101 does have stages, and in the test above its hit came only after them; without a
    // layer to show them on, it comes at once.
    EXPECT_EQ(hits.size(), 2U);
}

TEST_F(Playback, AnAnnouncedEffectWaitsForItsHitThenShowsItsValuesAndUpdatesTheCardAndThePower)
{
    // The record carries the state after the loss, 200 - 50 = 150 soldiers, along with both
    // powers, so the card and the scene take over finished numbers.
    const AmountRecord loss{.effectType = 9,
                            .value = -50,
                            .currentAmount = 150,
                            .fullAmount = 200,
                            .attackerCurrentPower = 1000,
                            .attackerFullPower = 1000,
                            .defenderCurrentPower = 700,
                            .defenderFullPower = 800};
    send(defender, kSkillEffectOnTarget,
         SkillEffectPayload{.skillId = 0, .skillLevel = 3, .ruleId = 3, .amounts = {loss}, .report = 1, .showType = 1});
    auto* const effects = dynamic_cast<SkillEffectComponent*>(defender->getComponent(9));
    // The announcement alone shows nothing; the effect is held until a hit with its skill arrives.
    EXPECT_EQ(effects->pendingEffects(), 1U);

    // Same skill but level 4, so the key is 4 and does not match the waiting effect with key 3.
    send(defender, kHit, HitPayload{.caster = {}, .skill = {0, 4, 4}});
    advance(2s);
    EXPECT_EQ(effects->pendingEffects(), 1U) << "a hit of another skill shows nothing";
    EXPECT_EQ(get(defender, prop::soldierAmount), 200);

    // This key matches, which releases the effect, changes the soldiers and passes the power on to
    // the scene.
    send(defender, kHit, HitPayload{.caster = {}, .skill = {0, 3, 3}});
    step(8);
    shot("battle-values");
    advance(2s);
    EXPECT_EQ(effects->pendingEffects(), 0U);
    EXPECT_EQ(get(defender, prop::soldierAmount), 150);
    EXPECT_EQ(get(scene, prop::defenderPower), 700U);
    const auto& bar = UiTest::control<engine::LoadingBar>("m_pLoadingBar_2");
    // 700 of 800 is 87.5 percent.
    EXPECT_NEAR(bar.getPercent(), 87.5, 0.01);
}

TEST_F(Playback, TheBloodBarFollowsTheSoldiers)
{
    auto* const bar =
        dynamic_cast<engine::LoadingBar*>(get(defender, prop::topBloodbarNode)->findDescendant("LoadingBar_1"));
    ASSERT_NE(bar, nullptr) << "a top card hangs its bar on its top anchor";
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    set(defender, prop::soldierAmount, 150);
    // Setting the property only gives the bar a new goal; the movement needs frames.
    EXPECT_FLOAT_EQ(bar->getPercent(), 100) << "it starts from the old count";
    advance(0.1s);
    EXPECT_FLOAT_EQ(bar->getPercent(), 75);
    set(defender, prop::soldierMaxAmount, 0);
    // A maximum of 0 takes effect at once, without any frames, and empties the bar instead of
    // dividing by zero.
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
}

TEST_F(Playback, AFightingCardsStripAndTheSkillNameItPopsUpStandClearOfTheCardCells)
{
    // Each side's strip hangs on its card's far edge from the middle of the field, over the row of card cells behind
    // it; Shield Wall announces itself by a banner rather than there, and moves as it pops up. The name pops up past
    // the card's other edge, clear of both sides' head-up strips, where the upper side's bar of troop power covered it.
    const auto cells = [] {
        // Collects the five cells of both sides with their places on screen, once, as the cells do
        // not move during the test.
        std::vector<std::pair<std::string, engine::Rect>> all;
        for (int side = 1; side <= 2; ++side)
            for (int cell = 1; cell <= 5; ++cell) {
                std::string name = "m_pPanelCardCell" + std::to_string(side) + "_" + std::to_string(cell);
                all.emplace_back(name, onScreen(UiTest::control<engine::Node>(name)));
            }
        return all;
    }();
    std::vector<engine::Rect> heads;
    for (const char* backing : {"m_pImageRedBg_1", "m_pImageRedBg_2"})
        heads.push_back(onScreen(*UiTest::control<engine::Node>(backing).getParent()));
    // In the row where it fights, and flown back over the card cell it came from, where it still names its skill.
    for (const bool backHome : {false, true})
        for (Core::Dancer* const card : {attacker, defender}) {
            SCOPED_TRACE(backHome ? "back over its card cell" : "in its row");
            const bool bottom = get(card, prop::dancerPosition) == 1;
            if (backHome) {
                engine::Node* const root = get(card, prop::rootNode);
                ASSERT_TRUE(root && root->getParent());
                const engine::Rect home =
                    onScreen(UiTest::control<engine::Node>(bottom ? "m_pPanelCardCell1_1" : "m_pPanelCardCell2_1"));
                // An action still running would carry the card away from the place it is given
                // next.
                root->stopAllActions();
                // The rectangle is in screen coordinates, while a position counts from the parent,
                // hence the conversion.
                root->setPosition(root->getParent()->convertToNodeSpace({home.minX(), home.center().y}));
                step();
            }
            engine::Node* const strip = bottom ? get(card, prop::bottomBloodbarNode) : get(card, prop::topBloodbarNode);
            ASSERT_NE(strip, nullptr);
            const engine::Node* const caption = strip->findDescendant(bottom ? "m_pImageSkill_1" : "m_pImageSkill_2");
            const engine::Node* const name = strip->findDescendant(bottom ? "m_pText_1" : "m_pText_2");
            const engine::Node* const bar = strip->findDescendant("LoadingBar_1");
            // All three nodes are dereferenced below.
            ASSERT_TRUE(caption && name && bar);
            // A card back home lies over its cell on purpose, so there the cells are left out of
            // the check and only the caption is tested.
            for (const auto& [cellName, cell] : backHome ? decltype(cells){} : cells) {
                EXPECT_TRUE(standApart(onScreen(*name), cell)) << "the owner's name lies on " << cellName;
                EXPECT_TRUE(standApart(onScreen(*bar), cell)) << "the bar lies on " << cellName;
            }
            send(card, kCastSkill, cast(501, 1, {}));
            // Looks at every sixth frame, fourteen times in all, because the caption moves and
            // could touch something on its way.
            for (int frame = 0; frame < 84; frame += 6) {
                ASSERT_TRUE(caption->isVisible()) << "frame " << frame;
                const engine::Rect shown = onScreen(*caption);
                EXPECT_TRUE(standApart(shown, onScreen(*name))) << "over the name at frame " << frame;
                EXPECT_TRUE(standApart(shown, onScreen(*bar))) << "over the bar at frame " << frame;
                EXPECT_TRUE(standApart(shown, onScreen(*strip->getParent()))) << "over the card at frame " << frame;
                for (const engine::Rect& head : heads)
                    EXPECT_TRUE(standApart(shown, head)) << "under a side's head-up strip at frame " << frame;
                if (frame == 12)
                    shot(std::string("battle-skill-name-") + (bottom ? "lower-card" : "upper-card") +
                         (backHome ? "-home" : ""));
                step(6);
            }
            // Lets this caption finish before the next card is tried.
            advance(2s);
        }
}

TEST_F(Playback, ASideKeepsFourBuffsAndShowsTheirNoteWhilePaused)
{
    const auto buff = [this](int skill, int level) {
        send(scene, kAddSkillBuff,
             SkillBuffPayload{
                 .campType = 1, .skillId = static_cast<uint32_t>(skill), .skillLevel = static_cast<uint32_t>(level)});
    };
    for (const int skill : {101, 102, 103})
        buff(skill, 1);
    // Three buffs are held by now. This one replaces 102 in its place, 104 then takes the fourth
    // place, and 105 finds none free.
    buff(102, 3);
    for (const int skill : {104, 105})
        buff(skill, 1);
    auto* const hud = dynamic_cast<SceneCSBComponent*>(scene->getComponent(7));
    const auto& buffs = hud->side(SceneCSBComponent::kAttackerSide)->buffs;
    ASSERT_EQ(buffs.size(), 4U) << "a fifth buff is ignored";
    // The second place still belongs to skill 102, now at level 3: 102 * 1000 + 3.
    EXPECT_EQ(buffs[1].key, 102003) << "a buff held already takes the new level";

    // The tap pauses the video, and the buff's picture answers only during a pause. The button
    // tapped at the end goes on with the video and closes the note.
    tap("Panel_1");
    tap("m_pImageBuff_1_2");
    ASSERT_NE(hud->openNote(), nullptr);
    EXPECT_EQ(hud->openNote()->getBuffs().size(), 4U);
    EXPECT_TRUE(shows(text("skill_name_102")));
    shot("battle-buff-note");
    tap("m_pButton_4");
    EXPECT_EQ(hud->openNote(), nullptr);
}

TEST_F(Playback, ATrumpsGroupCountsItsCardsAndSitsInTheMiddleCell)
{
    Core::Dancer* const trumps = make(kAttackerTrumps, kAttackerTrumpsID, [](Core::Dancer*) {});
    // The payload holds only a pointer to this list, so the list has to live until send has
    // returned.
    const IdList ids{{7, 1003, 1}, {7, 1004, 1}};
    int counts = 0;
    // Counts the changes of the property rather than the events that arrive.
    find(trumps, prop::count)->addCallback([&](int, int) { ++counts; });
    send(trumps, kSetCardIds, CardIdsPayload{.ids = &ids});
    EXPECT_EQ(get(trumps, prop::count), 2);
    send(trumps, kSetCardIds, CardIdsPayload{.ids = &ids});
    EXPECT_EQ(counts, 1) << "the same number again is no change";
    const NodeList* const cells = get(scene, prop::attackCampsiteCells);
    // Index 2 is the third of the five cells.
    EXPECT_EQ(get(trumps, prop::rootNode)->getParent(), (*cells)[2]);
    // A payload without a list empties the group instead of leaving the old cards in it.
    send(trumps, kSetCardIds, CardIdsPayload{});
    EXPECT_EQ(get(trumps, prop::count), 0);
    EXPECT_TRUE(get(trumps, prop::showList)->empty());
}

TEST_F(Playback, ACardIsBornIntoItsRowAndLeavesWhenItDiesOrGoesBack)
{
    // The fixture's waiting second is over, so this card is still at the start of its flight when
    // the checks begin.
    Core::Dancer* const born = card(kAttackerCard, {7, 1003, 1}, 1);
    engine::Node* const root = get(born, prop::rootNode);
    step(3);
    send(born, kRunAnimation, RunAnimationPayload{3}); // a hit while it flies in
    EXPECT_EQ(root->getParent(), get(scene, prop::attackDancersNode));
    auto* const bar = get(born, prop::bottomBloodbarNode)->getChildren().front().get();
    EXPECT_FALSE(bar->isVisible()) << "the bar waits for the end of the birth";
    advance(1s);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(root->getScale(), 1);
    const engine::Node* const row = get(scene, prop::attackDancersNode);
    // The hit during the flight must not leave the card off its place, which lies 65 to the left
    // of the middle of the row.
    EXPECT_TRUE(isNear(root->getPosition(), {row->getContentSize().width / 2 - 65, row->getContentSize().height / 2}));

    Core::DancerManager& manager = *Core::DancerManager::singleton();
    // Declared before the listener, so it outlives the owner of the callback that refers to it.
    int cleared = 0;
    // Heard for this test only: the channel keeps its own handler, and the next test meets no stale one.
    const CallbackOwner listener;
    DancerManagerChannel::singleton()->registerEvent(
        kDancerClearup, [&](Core::DataStream*) { ++cleared; }, &listener);
    send(born, kCardDead, ReportPayload{1});
    // The card is still there after 0.3 s and gone after 0.8 s, so the fade ends between the two.
    advance(0.3s);
    EXPECT_NE(manager.doesDancerExist({7, 1003, 1}), nullptr) << "a dead card fades first";
    advance(0.5s);
    EXPECT_EQ(manager.doesDancerExist({7, 1003, 1}), nullptr);
    EXPECT_EQ(cleared, 1);

    // A card that has nothing to show leaves at once.
    set(attacker, prop::rootNode, nullptr);
    // With no node there is nothing to fly back, and waiting for an animation would keep the card
    // for ever. It is removed, and reported as cleared, within this call.
    send(attacker, kCardBack, ReportPayload{1});
    EXPECT_EQ(manager.doesDancerExist(kAttacker), nullptr);
    EXPECT_EQ(cleared, 2);
}

TEST_F(Playback, ClosingOffersTheResultToTheTutorialFirst)
{
    int results = 0;
    scene->registerEvent(kShowResult, [&](Core::DataStream*) { ++results; });
    bool claim = true;
    // The hook returns true to keep the event to itself and false to let it pass. It reads claim
    // by reference, so the test can change the answer between two clicks.
    VideoBattleManager::singleton()->onRegisterTutorialEvent(
        this, kShowResult, [&](const Core::DancerID&, Core::DataStream&) { return claim; });
    auto* const hud = dynamic_cast<SceneCSBComponent*>(scene->getComponent(7));
    hud->onCloseButtonClicked();
    EXPECT_EQ(results, 0) << "a hook that takes the result keeps it from the screen";
    claim = false;
    hud->onCloseButtonClicked();
    EXPECT_EQ(results, 1);
    // The manager outlives this test, and the hook refers to local variables, so it has to be
    // taken out before they are gone.
    VideoBattleManager::singleton()->onUnregisterTutorialEvent(this, kShowResult);
}

TEST_F(Playback, ACastTrumpShowsThreeCardsOfAGroupOfSixOrMore)
{
    Core::Dancer* const trump = make(kCastTrump, kAttackerCastTrumpID, [](Core::Dancer*) {});
    // One card short of the group of six for which the trump is shown.
    IdList five;
    for (int id = 1001; id <= 1005; ++id)
        five.push_back({7, id, 1});
    send(trump, kSetCardIds, CardIdsPayload{.ids = &five});
    EXPECT_EQ(get(trump, prop::showList)->size(), 5U);
    // The list is kept all the same; only the node stays off the stage.
    EXPECT_EQ(get(trump, prop::rootNode)->getParent(), nullptr) << "a group of five shows nothing";
    send(trump, kSetCardIds, CardIdsPayload{});
    EXPECT_TRUE(get(trump, prop::showList)->empty());
}

TEST_F(Playback, AnActorThatLeavesInTheMiddleOfItsShowIsNotCalledAfterwards)
{
    hitsOn(defender);
    const auto& hits = *m_hits.back();
    // At this point the stages of the cast have begun but its hit is still to come; that hit must
    // never arrive.
    send(attacker, kCastSkill, cast(101, 1, {kDefender}));
    send(defender, kSkillEffectOnTarget, SkillEffectPayload{.skillId = 0, .skillLevel = 3, .ruleId = 3, .report = 1});
    send(defender, kHit, HitPayload{.caster = {}, .skill = {0, 3, 3}});
    step(3);
    // Both actors go while a cast and an effect are in progress, so timers and actions remain that
    // could still refer to them.
    Core::DancerManager::singleton()->removeDancer(kAttacker, true);
    Core::DancerManager::singleton()->removeDancer(kDefender, true);
    step(2);     // the manager deletes them
    advance(5s); // the effects, timers and frame events they left behind run out
    // The list can still be read although the defender is gone, because m_hits holds it as well.
    EXPECT_EQ(hits.size(), 1U) << "a caster that has gone casts no more: only the hit sent here arrived";
    EXPECT_EQ(Core::DancerManager::singleton()->doesDancerExist(kAttacker), nullptr);
}

TEST_F(Playback, ALoopingGatheringFadesAwayWhileTheEffectLayerStays)
{
    hitsOn(defender);
    const auto& hits = *m_hits.back();
    engine::Node* const layer = Core::DancerManager::singleton()->effectNode;
    // Searches anew each time, since a pointer kept from an earlier frame would dangle once the
    // ring is removed.
    const auto aura = [layer] { return layer->findDescendant("aura"); };
    send(attacker, kCastSkill, cast(107, 1, {kDefender}));
    ASSERT_TRUE(stepUntil([&] { return aura() != nullptr; }, 3s)) << "the gathering never shows";
    advance(2s);
    EXPECT_EQ(aura(), nullptr) << "the ring is taken away after its time";
    // The fade has to act on the ring alone; fading the layer would dim every other effect on it.
    EXPECT_EQ(layer->getOpacity(), 255);
    // The looping stage does not hold the cast back: its target is still hit, and only once.
    EXPECT_EQ(hits.size(), 1U);
}

} // namespace
