#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Tests/support/game/Journey.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroShowUI.h"
#include "UI/hero/cells/HeroCell.h"
#include "data/hero/HeroDataManager.h"
#include "net/messages/hero.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The sample player owns 1001, 1002, 1003 and 1006, holds the chips that recruit 1005, and some of 1004's.
constexpr int kReadyHero = 1005;

struct HeroRoster : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }
    HeroCampsite& openRoster()
    {
        tap("m_pLayerGuest");
        settle();
        HeroCampsite* const roster = HeroCampsite::_getDialog();
        if (!roster)
            throw std::runtime_error("the hero button opened no roster");
        return *roster;
    }
    /// The hero cells on show in a table, row by row.
    static std::vector<const HeroCell*> cellsOf(engine::TableView* table)
    {
        std::vector<const HeroCell*> cells;
        for (const auto& row : table->getVisibleCells())
            for (const auto& holder : row->getChildren())
                for (const auto& child : holder->getChildren())
                    if (const auto* cell = dynamic_cast<const HeroCell*>(child.get()); cell && cell->isVisible())
                        cells.push_back(cell);
        return cells;
    }
};

} // namespace

TEST_F(HeroRoster, ListsReadyHeroesFirstThenTheOwnedByLevelAndSlidesToTheLockList)
{
    HeroCampsite& roster = openRoster();
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    std::vector<int> expected = heroes.getReadinessHeroID();
    expected.insert(expected.end(), heroes.getHeroIDSortByLevel().begin(), heroes.getHeroIDSortByLevel().end());
    EXPECT_EQ(roster.getOpenList(), expected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.front(), kReadyHero);
    const std::vector<const HeroCell*> cells = cellsOf(roster.getOpenTable());
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front()->getHeroType(), HeroType::Readiness);
    EXPECT_EQ(cells.at(1)->getHeroType(), HeroType::Open);
    const std::string counts = std::to_string(heroes.getPreparationHeroID().size()) + " of " +
                               std::to_string(expected.size() + heroes.getPreparationHeroID().size());
    EXPECT_TRUE(shows(counts));
    shot("hero-roster");

    tap("m_pPanelSwitching_Open");
    tap("m_pPanelSwitching_Open");
    advance(1s);
    EXPECT_EQ(roster.getShownList(), HeroCampsite::kLockList);
    EXPECT_EQ(roster.getLockList(), heroes.getPreparationHeroID());
    EXPECT_TRUE(isShown("m_pPanelLock"));
    EXPECT_FALSE(isShown("m_pPanelOpen"));
    shot("hero-roster-lock");

    tap("m_pPanelSwitching_Lock");
    advance(1s);
    tap("m_pBtnSimple");
    EXPECT_EQ(roster.getCampsiteType(), HeroCampsiteType::Simple);
    EXPECT_GT(roster.getHeroesPerOpenRow(), 1);
    for (const HeroCell* cell : cellsOf(roster.getOpenTable()))
        EXPECT_EQ(cell->getCampsiteType(), HeroCampsiteType::Simple);
    shot("hero-roster-simple");

    server.forgetReceived();
    engine::Widget* ownedHero = nullptr;
    for (const HeroCell* cell : cellsOf(roster.getOpenTable()))
        if (cell->getHeroType() == HeroType::Open && !ownedHero)
            const_cast<HeroCell*>(cell)->getWidgetAsync({"m_pLayerHero"}, [&](engine::Widget* w) { ownedHero = w; });
    ASSERT_NE(ownedHero, nullptr);
    tap(ownedHero);
    step(3);
    EXPECT_TRUE(server.received().empty()) << "opening a hero asks the server nothing";
}

TEST_F(HeroRoster, ARecruitedHeroMovesToTheOwnedRowsAndTheCountListenersHearIt)
{
    HeroCampsite& roster = openRoster();
    std::vector<std::pair<unsigned, unsigned>> counts;
    CallbackOwner listener;
    HeroDataManager::singleton()->registerHeroCountChanged(
        &listener, [&](unsigned before, unsigned after) { counts.emplace_back(before, after); });
    const unsigned owned = static_cast<unsigned>(HeroDataManager::singleton()->getHeroIDSortByLevel().size());

    tap(findAll("m_pPanelHero").front());
    EXPECT_TRUE(isOpen<HeroShowUI>()) << "the request went out, so the new hero shows at once";
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_HERO_RECRUIT_HERO>().heroId, kReadyHero);
    EXPECT_THAT(counts, ElementsAre(std::pair(owned, owned + 1)));
    const std::vector<int>& list = roster.getOpenList();
    EXPECT_NE(std::find(list.begin(), list.end(), kReadyHero), list.end());
    EXPECT_TRUE(HeroDataManager::singleton()->getReadinessHeroID().empty());
    shot("hero-show-recruited");
    advance(2s);
    ASSERT_TRUE(isOpen<HeroShowUI>());
    EXPECT_TRUE(HeroShowUI::_getDialog()->isShown());
    EXPECT_TRUE(isShown("m_pLayerCard"));
    shot("hero-show-card");
    advance(4s);
    EXPECT_FALSE(isOpen<HeroShowUI>()) << "the new hero's show closes by itself";
}

TEST_F(HeroRoster, ATutorialNameBringsAHeroToTheTopAndFindsItsControl)
{
    HeroCampsite& roster = openRoster();
    const int owned = HeroDataManager::singleton()->getHeroIDSortByLevel().back();
    engine::Widget* found = nullptr;
    EXPECT_TRUE(roster.getWidgetAsync("hero/" + std::to_string(owned) + "/m_pPanelHero",
                                      [&](engine::Widget* widget) { found = widget; }));
    EXPECT_EQ(roster.getOpenList().front(), owned);
    EXPECT_NE(found, nullptr);
    found = nullptr;
    EXPECT_TRUE(roster.getWidgetAsync("idx/0/m_pPanelHero", [&](engine::Widget* widget) { found = widget; }));
    EXPECT_NE(found, nullptr);
    EXPECT_FALSE(roster.getWidgetAsync("idx/0", nullptr));
    EXPECT_FALSE(roster.getWidgetAsync("hero/999999/m_pPanelHero", nullptr));
}

TEST_F(HeroRoster, AHeroWonFromAMonsterIsShownForFiveSecondsAtMost)
{
    CMSG_HERO_KILL_MONSTER_AWARD award;
    award.monsterLevel = 3;
    award.heroId = 1004;
    push(award);
    ASSERT_TRUE(isOpen<HeroShowUI>());
    EXPECT_EQ(HeroShowUI::_getDialog()->getHeroId(), 1004);
    advance(6s);
    EXPECT_FALSE(isOpen<HeroShowUI>());
}
