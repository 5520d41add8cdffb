#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "config/enums/LeagueEnums.h"

#include <string>

namespace {

/// A tablet (3:4, 768 x 1024 points) and a narrow phone (20:9, 768 x 1706.67 points), the shortest and the tallest
/// screens that the layouts are made for. The harness's phone plays the same tutorials in the script's journeys.
const ScreenShape kScreens[] = {
    {"Tablet", SceneTest::kTabletScreen},
    {"NarrowPhone", SceneTest::kNarrowPhoneScreen},
};

/// One tutorial of the sample script and what the player it guides has first.
struct Played {
    const char* name;
    int tutorial;
    void (*arrange)(sandbox::Player&);
    void (TutorialPlay::*play)();
};

void nothing(sandbox::Player&) {}
void hallAtLevelFour(sandbox::Player& player)
{
    player.state<sandbox::City>().buildings[sample::kTownHallSlot].level = 4;
}
void outOfTheLeague(sandbox::Player& player)
{
    player.server().state<sandbox::SampleLeague>().members.erase(sample::kSelf);
}
void officerWithADock(sandbox::Player& player)
{
    player.server().state<sandbox::SampleLeague>().members.at(sample::kSelf).rank = kLeagueRank1;
    auto& buildings = player.state<sandbox::City>().buildings;
    buildings[sample::kTownHallSlot].level = 10;
    buildings[sample::kDockSlot].type = BuildingType::Expedition;
    buildings[sample::kDockSlot].level = 1;
}

const Played kTutorials[] = {
    {"Battle", 3, nothing, &TutorialPlay::playTutorial3},
    {"Farm", 4, nothing, &TutorialPlay::playTutorial4},
    {"TownHall", 5, nothing, &TutorialPlay::playTutorial5},
    {"Heroes", 6, nothing, &TutorialPlay::playTutorial6},
    {"Growth", 7, hallAtLevelFour, &TutorialPlay::playTutorial7},
    {"Wall", 8, nothing, &TutorialPlay::playTutorial8},
    {"Campaign", 9, nothing, &TutorialPlay::playTutorial9},
    {"Mail", 11, nothing, &TutorialPlay::playTutorial11},
    {"League", 12, outOfTheLeague, &TutorialPlay::playTutorial12},
    {"Expedition", 13, officerWithADock, &TutorialPlay::playTutorial13},
    {"Bag", 14, nothing, &TutorialPlay::playTutorial14},
    {"Quests", 16, nothing, &TutorialPlay::playTutorial16},
    {"SecondStage", 18, nothing, &TutorialPlay::playTutorial18},
};

/// Each tutorial of the sample script played on a screen of another shape, with the checks of every guided tap: the
/// hole on its control, the hand, the bubble and the skip button clear of what the player reads and taps.
struct TutorialLooksOnScreens : TutorialPlay, testing::WithParamInterface<std::tuple<ScreenShape, Played>> {
    TutorialLooksOnScreens() : TutorialPlay(Graphics::OnlyForShots, std::get<0>(GetParam()).pixels)
    {
        setShotSuffix(std::string("-") + std::get<0>(GetParam()).name);
    }
};

TEST_P(TutorialLooksOnScreens, TheGuideKeepsClearOfWhatThePlayerReadsAndTaps)
{
    const auto& [shape, played] = GetParam();
    played.arrange(player());
    enterBefore(played.tutorial);
    (this->*played.play)();
}

INSTANTIATE_TEST_SUITE_P(, TutorialLooksOnScreens,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kTutorials)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace
