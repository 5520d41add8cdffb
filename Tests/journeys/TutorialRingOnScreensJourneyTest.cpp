#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "tutorial/CTutorialUI.h"

#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;

/// The shortest and the tallest screens that the layouts are made for.
const ScreenShape kScreens[] = {
    {"Tablet", SceneTest::kTabletScreen},
    {"NarrowPhone", SceneTest::kNarrowPhoneScreen},
};

std::string describe(const engine::Rect& box)
{
    std::ostringstream out;
    out << "(" << box.minX() << ", " << box.minY() << ") to (" << box.maxX() << ", " << box.maxY() << ")";
    return out.str();
}

struct TutorialRingOnScreens : TutorialPlay, testing::WithParamInterface<ScreenShape> {
    TutorialRingOnScreens() : TutorialPlay(Graphics::OnlyForShots, GetParam().pixels)
    {
        setShotSuffix(std::string("-") + GetParam().name);
    }
};

/// The guide brings the Town Hall's speed-up towards the middle of the screen; the hall stands near the city's left
/// edge, and the rest of its ring must not be left cut at the screen's edge or under the main screen's bars.
TEST_P(TutorialRingOnScreens, TheHallsRingStaysWholeInSightWhileTheGuidePointsAtItsSpeedUp)
{
    enterBefore(5);
    startTheHallsUpgrade();
    if (HasFatalFailure())
        return;
    tapGuided("m_pLayerBuilding");
    engine::Widget* speedUp = awaitFocus("button");
    ASSERT_NE(speedUp, nullptr) << whereItStands();
    advance(2s);

    const ModelPopMenu* ring = city().getPopMenu();
    ASSERT_NE(ring, nullptr);
    const CMainUI* main = CMainUI::_getDialog();
    ASSERT_NE(main, nullptr);
    const engine::Rect sight = main->getUncoveredArea();
    const engine::Rect cells = ring->getCellsBox();
    EXPECT_TRUE(standsInside(cells, sight))
        << "the ring " << describe(cells) << " leaves the city's sight " << describe(sight);
    EXPECT_FALSE(cells.intersects(main->getBoostButtonBox())) << "the ring lies under the city boosts' button";
    EXPECT_TRUE(mask()->getFocusRect().contains(middleOf(*speedUp))) << "the hole left the speed-up";
    shot("tutorial-5-speed-up-ring");
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialRingOnScreens, testing::ValuesIn(kScreens), ScreenShape::nameOf);

} // namespace
