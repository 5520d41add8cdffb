#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CMainCityUI.h"

namespace {

struct CityScreen : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        advance(3s);
    }
};

TEST_F(CityScreen, TheWorldButtonKeepsItsNameUntilTheMapHasOpened)
{
    ASSERT_EQ(textOf("m_pTextMap"), text("main_btn_world"));
    tap("m_pLayerMap");
    advance(3s);
    ASSERT_TRUE(isOpen<CMainCityUI>()) << "the map has not opened";
    EXPECT_EQ(textOf("m_pTextMap"), text("main_btn_world"));
}

} // namespace
