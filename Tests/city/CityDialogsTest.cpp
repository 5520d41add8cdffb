/*
 * Checks the dialogs that belong to the city: the tip on a locked slot, the purchase of new land,
 * a townsperson's offer of help and the army overview. A dialog test sets the player's stores
 * where a price matters, opens the dialog with showUI, lets frames run, and then taps controls or
 * reads them by name. Expected texts are looked up in the text table by their keys, so a change of
 * wording in the table does not break the tests.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/city/area/COpenAreaUI.h"
#include "UI/city/army/MainCityFlagUI.h"
#include "UI/city/building/BuildingCellWiget.h"
#include "UI/city/npc/CNpcHelpUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"

namespace {

std::string tableText(const char* id)
{
    return TextConfigManager::singleton()->getText(id).AsStdString();
}

class CityDialogs : public UiTest {
public:
    static void own(AttributeNumber resource, int64_t amount) { GetMainPlayer()->setValue(resource, amount); }
    // The number has to be one that the area table holds, since the row is dereferenced at once.
    static const openArea& area(int number) { return *CBuildingAreaConfig::singleton()->getOpenArea(number); }
};

// A slot that takes several kinds of building has no one name to put in the tip, and the tip must still read well.
TEST_F(CityDialogs, ALockedSlotNamesItsBuildingAndAlwaysTheTownHallLevel)
{
    const LockedSlotTip single = lockedSlotTip(13);
    EXPECT_NE(single.firstLine.AsStdString().find(tableText("building_name_13")), std::string::npos);
    EXPECT_FALSE(single.image.empty());
    // The 4 is the town hall level that this slot asks for.
    EXPECT_NE(single.secondLine.AsStdString().find('4'), std::string::npos);

    const LockedSlotTip several = lockedSlotTip(51);
    // A "{1}" still in a line would be a gap that no text was put into.
    for (const SSString& line : {several.firstLine, several.secondLine})
        EXPECT_EQ(line.AsStdString().find("{1}"), std::string::npos) << line.AsStdString();
    EXPECT_NE(several.firstLine.AsStdString().find(tableText("build_openlv_any")), std::string::npos);
    EXPECT_TRUE(several.image.empty());
}

TEST_F(CityDialogs, NewLandListsItsPriceAgainstTheStoresAndOpensOnceAllIsThere)
{
    own(AttributeNumber::Wood, 1'000);
    own(AttributeNumber::Food, 100);
    own(AttributeNumber::Gold, 0);
    COpenAreaUI::showUI(false, {.area = 1, .row = &area(1)});
    step();
    settle();
    shot("open-area");
    const auto& rows = control<engine::ListView>("m_pLayerArea");
    ASSERT_EQ(rows.getItemCount(), 2);
    // Food is short and wood is not, so just one of the two rows has a buy button.
    EXPECT_EQ(findAll("m_pBtnBuildlist").size(), 1U);
    EXPECT_FALSE(control<engine::Button>("m_pBtnUnlock").isEnabled());

    tap("m_pBtnUnlock_Gold");
    EXPECT_TRUE(isOpen<COpenAreaUI>()) << "too little gold keeps it open";
    tap("m_pBtnBuildlist");
    // The land costs 500 food and 100 are in store, which leaves 400 to buy.
    EXPECT_EQ(recordedResourceNeed(AttributeNumber::Food), 400) << "the shop is told what the land needs";
    CBuyResourceUI::closeUI();
    step(2);

    own(AttributeNumber::Food, 500);
    // The test tells the open dialog of the new amount itself; on this call the dialog compares
    // its rows with the stores again.
    COpenAreaUI::_getDialog()->onMainPlayerAttrChange(AttributeNumber::Food);
    step();
    EXPECT_TRUE(findAll("m_pBtnBuildlist").empty());
    EXPECT_TRUE(control<engine::Button>("m_pBtnUnlock").isEnabled());
    tap("m_pBtnUnlock");
    step(2);
    EXPECT_FALSE(isOpen<COpenAreaUI>());
}

TEST_F(CityDialogs, LandWithoutAPriceIsFree)
{
    const std::vector<buildingCellData> rows = areaCostRows(area(0), *GetMainPlayer());
    EXPECT_TRUE(rows.empty());
    COpenAreaUI::showUI(false, {.area = 0, .row = &area(0)});
    step();
    // Without a price the gold field shows the text for free, and the plain unlock button works
    // whatever the stores hold.
    EXPECT_EQ(textOf("m_pTextGold_num"), tableText("ui_gold_free"));
    EXPECT_TRUE(control<engine::Button>("m_pBtnUnlock").isEnabled());
}

TEST_F(CityDialogs, ATownspersonOffersHelpAndThenSaysEachLineInTurn)
{
    own(AttributeNumber::Gold, 0);
    CNpcHelpUI::showUI(false, {.npcKind = CNpcHelpUI::kMage, .step = 1});
    step();
    settle();
    shot("npc-help-offer");
    EXPECT_TRUE(shows(tableText("build_help_text4")));
    EXPECT_FALSE(isShown("m_Btntalk_3"));

    // Without gold the first button brings up a message box instead of the help. Going back closes
    // that box alone, and the offer stays open beneath it.
    tap("m_Btntalk_1");
    EXPECT_TRUE(shows(tableText("mesbox_buy_resource"))) << "too little gold";
    pressBack();
    step(2);
    ASSERT_FALSE(shows(tableText("mesbox_buy_resource")));
    ASSERT_TRUE(isOpen<CNpcHelpUI>());

    // updateNext is called directly, so the lines can be walked through although the player cannot
    // pay.
    for (const char* line : {"build_helpfs_msg1", "build_helpfs_msg2", "build_helpfs_msg3"}) {
        CNpcHelpUI::_getDialog()->updateNext();
        step();
        EXPECT_TRUE(shows(tableText(line))) << line;
        EXPECT_TRUE(isShown("m_Btntalk_3"));
    }
    shot("npc-help-line");
    CNpcHelpUI::_getDialog()->updateNext();
    step(2);
    EXPECT_FALSE(isOpen<CNpcHelpUI>()) << "there is no fourth line";
}

TEST_F(CityDialogs, TheArmyOverviewSaysSoWhenTheCityHasNoTraps)
{
    MainCityFlagUI::showUI(false);
    step();
    settle();
    shot("army-overview");
    // The note goes with the empty trap tab: it is hidden on opening, appears with that tab and
    // leaves again on the switch to the heroes.
    EXPECT_FALSE(isShown("m_pTextNote"));
    tap("m_pButtonTrap");
    EXPECT_EQ(MainCityFlagUI::_getDialog()->getTab(), MainCityFlagUI::kTraps);
    EXPECT_TRUE(isShown("m_pTextNote"));
    tap("m_pButtonHero");
    EXPECT_FALSE(isShown("m_pTextNote"));
}

} // namespace
