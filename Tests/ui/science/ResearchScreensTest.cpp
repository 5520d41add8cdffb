#include "Engine/widgets/ListView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/city/science/ScienceTreeSkill_First.h"
#include "UI/city/science/ScienceTreeSkill_Second.h"
#include "UI/city/science/ScienceTreeUI.h"

namespace {

class ResearchScreens : public UiTest {};

} // namespace

TEST_F(ResearchScreens, TheTreeShowsEachCategorysNodesAndATapOpensTheLearnDialog)
{
    CScienceMainUI::showUI(false, {});
    ASSERT_TRUE(isOpen<CScienceMainUI>());
    settle();
    shot("research-tree");
    EXPECT_EQ(textOf("m_pTextInfo"), "Academy level 0");

    tap("m_pLayer_Two");
    EXPECT_EQ(CScienceMainUI::_getDialog()->getCurReserchType(), ScienceType::Defence);
    EXPECT_TRUE(isShown("ListView_4"));
    EXPECT_FALSE(isShown("ListView_1"));
    tap("m_pLayer_One");
    tap("m_pLayerOne_1");
    ASSERT_TRUE(isOpen<ScienceTreeSkill_Second>());
    settle();
    shot("research-learn");
}
