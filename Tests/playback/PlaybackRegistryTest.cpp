/*
 * Checks what a DancerManager builds once the two register functions are installed: the components
 * of each dancer type, and the properties with their starting values and dirty flags. The fixture
 * installs the functions through the manager's constructor and again in its own body. Every test
 * has a fresh manager, so the same ids can serve in several tests.
 */
#include "playback/stage/PlaybackRegistry.h"
#include "base/core/DancerManager.h"
#include "playback/components/TrumpsCSBComponent.h"
#include "playback/stage/PlaybackProperties.h"

#include <gtest/gtest.h>

using namespace playback;

namespace {

// Lists type ids in the order that the dancer visits its components, so that comparing vectors
// checks the order as well as the set.
std::vector<uint32_t> componentsOf(const Core::Dancer& dancer)
{
    std::vector<uint32_t> types;
    dancer.forEatchComponent([&](Core::Component* component) { types.push_back(component->getTypeId()); });
    return types;
}

class PlaybackRegistry : public testing::Test {
protected:
    PlaybackRegistry()
    {
        // Installing twice, as a second channel would, changes nothing.
        manager.dancersInfoRegisterFunction(dancersInfoReginster);
        manager.componentRegisterFunction(componentInfoRegister);
    }

    // A member is built before the constructor body runs, so this is the first installation and
    // the calls in the body are the second.
    Core::DancerManager manager{dancersInfoReginster, componentInfoRegister};
};

} // namespace

TEST_F(PlaybackRegistry, KeepsATypeThatIsThere)
{
    Core::DancerManager::DancerTypes types{{kSceneDancer, {99}}};
    dancersInfoReginster(types);
    EXPECT_EQ(types.at(kSceneDancer), std::vector<uint32_t>{99});
    // The seven missing types were added beside the one already there, whose list {99} was not
    // replaced.
    EXPECT_EQ(types.size(), 8U);
}

TEST_F(PlaybackRegistry, GivesEachDancerTypeItsComponentsInOrder)
{
    const struct {
        int type;
        std::vector<uint32_t> components;
    } kTypes[] = {
        {kSceneDancer, {1, 2, 7, 9}},
        {kAttackerCard, {1, 3, 5, 6, 10, 12, 9}},
        {kDefenderCard, {1, 3, 5, 6, 10, 12, 9}},
        {kAttackerTrumps, {1, 4, 8}},
        {kDefenderTrumps, {1, 4, 8}},
        {kDefenderTrumpsCard, {1, 3, 5, 10}},
        {kAttackerTrumpsCard, {1, 3, 5, 10}},
        {kCastTrump, {1, 4, 13, 9, 12, 10}},
    };
    int queue = 0;
    for (const auto& row : kTypes) {
        // Each row needs a new id: a repeated one would return the dancer of an earlier row, with
        // that row's type.
        const Core::DancerID id{7, 1001, ++queue};
        Core::Dancer* const dancer = manager.createDancer(row.type, id);
        ASSERT_NE(dancer, nullptr) << row.type;
        EXPECT_EQ(componentsOf(*dancer), row.components) << row.type;
        // The fallback -1 is no row's type, so a missing property fails here instead of passing by
        // chance.
        EXPECT_EQ(get(dancer, prop::dancerType, -1), row.type);
        for (const uint32_t component : row.components)
            EXPECT_EQ(dancer->getComponent(component)->getOwner(), dancer);
    }
    // The id is unused, so the null comes from the type, which has no registration.
    EXPECT_EQ(manager.createDancer(8, {7, 1001, 99}), nullptr);
}

TEST_F(PlaybackRegistry, AnIdThatExistsKeepsItsDancer)
{
    Core::Dancer* const card = manager.createDancer(kAttackerCard, {7, 1001, 1});
    // The id alone decides: the type asked for is ignored when the dancer exists, and the card
    // stays a card.
    EXPECT_EQ(manager.createDancer(kSceneDancer, {7, 1001, 1}), card);
    EXPECT_EQ(get(card, prop::dancerType), kAttackerCard);
}

TEST_F(PlaybackRegistry, DeclaresEachActorsPropertiesWithTheirStartingValues)
{
    Core::Dancer* const card = manager.createDancer(kAttackerCard, {7, 1001, 1});
    Core::Dancer* const scene = manager.createDancer(kSceneDancer, kSceneID);
    Core::Dancer* const trumps = manager.createDancer(kAttackerTrumps, kAttackerTrumpsID);

    EXPECT_TRUE(get(card, prop::castPopEnd));
    EXPECT_TRUE(get(card, prop::hurtPopEnd));
    EXPECT_EQ(get(card, prop::bornScale), 1.0F);
    EXPECT_NE(find(card, prop::campType), nullptr);
    EXPECT_EQ(find(card, prop::round), nullptr) << "a card has no scene properties";
    EXPECT_NE(find(scene, prop::attackCampsiteCells), nullptr);
    EXPECT_EQ(find(scene, prop::dancerPosition), nullptr);
    EXPECT_NE(find(trumps, prop::dancerPosition), nullptr);
    const auto* const panel = dynamic_cast<TrumpsCSBComponent*>(trumps->getComponent(8));
    // The property holds the address of the component's own list, not a copy, so it is valid only
    // as long as the component lives.
    EXPECT_EQ(get(trumps, prop::showList), &panel->getShownCards());
}

TEST_F(PlaybackRegistry, OnlyValuesOtherThanZeroStartDirty)
{
    Core::Dancer* const card = manager.createDancer(kAttackerCard, {7, 1001, 1});
    // These start at 1.0 or true, which counts as a change from zero.
    for (const char* name : {"born_scale", "hurt_pop_end", "cast_pop_end"})
        EXPECT_TRUE(card->getIProperty(name)->isDirty()) << name;
    for (const char* name : {"dancer_name", "soldier_amount", "root_node"})
        EXPECT_FALSE(card->getIProperty(name)->isDirty()) << name;

    int calls = 0;
    find(card, prop::soldierAmount)->addCallback([&](int, int) { ++calls; });
    find(card, prop::soldierAmount)->addCallback([&](int, int) { ++calls; });
    set(card, prop::soldierAmount, 0);
    // The amount is already 0, and setting an equal value calls nobody.
    EXPECT_EQ(calls, 0);
    set(card, prop::soldierAmount, 150);
    EXPECT_EQ(calls, 2) << "a callback added twice is called twice";
    card->update(0);
    // The update clears the flag raised by the change to 150, and the next line shows that it also
    // clears one raised by a starting value.
    EXPECT_FALSE(card->getIProperty("soldier_amount")->isDirty());
    EXPECT_FALSE(card->getIProperty("born_scale")->isDirty());
}
