#include "Engine/scene/Director.h"
#include "Engine/widgets/ImageView.h"
#include "Tests/support/game/VideoJourney.h"
#include "UI/hero/CardHeroInfo.h"
#include "UI/pve/CPveFightResult.h"
#include "base/core/DancerManager.h"
#include "battle/effects/SkillEffectType.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/HeroDataManager.h"
#include "playback/components/CardNoteUI.h"
#include "playback/components/SceneCSBComponent.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/VideoBattleManager.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace playback;

namespace {

/// Watching a battle video in the game, as a player does: pausing it, looking at a card and the buffs, skipping a
/// round, speeding it up and closing it.
struct BattleSceneJourney : VideoJourney {
    static Core::Dancer* scene() { return Core::DancerManager::singleton()->getSceneDancer(); }
    static int round() { return get(scene(), prop::round); }
    /// A card on the battlefield, or null.
    static Core::Dancer* aCard()
    {
        Core::Dancer* found = nullptr;
        Core::DancerManager::singleton()->forEatchDancer([&](Core::Dancer* dancer) {
            const int type = get(dancer, prop::dancerType, -1);
            if (found == nullptr && (type == kAttackerCard || type == kDefenderCard) && get(dancer, prop::rootNode))
                found = dancer;
        });
        return found;
    }
    static SceneCSBComponent* hud()
    {
        Core::Dancer* const dancer = scene();
        return dancer != nullptr ? dynamic_cast<SceneCSBComponent*>(
                                       dancer->getComponent(static_cast<uint32_t>(SceneCSBComponent::kType)))
                                 : nullptr;
    }
    /// The field takes taps once the round's banner has gone.
    static bool roundUnderWay() { return round() >= 1 && isShown("m_pPanelRound"); }
};

TEST_F(BattleSceneJourney, PausingLooksAtACardSkipsARoundSpeedsUpAndCloses)
{
    video()->playLocalJsonFile("battles/melee.json");
    ASSERT_TRUE(runUntil([] { return roundUnderWay() && aCard() != nullptr; })) << "the video never starts";
    ASSERT_TRUE(isOpen<SceneCSBUI>());

    tap("Panel_1");
    ASSERT_TRUE(video()->isHeld());
    // What the stage had begun before the hold plays to its end: a card moving to strike comes to rest first.
    const engine::Ref<engine::Node> hero = get(aCard(), prop::rootNode)->findDescendant("m_pImageHero");
    ASSERT_TRUE(runUntil([hero, last = engine::Vec2{-1, -1}]() mutable {
        const engine::Vec2 now = hero->getWorldPosition();
        return std::exchange(last, now) == now;
    }));
    tap(hero.get());
    ASSERT_TRUE(isOpen<CardHeroInfo>());
    EXPECT_TRUE(shows(text("card_info_buffs")));
    shot("battle-journey-card");
    tap("m_pBtnClose");
    step(2);
    EXPECT_FALSE(isOpen<CardHeroInfo>());
    tap("m_pButton_4");
    EXPECT_FALSE(video()->isHeld());

    for (const float speed : {2.0F, 4.0F, 1.0F}) {
        tap("m_pButton_1");
        EXPECT_EQ(engine::Director::instance().getActionSpeed(), speed);
    }

    const int before = round();
    ASSERT_TRUE(runUntil([] { return roundUnderWay(); }));
    tap("Panel_1");
    tap("m_pButton_2");
    EXPECT_FALSE(video()->isHeld());
    ASSERT_TRUE(runUntil([before] { return round() > before && roundUnderWay(); })) << "the next round never comes";

    tap("Panel_1");
    tap("m_pButton_3");
    ASSERT_TRUE(runUntil([this] { return results > 0; })) << "closing shows no result";
    EXPECT_EQ(engine::Director::instance().getActionSpeed(), 1.0F);
}

// The fight runs a batch ahead of the screen: a card tapped while the field still shows soldiers that the fight has
// already lost tells the soldiers that the field shows.
TEST_F(BattleSceneJourney, ACardTappedWhileTheFightRunsAheadTellsTheSoldiersTheFieldShows)
{
    // The cards whose soldiers the fight has taken and the field does not show yet; the fight may be read only
    // while its worker waits for the screen.
    const auto behindTheFight = [this] {
        std::vector<Core::Dancer*> behind;
        if (!video()->isWorkerParked())
            return behind;
        Core::DancerManager::singleton()->forEatchDancer([&](Core::Dancer* dancer) {
            const int type = get(dancer, prop::dancerType, -1);
            if ((type != kAttackerCard && type != kDefenderCard) || !get(dancer, prop::rootNode))
                return;
            const auto hero = DancerManagerChannel::getFightHeroBySessionID(dancer->getID());
            if (hero && hero->getArmy() &&
                static_cast<int>(hero->getArmy()->getAmount()) != get(dancer, prop::soldierAmount))
                behind.push_back(dancer);
        });
        return behind;
    };
    video()->playLocalJsonFile("battles/melee.json");
    ASSERT_TRUE(runUntil([&] { return roundUnderWay() && !behindTheFight().empty(); }))
        << "the field never falls behind the fight";
    tap("Panel_1");
    ASSERT_TRUE(video()->isHeld());
    ASSERT_TRUE(runUntil([this, last = std::vector<engine::Vec2>{}]() mutable {
        std::vector<engine::Vec2> now;
        Core::DancerManager::singleton()->forEatchDancer([&](Core::Dancer* dancer) {
            if (engine::Node* root = get(dancer, prop::rootNode))
                now.push_back(root->getWorldPosition());
        });
        return std::exchange(last, now) == now;
    }));
    const std::vector<Core::Dancer*> behind = behindTheFight();
    ASSERT_FALSE(behind.empty()) << "the held field caught up with the fight";
    for (Core::Dancer* card : behind) {
        const int shown = get(card, prop::soldierAmount);
        tap(get(card, prop::rootNode)->findDescendant("m_pImageHero"));
        ASSERT_TRUE(isOpen<CardHeroInfo>());
        EXPECT_THAT(textOf("m_pTextTroopnum"), testing::StartsWith(std::to_string(shown) + " / "));
        tap("m_pBtnClose");
        step(2);
    }
}

// The fight runs a batch ahead of the screen, and a step's buffs are all in the fight before the screen shows the
// first: a hero card tapped in between lists the buffs that the screen has shown, and lists the next once it is shown.
TEST_F(BattleSceneJourney, ACardTappedBeforeABuffIsShownListsOnlyTheBuffsTheScreenHasReached)
{
    // In the duel Rowan's hero opens the first round with three buffs in turn, parry the last of them.
    const Core::DancerID hero{101, 1001, 1};
    // Set as the screen takes the event that shows the parry; the hook outlives this test's frame.
    const auto parryShown = std::make_shared<bool>(false);
    video()->onRegisterTutorialEvent(
        this, kSkillEffectOnTarget, [hero, parryShown](const Core::DancerID& to, Core::DataStream& payload) {
            for (const AmountRecord& amount : readPayload<SkillEffectPayload>(&payload).amounts)
                if (to == hero && amount.effectType == static_cast<int32_t>(battle::SkillEffectType::ParryRate))
                    *parryShown = true;
            return false;
        });
    const auto card = [&] {
        Core::Dancer* const dancer = Core::DancerManager::singleton()->doesDancerExist(hero);
        return dancer != nullptr && get(dancer, prop::rootNode) ? dancer : nullptr;
    };
    // The fight may be read only while its worker waits for the screen.
    const auto parryInTheFight = [&] {
        const auto fighter = video()->isWorkerParked() ? DancerManagerChannel::getFightHeroBySessionID(hero) : nullptr;
        return fighter && fighter->getArmy() && fighter->getArmy()->bonus.parryRate > 0;
    };
    const auto tapCard = [&] {
        tap(get(card(), prop::rootNode)->findDescendant("m_pImageHero"));
        EXPECT_TRUE(isOpen<CardHeroInfo>());
    };

    video()->playLocalJsonFile("battles/duel.json");
    ASSERT_TRUE(runUntil([&] { return card() != nullptr && !*parryShown && parryInTheFight(); }))
        << "the fight never raises the parry ahead of the screen";
    tap("Panel_1");
    ASSERT_TRUE(video()->isHeld());
    ASSERT_FALSE(*parryShown) << "the held field caught up with the fight";
    tapCard();
    EXPECT_TRUE(shows(text("card_buff_name_3"))) << "the attack that the hero starts with";
    EXPECT_FALSE(shows(text("card_buff_name_9"))) << "the card listed the parry before the screen showed it";
    shot("battle-journey-card-ahead");
    tap("m_pBtnClose");
    step(2);
    tap("m_pButton_4");

    ASSERT_TRUE(runUntil([&] { return *parryShown && roundUnderWay() && card() != nullptr; }))
        << "the parry is never shown";
    tap("Panel_1");
    ASSERT_TRUE(video()->isHeld());
    tapCard();
    EXPECT_TRUE(shows(text("card_buff_name_9"))) << "the card did not list the parry once the screen showed it";
    tap("m_pBtnClose");
    step(2);
}

// A card's star row tells its hero's score, Sir Aldric's 6.8: six whole stars and a last one half lit. Drawn as an
// unlit star, the half read as six stars of seven.
TEST_F(BattleSceneJourney, ACardsStarRowShowsTheScoresFractionAsAHalfLitStar)
{
    const Core::DancerID aldric{101, 1001, 1};
    const auto card = [&] {
        Core::Dancer* const dancer = Core::DancerManager::singleton()->doesDancerExist(aldric);
        return dancer != nullptr && get(dancer, prop::rootNode) ? dancer : nullptr;
    };
    video()->playLocalJsonFile("battles/duel.json");
    ASSERT_TRUE(runUntil([&] { return roundUnderWay() && card() != nullptr; })) << "the video never starts";
    tap("Panel_1");
    ASSERT_TRUE(video()->isHeld());
    tap(get(card(), prop::rootNode)->findDescendant("m_pImageHero"));
    ASSERT_TRUE(isOpen<CardHeroInfo>());
    ASSERT_FLOAT_EQ(HeroDataManager::singleton()->getHeroInfoByID(aldric.id)->score, 6.8f);
    std::vector<std::string> stars;
    for (const auto& star : control<engine::Node>("m_pLayerDetailScore").getChildren())
        if (const auto* image = dynamic_cast<const engine::ImageView*>(star.get()))
            stars.push_back(image->getPicture());
    shot("battle-journey-card-stars");
    ASSERT_EQ(stars.size(), 7U);
    for (size_t whole = 0; whole < 6; ++whole)
        EXPECT_EQ(stars[whole], "ui/theme/star.png") << "star " << whole + 1;
    EXPECT_EQ(stars[6], "ui/theme/star_half.png") << "the half star is drawn as " << stars[6];
}

// A card's power is its soldier power times the soldiers that the record sends, which a server may make as many
// as an int holds: the card tells the largest power it can, not a wrapped or undefined one.
TEST_F(BattleSceneJourney, ACardOfAsManySoldiersAsAnIntHoldsTellsTheLargestPower)
{
    video()->playLocalJsonFile("battles/melee.json");
    ASSERT_TRUE(runUntil([] { return roundUnderWay() && aCard() != nullptr; })) << "the video never starts";
    tap("Panel_1");
    ASSERT_TRUE(video()->isHeld());
    Core::Dancer* const card = aCard();
    // Every soldier power of the tables is at least 1, so this many soldiers are beyond an int's power.
    set(card, prop::soldierAmount, std::numeric_limits<int32_t>::max());
    tap(get(card, prop::rootNode)->findDescendant("m_pImageHero"));
    ASSERT_TRUE(isOpen<CardHeroInfo>());
    EXPECT_EQ(textOf("m_pTextPower"), "Power 2,147,483,647");
}

TEST_F(BattleSceneJourney, PausingOnceASideHoldsABuffShowsTheBuffsNote)
{
    // In the duel a hero's skill puts a buff on its whole side.
    video()->playLocalJsonFile("battles/duel.json");
    const auto buffIcon = [] { return isShown("m_pImageBuff_1_1") ? "m_pImageBuff_1_1" : "m_pImageBuff_2_1"; };
    ASSERT_TRUE(runUntil([&] { return roundUnderWay() && isShown(buffIcon()); })) << "no side ever shows a buff";
    tap("Panel_1");
    ASSERT_TRUE(video()->isHeld());
    tap(buffIcon());
    ASSERT_NE(hud(), nullptr);
    ASSERT_NE(hud()->openNote(), nullptr);
    EXPECT_EQ(hud()->openNote()->getBuffs().size(), 1U);
    EXPECT_TRUE(shows(text("skill_name_101")));
    shot("battle-journey-buff-note");
    tap("m_pButton_4");
    EXPECT_EQ(hud()->openNote(), nullptr) << "going on closes the note";
    EXPECT_FALSE(video()->isHeld());

    tap("Panel_1");
    tap("m_pButton_3");
    ASSERT_TRUE(runUntil([this] { return results > 0; })) << "closing shows no result";
}

TEST_F(BattleSceneJourney, TheGamesOwnBattleSkippedToItsEndShowsTheEndItWouldHavePlayedTo)
{
    // Played out, the guide's first battle is won with stars to show for it.
    video()->playLocalJsonFile("battles/melee.json");
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    ASSERT_TRUE(runUntil([] { return isOpen<CPveFightResult>(); }));
    const PveFightData played = CWorldTrendManager::singleton()->getPveFightData();
    ASSERT_EQ(CPveFightResult::_getDialog()->getKind(), CPveFightResult::Kind::Won);
    tap("m_pButton_1");
    ASSERT_TRUE(runUntil([] { return !isOpen<CPveFightResult>() && !isOpen<SceneCSBUI>(); }));

    // Skipped in its first round, it ends the same way: the card does not call an unfinished fight a defeat.
    video()->playLocalJsonFile("battles/melee.json");
    ASSERT_TRUE(runUntil([] { return roundUnderWay() && aCard() != nullptr; })) << "the video never starts";
    ASSERT_EQ(round(), 1);
    tap("Panel_1");
    tap("m_pButton_3");
    ASSERT_TRUE(runUntil([] { return isOpen<CPveFightResult>(); })) << "skipping shows no result";
    shot("battle-journey-skipped-own-battle");
    EXPECT_EQ(CPveFightResult::_getDialog()->getKind(), CPveFightResult::Kind::Won);
    const PveFightData& skipped = CWorldTrendManager::singleton()->getPveFightData();
    EXPECT_EQ(skipped.stars, played.stars);
    EXPECT_EQ(skipped.figures, played.figures);
}

} // namespace
