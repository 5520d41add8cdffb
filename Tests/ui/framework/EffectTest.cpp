/*
 * Plays effects from a small table and checks when they end, what they report and how finished
 * ones are used again. An effect that ends by itself calls back and leaves the scene; one created
 * without a parent may then wait in a pool, from which createFromID takes it for the next show.
 * The pool is reached through static functions and counted per effect id, so tests that need a
 * known start clear it first. Time moves only through step and advance.
 */
#include "Engine/render/ParticleSystem.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/effects/CClickEffect.h"

#include <set>

using namespace engine;

namespace {

// These match the IDs in the table below: 1 is doubled in size and has a sound, 2 flies under
// gravity 800, and 3 flies without a gravity of its own in the table.
constexpr int kPlain = 1;
constexpr int kArrow = 2;
constexpr int kBolt = 3;

class EffectTest : public UiTest {
protected:
    void SetUp() override
    {
        TestFiles::putAsset("resource/xml/effect.xml", R"(<Effects RootPath="effect/">
            <Effect ID="1" File="test.csb" Scale="2" sound="7"/>
            <Effect ID="2" File="test.csb" Type="flyer" Gravity="800"/>
            <Effect ID="3" File="test.csb" Type="flyer"/>
            <Effect ID="4" File="click.csb" sound="7"/></Effects>)");
        // An animation name of two parts gives the animation and its follower. "idle" follows
        // itself and "ping" and "pong" follow each other, so these never end; "intro" leads into
        // "autoplay" and stops after 0.5 + 0.5 seconds; "once" names a follower that does not
        // exist and stops after 0.5.
        TestFiles::putAsset("resource/effect/test.layout", R"(<Node><Particles name="trail"/>
            <Animation name="autoplay" duration="0.5"><Event at="0.2" name="hit"/></Animation>
            <Repeat values="idle_idle ping_pong pong_ping intro_autoplay once_nothing">
              <Animation name="{value}" duration="0.5"/>
            </Repeat></Node>)");
        // The files are written first, so that they are in place whenever the base set-up or an
        // effect reads them.
        UiTest::SetUp();
    }
};

TEST_F(EffectTest, OnlyAnAnimationThatEndsReportsAndRemovesTheEffect)
{
    // Null plays the default animation. "absent" names none, so nothing plays, nothing can end,
    // and the effect stays.
    const std::pair<const char*, bool> cases[] = {{nullptr, true}, {"once", true},  {"intro", true},
                                                  {"idle", false}, {"ping", false}, {"absent", false}};
    for (const auto& [animation, ends] : cases) {
        int reports = 0;
        // The reference keeps the effect alive after it has left the scene, so its parent can
        // still be asked for.
        const Ref<IEffect> effect = IEffect::createFromID(kPlain, scene(), animation, [&](IEffect*) { ++reports; });
        ASSERT_TRUE(effect) << "the effect table lacks its effect";
        advance(2s);
        EXPECT_EQ(reports, ends ? 1 : 0) << (animation ? animation : "default");
        EXPECT_EQ(effect->getParent() == nullptr, ends);
    }
    EXPECT_FALSE(IEffect::createFromID(99));
}

TEST_F(EffectTest, AKeptEffectStaysAndTellsOfItsEvents)
{
    const Ref<IEffect> effect = IEffect::createFromID(kPlain, scene());
    ASSERT_TRUE(effect) << "the effect table lacks its effect";
    // Without this the effect would be gone after its half second. The single "hit" after a full
    // second shows that it stays without playing again.
    effect->m_bAutoRemove = false;
    std::string events;
    effect->setFrameCallbackFun([&](const std::string& event) { events += event; });
    effect->setParticleReferNode(scene());
    advance(1s);

    EXPECT_EQ(events, "hit");
    EXPECT_TRUE(effect->getParent());
    EXPECT_EQ(effect->getScale(), 2);
    EXPECT_EQ(effect->getSoundId(), 7);
    EXPECT_EQ(effect->find<ParticleSystem>("trail")->getReferenceNode(), scene());
}

TEST_F(EffectTest, AProjectileLandsOnItsTargetFacingTheWayItFlies)
{
    IEffect* arrow = IEffect::createFromID(kArrow, scene(), "idle");
    ASSERT_TRUE(arrow) << "the effect table lacks its effect";
    IEffect* upwards = IEffect::createFromID(kBolt, scene(), "idle");
    ASSERT_TRUE(upwards) << "the effect table lacks its effect";
    IEffect* leftwards = IEffect::createFromID(kBolt, scene(), "idle");
    ASSERT_TRUE(leftwards) << "the effect table lacks its effect";
    arrow->RunActionByPoints(1, {Vec2(0, 0), Vec2(400, 0)});
    upwards->RunActionByPoints(1, {Vec2(50, 0), Vec2(50, 300)});
    leftwards->RunActionByPoints(1, {Vec2(100, 0), Vec2(0, 100)});

    step();
    // In one second the arrow must cover 400 sideways and fall back to its starting height, so
    // under gravity 800 it starts upwards at 400 as well: about 45 degrees. Rotation counts
    // clockwise, so upwards is negative.
    EXPECT_NEAR(arrow->getRotation(), -45.023f, 0.001);
    step(15);
    // Half way in time the arrow is at x = 200 and at height 400 * 0.5 - 800 * 0.5 * 0.5 / 2 =
    // 100, the top of its arc.
    EXPECT_TRUE(isNear(arrow->getPosition(), {200, 100}));
    EXPECT_EQ(upwards->getRotation(), -90);
    EXPECT_NEAR(leftwards->getRotation(), -134.977f, 0.001);
    advance(1s);
    EXPECT_TRUE(isNear(arrow->getPosition(), {400, 0}));
    EXPECT_TRUE(isNear(upwards->getPosition(), {50, 300}));
    // The arrow comes down as steeply as it rose, so its angle has changed sign.
    EXPECT_GT(arrow->getRotation(), 40);
}

TEST_F(EffectTest, TheClickEffectPlaysEachTimeItIsShown)
{
    const Ref<IEffect> effect = CClickEffect::create(4, nullptr, "animation0");
    ASSERT_TRUE(effect) << "the effect table lacks its effect";
    // The table gives this effect sound 7, but a click effect reports none.
    EXPECT_EQ(effect->getSoundId(), 0);
    for (int press = 0; press < 2; ++press) {
        // The same object is added twice: it removes itself when it ends and must start afresh on
        // entering the scene. The reference held above keeps it alive in between.
        scene()->addChild(effect);
        step(3);
        ASSERT_TRUE(effect->findDescendant("ring"));
        EXPECT_GT(effect->findDescendant("ring")->getOpacity(), 0);
        advance(0.5s);
        EXPECT_FALSE(effect->getParent());
    }
}

using SampleEffectsTest = UiTest;

// Uses the sample content's own effect table, because this fixture does not write the small one.
TEST_F(SampleEffectsTest, TheBurstsEndAndTheMarkersStay)
{
    const std::pair<int, bool> staysById[] = {{1001, true}, {1005, false}, {1006, true}, {1010, true}, {1016, true},
                                              {1020, true}, {1023, false}, {1097, true}, {1115, true}};
    std::vector<Ref<IEffect>> effects;
    for (const auto& entry : staysById) {
        const size_t place = effects.size();
        effects.emplace_back(IEffect::createFromID(entry.first));
        ASSERT_TRUE(effects.back()) << "no effect " << entry.first;
        // Lays the effects out in rows of three: place 4 lands at x = 134 + 250 and y = 1000 -
        // 300. The sum is unsigned, so more than twelve effects would take y below zero and wrap.
        effects.back()->setPosition(Vec2(134 + place % 3 * 250, 1000 - place / 3 * 300));
        scene()->addChild(effects.back());
    }
    advance(0.25s);
    // Taken after a quarter second, while the bursts are still playing; the two seconds that
    // follow let them end.
    shot("effects");
    advance(2s);
    for (size_t index = 0; index < effects.size(); ++index)
        EXPECT_EQ(effects[index]->getParent() != nullptr, staysById[index].second) << staysById[index].first;
}

} // namespace

