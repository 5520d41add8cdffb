/*
 * Builds a league search row twice, with and without a least power, and checks that none of its
 * parts reach outside the card it is drawn on.
 */
#include "Tests/support/game/UiTest.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "net/messages/league.h"

#include <string>
#include <vector>

namespace {

using LeagueJoinRows = UiTest;

TEST_F(LeagueJoinRows, WhatASearchRowShowsStandsInsideItsCard)
{
    SLeagueInfo league;
    league.name = "Order of the Long Winter";
    league.shortName = "OLW";
    league.leaderName = "Morwen";
    league.memberCount = 37;
    league.memberLimit = 50;
    league.power = 1'234'567;
    // With and without the line that asks for power, the last one the row holds.
    for (const int64_t needed : {int64_t{250'000}, int64_t{0}}) {
        league.minBattlePower = needed;
        LeagueInfoCell* row = LeagueInfoCell::create();
        scene()->addChild(row);
        row->initData(league);
        // A frame runs before measuring, so that the layout can settle.
        step();
        const engine::Node* card = row->findDescendant("m_pLayer");
        // Stops the test here, since the next check dereferences the card.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(partsOutside(*row, *card, kCardFrame), std::vector<std::string>{}) << "power needed " << needed;
        row->removeFromParent();
    }
}

} // namespace
