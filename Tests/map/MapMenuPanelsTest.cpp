/*
 * Builds single menu panels in the test scene, feeds them through their setters and checks the
 * words, visibility and share strings that come out. A test usually creates a panel and hands it
 * to place(), which centres it on a coloured ground, then looks up its inner nodes by name with
 * part(). Panels that count down are moved on with step() and advance() between two readings. The
 * ground is the state the fixture keeps, and TearDown takes it out of the scene again.
 */
#include "Engine/scene/Director.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "config/dominion/CDominionConfig.h"
#include "config/map/CResourceConfig.h"
#include "data/chat/ChatShareWriter.h"
#include "map/menu/CMapTimeProgressInfo.h"
#include "map/menu/MenuInfo_Castle.h"
#include "map/menu/MenuInfo_Dominion.h"
#include "map/menu/MenuInfo_March.h"
#include "map/menu/MenuInfo_MarchLine.h"
#include "map/menu/MenuInfo_Resource.h"
#include "map/world/RurerevMap.h"

using namespace std::chrono_literals;

namespace {

/// The panels in the middle of the world map's ring menus, each on a ground of its own.
class MapMenuPanels : public UiTest {
protected:
    void TearDown() override
    {
        // Still null when a test ends before it placed anything.
        if (ground)
            ground->removeFromParent();
    }

    // Hands back the pointer it was given, with its concrete type, so that creating and placing
    // fit in one expression. Call it once per test: ground remembers only the latest panel's
    // ground, and TearDown removes no other.
    template <class Panel>
    Panel* place(Panel* panel)
    {
        ground = scene()->add<engine::Panel>(engine::winSize());
        ground->setBackgroundColor(engine::Color::fromRgb(0x5d8a3c));
        panel->setPosition(engine::winSize().center());
        ground->addChild(panel);
        advance(0.1s);
        return panel;
    }

    /// Hidden ones too.
    static engine::Node* part(engine::Node* node, const char* name)
    {
        // Depth first, a node before its children: where a name occurs twice, the first in that
        // order wins. Null when nothing matches, and callers here use the result unchecked, so a
        // name must match the layout exactly.
        if (node->getName() == name)
            return node;
        for (const engine::Ref<engine::Node>& child : node->getChildren()) {
            if (engine::Node* found = part(child.get(), name))
                return found;
        }
        return nullptr;
    }

    engine::Ref<engine::Panel> ground;
};

} // namespace

TEST_F(MapMenuPanels, ATilesPanelShowsItsCoordinatesAndLetsItsBookmarkBeTapped)
{
    MenuInfo_CoordOnly* panel = place(MenuInfo_CoordOnly::create());
    panel->setCoord(12, 7);
    EXPECT_EQ(textOf(part(panel, "m_pTextCoordinate")), "X: 12, Y: 7");
    EXPECT_EQ(panel->getTileX(), 12);
    EXPECT_EQ(panel->getTileY(), 7);
    // The share button, then the bookmark button that the tile gave it.
    ASSERT_EQ(panel->getAllWidgetHasFunction().size(), 2U);
    // Index 1 is read only after the size has been asserted, since a shorter list would be read
    // past its end.
    EXPECT_EQ(panel->getAllWidgetHasFunction()[1]->getName(), "m_pLayerBtn");
    EXPECT_EQ(panel->shareText(), createFavoriteShare(12, 7, RurerevMap::getInstance()->getCurrentServer()));
}

TEST_F(MapMenuPanels, AMarchsPanelShowsTheTargetAndKeepsNoTileToBookmark)
{
    MenuInfo_March* panel = place(MenuInfo_March::create());
    panel->setCoord(12, 7);
    panel->setName("(EMB)Brenna");
    panel->setExpedition("map_march_purpose_1", 125);
    step();
    EXPECT_EQ(textOf(part(panel, "m_pTextCoordinate")), "To X: 12, Y: 7");
    // The coordinates reach the text only: the panel shows 12, 7 but reports tile 0, 0.
    EXPECT_EQ(panel->getTileX(), 0);
    EXPECT_EQ(panel->getTileY(), 0);
    EXPECT_TRUE(panel->getAllWidgetHasFunction().size() <= 1U) << "no bookmark is bound";
    EXPECT_FALSE(part(panel, "m_pPanelShare")->isVisible());
    EXPECT_EQ(textOf(panel->getNameText()), "(EMB)Brenna");
    // 125 seconds are 2 minutes and 5 seconds; after the 5 seconds below, 00:02:00 is left.
    EXPECT_EQ(textOf(panel->getStatusText()), text("map_march_purpose_1") + " 00:02:05");
    advance(5s);
    EXPECT_EQ(textOf(panel->getStatusText()), text("map_march_purpose_1") + " 00:02:00");
    // Taken through the node: the panel shows a name rather than naming itself.
    static_cast<engine::Node*>(panel)->setName("Osric");
    // Code that holds the panel as a plain node therefore changes the shown name too.
    EXPECT_EQ(textOf(panel->getNameText()), "Osric");
}

