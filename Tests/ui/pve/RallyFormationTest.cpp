/*
 * Opens the formation window over hand-made league players and reads the counts it shows for each
 * place. From there it goes on to the list of players who bring one hero, and from a row of that
 * list to the hero's own window. Each showUI call hands over a complete player list, and settle()
 * runs before the window is read.
 */
#include "Tests/support/game/UiTest.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/pve/PvpStanceFullInfoUI.h"
#include "UI/pve/PvpStanceFullInfoUICell.h"
#include "UI/pve/PvpStanceFullInfoUINode.h"
#include "UI/pve/PvpStanceUI.h"
#include "config/troop/SoldierConfig.h"
#include "data/hero/HeroDataManager.h"

namespace {

constexpr uint32_t kVanguardHero = 1001;
constexpr uint32_t kSecondLineHero = 1005;

/// A league rally's formation over players made by hand. Hero 1001's soldiers stand at place 5, hero 1005's at 10.
struct RallyFormation : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        HeroDataManager::singleton();
    }

    // Builds a player whose name follows from the id, so a test can look for "Lord 15" on the
    // screen. The hero level is the id's last digit plus one, which keeps it between 1 and 10: id
    // 15 gives 6.
    static SLeagueBattlePlayerInfo player(uint64_t id, std::vector<uint32_t> heroes)
    {
        SLeagueBattlePlayerInfo info;
        info.playerId = id;
        info.name = "Lord " + std::to_string(id);
        info.head = 1;
        for (const uint32_t hero : heroes)
            info.heroes.push_back({.heroId = hero, .heroLevel = static_cast<uint16_t>(id % 10 + 1)});
        return info;
    }
};

} // namespace

TEST_F(RallyFormation, EveryPlaceHasARowWithTheHeroesBroughtAndHowManyBringThem)
{
    // Three players bring the vanguard hero and one of them also brings the other, hence 3 and 1
    // in the first two rows.
    PvpStanceUI::showUI(false, {.players = {player(1, {kVanguardHero}), player(2, {kVanguardHero, kSecondLineHero}),
                                            player(3, {kVanguardHero})}});
    settle();
    // The expected row count comes from the soldier table, so the test follows the table when
    // places are added.
    const size_t places = SoldierConfig::singleton()->getSoldiersByPlace().size();
    const std::vector<engine::Node*> totals = findAll("m_pTextStat_3");
    ASSERT_EQ(totals.size(), places) << "a row for every place, also where nobody stands";
    EXPECT_EQ(textOf(totals[0]), "Heroes: 3");
    EXPECT_EQ(textOf(totals[1]), "Heroes: 1");
    EXPECT_TRUE(shows("x3"));
    EXPECT_EQ(findAll("m_pTextStat_4").size(), places - 2) << "the empty places say so";
    EXPECT_EQ(textOf(findAll("Text_1").at(0)), "1") << "place 5 is the first";
    EXPECT_EQ(PvpStanceUI::_getDialog()->getHeroPlayers().at(kVanguardHero).size(), 3U);
    shot("pvp-stance");

    // The window is not closed in between: the second call must replace the players of the first,
    // not add to them.
    PvpStanceUI::showUI(false, {.players = {player(4, {kSecondLineHero})}});
    settle();
    EXPECT_FALSE(PvpStanceUI::_getDialog()->getHeroPlayers().contains(kVanguardHero)) << "a new rally's list only";
}

TEST_F(RallyFormation, AHeroListsItsPlayersTwoToARowAndOpensAnotherPlayersHero)
{
    std::vector<SLeagueBattlePlayerInfo> players;
    for (uint64_t id = 11; id <= 15; ++id)
        players.push_back(player(id, {kVanguardHero, kSecondLineHero}));
    // This player lacks the vanguard hero, so five of the six may be listed. An odd number also
    // leaves the last row of two half filled.
    players.push_back(player(16, {kSecondLineHero}));
    PvpStanceUI::showUI(false, {.players = players});
    settle();
    // The handler is called directly with the hero's id, which also lets the test pass an id that
    // has no cell to tap.
    PvpStanceUI::_getDialog()->onHeroCellClicked(kVanguardHero);
    ASSERT_TRUE(isOpen<PvpStanceFullInfoUI>());
    settle();
    EXPECT_EQ(findAll("m_pTextDetails_1").size(), 5U) << "the sixth player does not bring the hero";
    EXPECT_TRUE(shows("Lord 15"));
    shot("pvp-stance-info");

    // No player brings hero 4242, so the list opened before must stay as it was.
    PvpStanceUI::_getDialog()->onHeroCellClicked(4242);
    EXPECT_TRUE(shows("Lord 11")) << "a hero that nobody brings opens nothing";

    tap("Image_2");
    ASSERT_TRUE(isOpen<HeroInfoUI>()) << "another player's hero opens from the server";
}