TEST_F(EffectTest, AnEffectRemovedBeforeItsEndNeverReportsIt)
{
    int reports = 0;
    const Ref<IEffect> effect = IEffect::createFromID(kPlain, scene(), "once", [&](IEffect*) { ++reports; });
    ASSERT_TRUE(effect) << "the effect table lacks its effect";
    // Stops in the middle of the half-second animation, so the effect is taken away before its end
    // could be reported.
    advance(0.2s);
    effect->removeFromParent();
    advance(2s);
    EXPECT_EQ(reports, 0) << "whoever the end would have called may be gone with the effect";
}

TEST_F(EffectTest, AnEffectThatEndedByItselfIsShownAgainLikeANewOneOnceNobodyHoldsIt)
{
    // Both callbacks hold a copy, so a use count of 1 later proves that the waiting effect has let
    // go of both.
    const auto token = std::make_shared<int>(0);
    int firstEnds = 0;
    IEffect* first = IEffect::createFromID(kPlain, nullptr, nullptr, [&firstEnds, token](IEffect*) { ++firstEnds; });
    ASSERT_TRUE(first) << "the effect table lacks its effect";
    first->setFrameCallbackFun([token](const std::string&) {});
    scene()->addChild(first);
    // Changes position, rotation, opacity, anchor and tag, so that anything left unreset shows
    // when the effect is taken again.
    first->setPosition(40, 50);
    first->setRotation(30);
    first->setOpacity(10);
    first->setAnchorPoint({1, 1});
    first->setTag(5);
    advance(2s);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(token.use_count(), 1) << "an idle effect keeps nothing of its last owner";
    EXPECT_EQ(IEffect::idleCount(kPlain), 1U);

    std::string events;
    int secondEnds = 0;
    IEffect* second = IEffect::createFromID(kPlain, nullptr, nullptr, [&](IEffect*) { ++secondEnds; });
    ASSERT_TRUE(second) << "the effect table lacks its effect";
    // The pool hands out the very same object, which is why the resets and the dropped callbacks
    // matter.
    ASSERT_EQ(second, first);
    EXPECT_EQ(IEffect::idleCount(kPlain), 0U);
    EXPECT_EQ(second->getPosition(), Vec2());
    EXPECT_EQ(second->getRotation(), 0);
    EXPECT_EQ(second->getOpacity(), 255);
    // Back to the scale in the table, not to 1.
    EXPECT_EQ(second->getScale(), 2);
    EXPECT_EQ(second->getAnchorPoint(), Vec2());
    EXPECT_EQ(second->getTag(), Node::kNoTag);
    second->setFrameCallbackFun([&](const std::string& event) { events += event; });
    scene()->addChild(second);
    advance(2s);
    EXPECT_EQ(events, "hit");
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(firstEnds, 1);

    // One that somebody still holds is left to them, and one given a parent is never kept.
    const Ref<IEffect> held = IEffect::createFromID(kPlain);
    ASSERT_TRUE(held) << "the effect table lacks its effect";
    EXPECT_EQ(held.get(), first);
    scene()->addChild(held);
    advance(2s);
    // The reference in held is still alive, so the ended effect was not put into the pool, and the
    // next request must get another object.
    EXPECT_NE(IEffect::createFromID(kPlain), held.get());
    IEffect::clearIdle();
    // Created with a parent, so it is dropped at its end rather than kept, and the pool stays
    // empty.
    IEffect::createFromID(kPlain, scene());
    advance(2s);
    EXPECT_EQ(IEffect::idleCount(kPlain), 0U);
}