TEST_F(MapMenuPanels, AFieldsPanelNamesItsGathererWithTheLeagueOrTheFieldWithItsLevel)
{
    // Whichever row comes first will do, as the expected name and level are read from it. The
    // table must not be empty, because begin() is dereferenced.
    const auto& [fieldId, row] = *CResourceConfig::singleton()->getAll().begin();
    MenuInfo_Resource* panel = place(MenuInfo_Resource::create());
    MapResourceModel::ResourceSyncInfo record;
    record.typeId = fieldId;
    panel->initInfo(record, &row);
    EXPECT_EQ(textOf(panel->getNameText()), text(row.name) + " Lv." + std::to_string(row.lv));

    // The same record is filled further at each step: with no occupant the field is named, with
    // one the occupant replaces it, and a league's short name then goes in front in brackets.
    record.occupantId = 9;
    record.occupantName = "Osric";
    panel->initInfo(record, &row);
    EXPECT_EQ(textOf(panel->getNameText()), "Osric");
    record.occupantLeagueShortName = "RAV";
    panel->initInfo(record, &row);
    EXPECT_EQ(textOf(panel->getNameText()), "(RAV)Osric");

    // The amount is written out in full, with no separator or shortening.
    panel->setResource("icon/resource/food.png", 10'000);
    EXPECT_EQ(textOf(panel->getAmountText()), "10000");
}

TEST_F(MapMenuPanels, SharesOfACastleAndADominionCarryTheStoredNames)
{
    MenuInfo_Castle* castle = place(MenuInfo_Castle::create());
    castle->setCoord(570, 566);
    static_cast<engine::Node*>(castle)->setName("(EMB)Brenna");
    EXPECT_EQ(castle->getCastleName(), "(EMB)Brenna");
    EXPECT_EQ(textOf(part(castle, "m_pTextCoordinate")), "X: 570, Y: 566") << "the name is not shown";
    EXPECT_EQ(castle->shareText(),
              createFavoriteShareCastle(570, 566, RurerevMap::getInstance()->getCurrentServer(), "(EMB)Brenna"));

    // Never placed on a ground, as only its share string is read; the castle keeps the fixture's
    // one.
    MenuInfo_Dominion* dominion = MenuInfo_Dominion::create();
    dominion->setCoord(560, 560);
    // Row 1 must exist in the dominion table, since its TID is part of the expected share.
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(1);
    ASSERT_TRUE(row);
    dominion->setDominion("Oakford", 1);
    EXPECT_EQ(dominion->shareText(), createFavoriteShareDominion(
                                         560, 560, RurerevMap::getInstance()->getCurrentServer(), "Oakford", row->TID));
    // Relies on the table having no row 999; the name alone is not enough for a share.
    dominion->setDominion("Nowhere", 999);
    EXPECT_EQ(dominion->shareText(), "") << "a dominion without a row shares nothing";
}

TEST_F(MapMenuPanels, AQueueRowWithoutTimeOrButtonImageHidesThem)
{
    // Counts the row's tap and its button's tap together, so a tap that set off both actions would
    // show as 2.
    int taps = 0;
    // Zero seconds hides both the time and the bar, and the empty image hides the button; the name
    // stays.
    CMapTimeProgressInfo* row = place(CMapTimeProgressInfo::create({.colour = engine::Color::fromRgb(0x9be06a),
                                                                    .name = "Farmland",
                                                                    .seconds = 0,
                                                                    .onTap = [&](engine::Widget*) { ++taps; },
                                                                    .marchType = 1,
                                                                    .buttonImage = "",
                                                                    .onButton = [&](engine::Widget*) { ++taps; }}));
    EXPECT_FALSE(part(row, "m_pTextCollecttime")->isVisible());
    EXPECT_FALSE(part(row, "LoadingBar_1")->isVisible());
    EXPECT_FALSE(part(row, "m_pBtnCollectime")->isVisible()) << "hidden although it has an action";
    EXPECT_EQ(textOf(part(row, "m_pTextCollectname")), "Farmland");

    // Filling the same row again has to bring back what the first data hid. The row's own tap is
    // now null, which leaves the button as the one source of a count.
    row->initData({.colour = engine::Color::fromRgb(0x9be06a),
                   .name = "Farmland",
                   .fromPercent = 0,
                   .toPercent = 100,
                   .seconds = 90,
                   .onTap = nullptr,
                   .marchType = 1,
                   .buttonImage = "icon/operate/recall.png",
                   .onButton = [&](engine::Widget*) { ++taps; }});
    step();
    EXPECT_TRUE(part(row, "m_pTextCollecttime")->isVisible());
    EXPECT_EQ(textOf(part(row, "m_pTextCollecttime")), "00:01:30");
    EXPECT_TRUE(part(row, "LoadingBar_1")->isVisible());
    tap(part(row, "m_pBtnCollectime"));
    EXPECT_EQ(taps, 1);
    // The words take the place of the countdown in the same text node, at once and without a step.
    row->setBelowText("Full");
    EXPECT_EQ(textOf(part(row, "m_pTextCollecttime")), "Full");
    shot("map-queue-row");
}

TEST_F(MapMenuPanels, AMarchLinesPanelCountsDown)
{
    MenuInfo_MarchLine* panel = place(MenuInfo_MarchLine::create());
    panel->setInfo("map_march_purpose_2", 61);
    // The first reading is taken after one step, when 61 seconds read 00:01:01. Another 31 seconds
    // leave 30, which carries the count across the minute.
    step();
    EXPECT_EQ(textOf(panel->getText()), text("map_march_purpose_2") + " 00:01:01");
    advance(31s);
    EXPECT_EQ(textOf(panel->getText()), text("map_march_purpose_2") + " 00:00:30");
}
