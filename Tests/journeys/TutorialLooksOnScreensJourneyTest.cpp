#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/building/BuildingCellWiget.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/npc/CNpcHelpUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/city/scene/NpcTalkCell.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/enums/LeagueEnums.h"
#include "data/city/CBuildingDataManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <optional>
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
/// The hall's fourth level and every hero of the tavern, as the guide's ten draws leave a new player: the heroes'
/// camp lists eight rows, the newly drawn at level 1 with no soldiers.
void hallAtLevelFourWithEveryHero(sandbox::Player& player)
{
    hallAtLevelFour(player);
    auto& owned = player.state<sandbox::Heroes>().owned;
    for (const int drawn : sample::kHeroesNotYetRecruited) {
        HeroInfo hero = owned.at(sample::kHeroKael);
        hero.heroID = drawn;
        hero.army.amount = 0;
        owned.emplace(drawn, hero);
    }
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
    {"GrowthWithEveryHero", 7, hallAtLevelFourWithEveryHero, &TutorialPlay::playTutorial7},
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

/// Notes and tips of the screens below that come while the guide points into the city (the news of a building's new
/// level, its note and the power's rise, and the townsfolk's offers of help): on each screen they keep off the
/// guide's hole and hand, which the player must see to tap.
struct TutorialNotesOnScreens : TutorialPlay, testing::WithParamInterface<ScreenShape> {
    TutorialNotesOnScreens() : TutorialPlay(Graphics::OnlyForShots, GetParam().pixels)
    {
        setShotSuffix(std::string("-") + GetParam().name);
    }
    /// The box of the shown text that reads `words`, if one shows.
    static std::optional<engine::Rect> wordsShown(const std::string& words)
    {
        std::optional<engine::Rect> found;
        scene()->forEachDescendant([&](engine::Node& node) {
            const auto* text = dynamic_cast<const engine::Text*>(&node);
            if (text && text->isVisibleInTree() && text->getString() == words)
                found = onScreen(node);
        });
        return found;
    }
    /// What the player saw in the frame before: no note over the guide's hole or its hand.
    void beforeFrame() override
    {
        TutorialPlay::beforeFrame();
        if (!mask() || !mask()->getFocusWidget() || !mask()->isVisible())
            return;
        std::vector<std::pair<const char*, engine::Rect>> guide{{"hole", mask()->getFocusRect()}};
        if (const engine::Node* hand =
                mask()->getEffectLayout() ? mask()->getEffectLayout()->findDescendant("hand") : nullptr;
            hand && hand->isVisibleInTree())
            guide.emplace_back("hand", onScreen(*hand));
        const CSystemTip* tip = CSystemTip::_getDialog();
        std::vector<std::pair<const char*, engine::Rect>> notes;
        if (const engine::Rect note = tip ? tip->getNoteBox() : engine::Rect(); !note.isEmpty())
            notes.emplace_back("the note", note);
        if (const std::optional<engine::Rect> rise = wordsShown(text("powerup_display_text")))
            notes.emplace_back("the power's rise", *rise);
        m_newsSeen += static_cast<int>(notes.size());
        scene()->forEachDescendant([&](engine::Node& node) {
            const auto* help = dynamic_cast<const NpcTalkCell*>(&node);
            if (!help || !help->isVisibleInTree() || !help->getRootNode())
                return;
            const engine::Rect box = onScreen(*help->getRootNode());
            if (help->getRootNode()->isVisible())
                notes.emplace_back("a townsperson's help", box);
            else if (!standApart(box, guide.front().second))
                ++m_helpKeptAway;
        });
        bool over = false;
        for (const auto& [piece, box] : notes) {
            for (const auto& [part, kept] : guide) {
                EXPECT_TRUE(standApart(box, kept)) << piece << " lies over the guide's " << part << " in tutorial "
                                                   << runner().getCurrentId() << ": " << whereItStands();
                over = over || !standApart(box, kept);
            }
        }
        if (over && !m_pictured) {
            m_pictured = true;
            shot("tutorial-note-over-the-guide");
        }
    }

    int m_newsSeen = 0;
    int m_helpKeptAway = 0;
    bool m_pictured = false;
};

TEST_P(TutorialNotesOnScreens, TheNewsOfANewLevelKeepsOffTheGuidesHoleAndHand)
{
    // The farm's news comes as the town hall's tutorial points at the storehouse, the hall's as the heroes' points
    // into the city.
    enterBefore(4);
    playTutorial4();
    playTutorial5();
    playTutorial6();
    EXPECT_GT(m_newsSeen, 0) << "no news came while the guide pointed into the city";
}

TEST_P(TutorialNotesOnScreens, TheTownsfolksHelpKeepsOffTheGuidesHoleAndHand)
{
    // The priest beside the wishing pool offers help for a few seconds each minute; the guide points at the pool
    // for longer than that.
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    CTutorialManager::singleton()->useScript(R"(<Tutorials skiptime="2000">
  <Tutorial id="1" cond="start" skip="1">
    <Step func="MoveMainCityMap" index="24" time="0.5"/>
    <Next func="Click" ui="maincity" node="24" file="ui/guide_finger.csb"/>
  </Tutorial>
</Tutorials>)");
    enterCity();
    ASSERT_NE(awaitFocus("m_pLayerBuilding"), nullptr) << whereItStands();
    advance(std::chrono::seconds(70));
    EXPECT_GT(m_helpKeptAway, 0) << "no townsperson's help would have stood over the guide's hole";
    // The tap in the hole reaches the pool, not an offer of help.
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kPoolSlot);
    EXPECT_FALSE(isOpen<CNpcHelpUI>());
}

