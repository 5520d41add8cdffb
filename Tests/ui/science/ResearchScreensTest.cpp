/*
 * Drives the research tree and the dialog for learning one research by taps on named controls, and
 * reads the outcome back from texts, visibility and the manager. The first case walks from the
 * tree through a node to the dialog, while the other two open the dialog directly on research 101.
 * With the academy at level 0, prices can be checked although a study cannot start.
 */
#include "Engine/widgets/ListView.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/city/science/ScienceTreeSkill_First.h"
#include "UI/city/science/ScienceTreeSkill_Second.h"
#include "UI/city/science/ScienceTreeUI.h"
#include "data/science/CScienceManager.h"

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

    // A change of category also swaps the visible list, so the first category's list is checked to
    // be hidden. The walk then goes back, because the node tapped below belongs to the first
    // category.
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

namespace {

/// One research whose first level has no bonus in the buff table, needs no academy and costs food.
constexpr char kBonuslessResearch[] = R"(<Science><ScienceType Type="1" Return="50">
  <ScienceID ID="101" Tid="science_name_101" Info="science_info_101" icon="icon/science/101.png">
    <List Lv="1" BuildingLv="0" EffectID="999999" Resource="3,3000" Time="3600" Position="2,1" Power="15"/>
  </ScienceID></ScienceType></Science>)";

} // namespace

TEST_F(ResearchScreens, AGoldStudyIsPricedAndConfirmedEvenWithoutABonusRow)
{
    // The table is replaced before the dialog opens, because the dialog has to find this row for
    // research 101.
    TestFiles::putAsset("resource/xml/science.xml", kBonuslessResearch);
    ScienceTreeSkill_Second::showUI(false, {ScienceType::Resources, 101, "ui/science_check2.csb", 0, {}});
    ASSERT_TRUE(isOpen<ScienceTreeSkill_Second>());
    settle();
    EXPECT_TRUE(isShown("m_pTextGold_num"));
    // 3000 food and 3600 seconds have to be paid for, so the missing bonus row must not turn the
    // price into the free label.
    EXPECT_NE(textOf("m_pTextGold_num"), text("ui_gold_free"));
    tap("m_pBtnScience_now");
    EXPECT_TRUE(isShown("messagebox_ok")) << "a price above 0 is confirmed first";
}

TEST_F(ResearchScreens, StudyAndSpeedUpAsksForTheSpeedUpOnlyWhenAStudyWentOut)
{
    ScienceTreeSkill_Second::showUI(false, {ScienceType::Resources, 101, "ui/science_check2.csb", 0, {}});
    settle();
    // Without an academy the study cannot start; a greyed button still takes the tap.
    tap("m_pBtnScience_check");
    // The flag announces a speed-up after a study that was sent. This tap sends none, so the flag
    // stays unset and the dialog stays open.
    EXPECT_FALSE(CScienceManager::singleton()->getReseachBeSpeed());
    EXPECT_TRUE(isOpen<ScienceTreeSkill_Second>());
}
