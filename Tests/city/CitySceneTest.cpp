#include "Tests/support/game/UiTest.h"
#include "UI/city/scene/CMainCityUI.h"

namespace {

using CityScene = UiTest;

TEST_F(CityScene, Opens)
{
    CMainCityUI::showUI(true);
    step(5);
    shot("city-empty");
    ASSERT_TRUE(isOpen<CMainCityUI>());
}

} // namespace
