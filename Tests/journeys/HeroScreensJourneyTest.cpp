/*
 * Plays the hero dialogs of the running client against the sandbox server and checks the outcome
 * from several sides: the request the server received, the client's own data and the text on
 * screen. The fixture enters the city and then clears the server's record of requests, so counts
 * in a test cover only what that test caused. Expected hero lists are taken from HeroDataManager
 * at run time, not written out as ids.
 */
#include "Sandbox/server/features/Items.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/hero/ActiveHeroCampsite.h"
#include "UI/hero/HandbookCampsite.h"
#include "UI/hero/HeroAddExpUI.h"
#include "base/core/DataStream.h"
#include "data/city/COpeatorBuilding.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "net/messages/hero.h"

using namespace sample;

namespace {

struct HeroScreens : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        server.forgetReceived();
    }
    void openExperience(int itemId)
    {
        HeroAddExpUI::showUIWithStream(false, Core::DataStream().Write(int32_t{itemId}));
        settle();
        // Throws because a fatal gtest assertion would leave only this helper, and the test would
        // go on without a dialog to work with.
        if (!isOpen<HeroAddExpUI>())
            throw std::runtime_error("the experience dialog did not open");
    }
    /// The tile of the hero with the lowest level, which has the most room to grow.
    engine::Node* lowestTile() { return findAll("m_pLayerHero").back(); }
};

} // namespace

TEST_F(HeroScreens, ATapOnAHeroSpendsOneExperienceItemAndTheTileShowsWhatCameOfIt)
{
    openExperience(kSmallExperience);
    const HeroAddExpUI& dialog = *HeroAddExpUI::_getDialog();
    EXPECT_EQ(dialog.getHeroIds(), HeroDataManager::singleton()->getHeroIDSortByLevel());
    const int before = ItemManager::singleton()->getItemCount(kSmallExperience);
    // Id and level are copied before the tap, since the experience can raise the level and so
    // change the order of a list sorted by it.
    const int heroId = dialog.getHeroIds().back();
    const int level = HeroDataManager::singleton()->getHeroInfoByID(heroId)->level;
    shot("hero-exp");

    tap(lowestTile());
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_HERO_USE_EXP_BALL>(), 1U);
    const CMSG_HERO_USE_EXP_BALL sent = server.last<CMSG_HERO_USE_EXP_BALL>();
    EXPECT_EQ(sent.heroId, heroId);
    ASSERT_EQ(sent.items.size(), 1U);
    EXPECT_EQ(sent.items[0], (ItemCount{kSmallExperience, 1}));
    EXPECT_EQ(ItemManager::singleton()->getItemCount(kSmallExperience), before - 1);
    EXPECT_TRUE(shows("Left: " + std::to_string(before - 1)));
    EXPECT_GT(HeroDataManager::singleton()->getHeroInfoByID(heroId)->level, level);

    // The record still holds the request from the tap above, so more than three in all means at
    // least three from the hold.
    hold("m_pLayerHero", 1s);
    awaitReplies();
    const auto held = server.all<CMSG_HERO_USE_EXP_BALL>();
    EXPECT_GT(held.size(), 3U) << "holding repeats the request";
    for (const auto& request : held)
        EXPECT_EQ(request.items.at(0).count, 1) << "one item to a request, never batched";
}

TEST_F(HeroScreens, TheLastItemSpentShowsNoneLeftAndFurtherTapsSendNothing)
{
    // Changes the server's state only; the call after it adds zero, so the count stays 1 while the
    // client learns of it.
    player().state<sandbox::Bag>().counts[kSmallExperience] = 1;
    sandbox::giveItem(player(), kSmallExperience, 0); // tells the game of the count
    awaitReplies();
    openExperience(kSmallExperience);
    tap(lowestTile());
    awaitReplies();
    EXPECT_EQ(ItemManager::singleton()->getItemCount(kSmallExperience), 0);
    EXPECT_TRUE(shows("Left: 0"));
    tap(lowestTile());
    // No reply can be awaited when no request is expected, so a few frames pass before the count
    // is checked against the first tap's single request.
    step(3);
    EXPECT_EQ(server.count<CMSG_HERO_USE_EXP_BALL>(), 1U);
}

TEST_F(HeroScreens, TheHandbookListsEveryHeroAndTheCampListPadsTheOwnedWithEmptyPlaces)
{
    COpeatorBuilding::singleton()->command(BuildingOpearteType::OPERATE_HANDBOOK, kTavernSlot);
    settle();
    ASSERT_TRUE(isOpen<HandbookCampsite>());
    const size_t all = HeroDataManager::singleton()->getAllHeroIDSortByStar().size();
    EXPECT_EQ(HandbookCampsite::_getDialog()->tiles().heroIds().size(), all);
    EXPECT_TRUE(shows(std::to_string(all) + " heroes"));
    shot("hero-handbook");
    HandbookCampsite::closeUI();
    step(2);

    ActiveHeroCampsite::showUIWithStream(false, Core::DataStream().Write(int32_t{ActiveHeroCampsite::kOwned}));
    settle();
    ASSERT_TRUE(isOpen<ActiveHeroCampsite>());
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    const std::vector<int>& listed = ActiveHeroCampsite::_getDialog()->tiles().heroIds();
    const size_t owned = heroes.getHeroIDSortByLevel().size();
    // With 5 heroes owned, 2 in preparation and 3 in readiness, the list has 10 entries: 5 ids,
    // then 5 zeros.
    const size_t total = owned + heroes.getPreparationHeroID().size() + heroes.getReadinessHeroID().size();
    ASSERT_EQ(listed.size(), total);
    EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + static_cast<long>(owned)),
              heroes.getHeroIDSortByLevel());
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 0), static_cast<long>(total - owned));
    EXPECT_TRUE(shows("Recruited " + std::to_string(owned) + " of " + std::to_string(total)));
    shot("hero-camp-list");
    // Empty places follow the owned heroes, so the last tile is one of them.
    tap(findAll("m_pLayerHero").back());
    step(2);
    EXPECT_TRUE(isOpen<ActiveHeroCampsite>()) << "an empty place neither opens a hero nor closes the list";

    // The list is still open here: showing it with another kind must replace both its heroes and
    // its title.
    ActiveHeroCampsite::showUIWithStream(false, Core::DataStream().Write(int32_t{ActiveHeroCampsite::kHandbook}));
    settle();
    EXPECT_EQ(ActiveHeroCampsite::_getDialog()->tiles().heroIds(), heroes.getAllHeroIDSortByStar());
    EXPECT_TRUE(shows(text("hero_camp_title_handbook")));
}
