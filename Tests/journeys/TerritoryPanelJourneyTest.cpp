/*
 * Checks the territory panel by itself, feeding it made-up values through showInfo and reading its
 * controls back. The fixture puts one panel into the running scene, and advancing the game's time
 * drives its countdown. The start of the bar is also checked as a plain calculation, with no info
 * shown.
 */
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/Journey.h"
#include "UI/dominion/offices/CDominionBaseUI.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/messages/leagueBattle.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

/// The territory panel, which no screen embeds yet: shown over the city with the sample territory.
struct TerritoryPanel : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        panel = CDominionBaseUI::create();
        panel->setPosition({34, 600});
        scene()->addChild(panel, 1000);
    }

    // The panel is taken out first, while the scene it was added to still stands.
    void TearDown() override
    {
        panel->removeFromParent();
        Journey::TearDown();
    }

    // Searches below the panel only, so a control of the same name in the city behind it cannot be
    // picked up.
    template <class Control = engine::Node>
    Control* part(const char* name) const
    {
        return panel->findController<Control>(name);
    }

    // Only the heroes and the time left vary. The fixed values show up in the expected texts: one
    // occupied place gives the 1 of "1/3", and the limit of 6 gives "2/6" for two heroes.
    static CDominionBaseUI::DominionBaseInfo info(uint16_t heroes, uint64_t remaining)
    {
        return {.dominionId = sandbox::kSampleDominionId,
                .second = 0,
                .occupiedPlaces = 1,
                .heroCount = heroes,
                .heroLimit = 6,
                .gatherChoice = 1,
                .remainingSeconds = remaining};
    }

    CDominionBaseUI* panel = nullptr;
};

} // namespace

TEST_F(TerritoryPanel, ItShowsTheTerritoryAndCountsTheGatheringDownToItsEnd)
{
    panel->showInfo(info(2, 120), "guild_info_cell_description");
    EXPECT_TRUE(shows(text("dominion_name_1"), panel));
    EXPECT_TRUE(shows("1/3", panel));
    EXPECT_TRUE(shows("2/6", panel));
    EXPECT_TRUE(part("Panel_1")->isVisible());
    // The arc shows what is still to gather: it starts from the share of the gathering left, in percent.
    const float total = static_cast<float>(LeagueDataManager::getBuildupTimeFromType(1, EDefendType::Dominion));
    // Keeps the percentage expected below strictly between 0 and 100.
    ASSERT_GT(total, 120.0F);
    EXPECT_NEAR(part<engine::LoadingBar>("m_pLoadingBarBar")->getPercent(), 100 - 120 / total * 100, 0.5F);
    EXPECT_FALSE(part("m_pTextOffice")->isVisible()) << "the offices shown are of no territory yet";
    shot("territory-panel");

    // One second more than the 120 left, so the countdown is past its end.
    advance(121s);
    EXPECT_NEAR(part<engine::LoadingBar>("m_pLoadingBarBar")->getPercent(), 0.0F, 0.5F) << "the arc has emptied";
    // Six heroes reach the limit of 6, which turns the count red. No time left hides Panel_1, and
    // the description may be null.
    panel->showInfo(info(6, 0), nullptr);
    EXPECT_FALSE(part("Panel_1")->isVisible()) << "nothing gathers";
    EXPECT_EQ(part("m_pTextHerotxt")->getColor(), TextConfigManager::singleton()->getConfig("hero_full_red").color);
}

TEST_F(TerritoryPanel, TheBarStartsAtTheShareLeftAndAtNothingWithoutALength)
{
    EXPECT_FLOAT_EQ(CDominionBaseUI::startPercent(300, 600), 50.0F);
    // A length of zero gives 0 and must not end in a division by it.
    EXPECT_FLOAT_EQ(CDominionBaseUI::startPercent(300, 0), 0.0F);
    EXPECT_FLOAT_EQ(CDominionBaseUI::startPercent(0, 600), 0.0F);
}