/// The new land's price on a tablet, its two rows of wood and food in a list taller than they are, with the main
/// screen's foot below the dialog taken by a line of words. The main screen's bottom bar shows under the dialog, which
/// takes every touch: the skip button keeps off its buttons as off those of the dialog, though they take no tap now,
/// and lies in the list's empty part under the food row, across the row's foot, where no clean place is left.
struct TutorialNewLandOnATablet : TutorialPlay {
    TutorialNewLandOnATablet() : TutorialPlay(Graphics::OnlyForShots, kTabletScreen) { setShotSuffix("-Tablet"); }
};

TEST_F(TutorialNewLandOnATablet, TheSkipButtonHidesNoButtonOfTheBottomBarUnderThePrice)
{
    enterBefore(8);
    openTheWestLand();
    ASSERT_FALSE(HasFatalFailure());
    // A long line across the main screen's foot, under the chat.
    auto* line = engine::create<engine::Text>("A line that runs the whole width of the screen's foot");
    line->setFontSize(40);
    line->setAnchorPoint({0.5f, 0});
    line->setPosition({engine::winSize().width / 2, 110});
    CMainUI::_getDialog()->addChild(line, 1);
    advance(1.5s);
    engine::Widget* skip = mask()->getNextButton();
    ASSERT_TRUE(skip && skip->isVisible());
    const engine::Rect button = onScreen(*skip);
    int bottomButtons = 0;
    CMainUI::_getDialog()->forEachDescendant([&](engine::Node& node) {
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        if (!widget || !widget->isTouchEnabled() || !widget->isVisibleInTree() || onScreen(node).minY() > 140)
            return;
        ++bottomButtons;
        EXPECT_TRUE(standApart(button, onScreen(node))) << "the skip button lies on " << node.getName();
    });
    EXPECT_GT(bottomButtons, 5);
    int rows = 0;
    control<engine::Node>("m_pLayerArea").forEachDescendant([&](engine::Node& node) {
        rows += dynamic_cast<const BuildingCellWiget*>(&node) != nullptr;
    });
    EXPECT_EQ(rows, 2);
    expectSkipButtonOverNothingShown("on the new land, its foot taken");
    // Across a row's edge only where no clean place is left.
    expectSkipButtonClear("on the new land, its foot taken");
    shot("tutorial-8-land-foot-taken");
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialNotesOnScreens,
                         testing::Values(ScreenShape{"Phone", SceneTest::kPhoneScreen}, kScreens[0], kScreens[1]),
                         ScreenShape::nameOf);

} // namespace