namespace {

TEST_F(EffectTest, PreparedEffectsWaitStillAndAreShownInPlaceOfNewOnes)
{
    // The number is a level to fill up to, not an amount to add: asking twice for 2 leaves 2
    // waiting.
    IEffect::prepare(kPlain, 2);
    IEffect::prepare(kPlain, 2);
    IEffect::prepare(kArrow, 2);
    EXPECT_EQ(IEffect::idleCount(kPlain), 2U) << "preparing again tops the pool up, no more";
    EXPECT_EQ(IEffect::idleCount(kArrow), 0U) << "a projectile is never kept";
    // Far longer than the animation: an effect that played while waiting would have ended by now.
    advance(2s);
    EXPECT_EQ(IEffect::idleCount(kPlain), 2U) << "a prepared effect does not end and keep itself twice";

    std::string events;
    int ends = 0;
    IEffect* const shown = IEffect::createFromID(kPlain, nullptr, nullptr, [&](IEffect*) { ++ends; });
    ASSERT_TRUE(shown) << "the effect table lacks its effect";
    EXPECT_EQ(IEffect::idleCount(kPlain), 1U);
    shown->setFrameCallbackFun([&](const std::string& event) { events += event; });
    scene()->addChild(shown);
    advance(2s);
    EXPECT_EQ(events, "hit");
    EXPECT_EQ(ends, 1);
    // One was taken and one came back at its end: 2 - 1 + 1 = 2.
    EXPECT_EQ(IEffect::idleCount(kPlain), 2U);
    IEffect::prepare(kPlain, IEffect::kMostIdlePerEffect + 5);
    EXPECT_EQ(IEffect::idleCount(kPlain), IEffect::kMostIdlePerEffect);
}

TEST_F(EffectTest, ARowAllowedMoreKeepsThemAllWaitingAndTakesThemBackWhenTheyEnd)
{
    IEffect::clearIdle();
    // Above the usual limit, so the count below can only be reached if the allowance for this id
    // is honoured. Preparing five more than that still stops at the allowance.
    const size_t most = IEffect::kMostIdlePerEffect + 6;
    IEffect::keepUpTo(kPlain, most);
    IEffect::keepUpTo(kPlain, 2);
    IEffect::prepare(kPlain, most + 5);
    EXPECT_EQ(IEffect::idleCount(kPlain), most) << "a smaller allowance leaves the larger one";
    advance(1s);
    std::vector<IEffect*> shown;
    for (size_t i = 0; i < most; ++i) {
        shown.push_back(IEffect::createFromID(kPlain));
        scene()->addChild(shown.back());
    }
    EXPECT_EQ(IEffect::idleCount(kPlain), 0U);
    // A set drops duplicates, so its full size proves that no waiting effect was handed out twice.
    EXPECT_EQ(std::set<IEffect*>(shown.begin(), shown.end()).size(), most);
    advance(2s);
    EXPECT_EQ(IEffect::idleCount(kPlain), most) << "each one that ended waits again";
}

TEST_F(EffectTest, PreparingWarmsEveryWaitingEffectAndTheWarmedOnesAreShown)
{
    IEffect::clearIdle();
    IEffect::prepare(kPlain, 1);
    std::set<IEffect*> warmed;
    // Only two new effects are made, as one is waiting already, but the callback must reach all
    // three.
    IEffect::prepare(kPlain, 3, [&](IEffect& effect) { warmed.insert(&effect); });
    EXPECT_EQ(warmed.size(), 3U) << "the one made before is warmed too";
    advance(1s);
    std::set<IEffect*> shown;
    for (int i = 0; i < 3; ++i)
        shown.insert(IEffect::createFromID(kPlain));
    // Comparing the objects themselves shows that no cold effect was created in place of a warmed
    // one.
    EXPECT_EQ(shown, warmed);
}

} // namespace
