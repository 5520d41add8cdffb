/*
 * Opens the province map over the world map and checks how the holders of territories are painted,
 * how taps and the zoom switch behave, and how the story and the colour preview change the
 * picture. In the usual opening the map asks the server for the league ranks and for the list of
 * holders, and the colours, names and marks follow from the replies. A higher list version makes
 * it ask again, while a story paints its scene without asking. Helpers read the nodes kept for
 * each territory id, so they need the dialog to be open.
 */
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Provinces.h"
#include "Tests/support/game/MapJourney.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "map/province/ProvinceMap.h"
#include "map/world/RurerevMap.h"
#include "net/messages/dominion.h"
#include "net/messages/league.h"
#include "net/messages/map.h"

namespace {

using namespace std::chrono_literals;

/// The province map, opened from the world map's controls over the sandbox's kingdom.
struct Province : OnTheWorldMap {
    void openProvince()
    {
        // The first wait answers the tap's requests. The clock then runs past the opening
        // movement, and the second wait takes in whatever was asked during it.
        tap("m_pLayerMap_One");
        awaitReplies();
        advance(2s);
        awaitReplies();
        ASSERT_TRUE(isOpen<ProvinceMap>());
    }

    static ProvinceMap& province() { return *ProvinceMap::_getDialog(); }
    static const ProvinceMap::DominionNodeInfo& nodes(int id) { return province().getDominionNodes().at(id); }
    static std::string nameOf(int id) { return textOf(nodes(id).name); }
    // The territory's name alone, without the holder's short name in brackets, so a test can put
    // the expected prefix before it.
    static std::string plainName(int id)
    {
        return TextConfigManager::singleton()->getText(CDominionConfig::singleton()->getConfig(id)->TID).AsStdString();
    }
    static engine::Color colorRow(int id) { return LeagueConfigManager::singleton()->getDominonColor(id)->code; }
    // Marks are children of the territory's effect node, found by tag, so a removed mark is simply
    // a null child.
    static bool marked(int id, int effectTag) { return nodes(id).effect->getChildByTag(effectTag) != nullptr; }
};

} // namespace

TEST(ProvinceRules, AFireBurnsForHalfAnHourFromItsStart)
{
    // Half an hour is 1,800 seconds and its end is excluded: a fire that began 1,799 seconds ago
    // still burns, one of 1,800 no longer does. A start one second ahead of the clock does not
    // burn yet.
    constexpr uint32_t now = 100'000;
    const struct {
        int32_t fireTime;
        bool burns;
    } cases[] = {{0, false}, {now - 1799, true}, {now - 1800, false}, {now, true}, {now + 1, false}};
    for (const auto& [fireTime, burns] : cases)
        EXPECT_EQ(isDominionBurning(fireTime, now), burns) << fireTime;
}

TEST_F(Province, OpensFromTheControlsAndTintsTheHeldTerritories)
{
    openProvince();
    EXPECT_EQ(server.count<CMSG_LEAGUE_RANK_REQUEST>(), 1U);
    EXPECT_EQ(server.count<CMSG_QUERY_ALL_DOMINION_OCCUPY>(), 1U);
    EXPECT_TRUE(province().isReady());
    // One icon for each configured territory, held or not.
    EXPECT_EQ(province().getIconLayer()->getChildrenCount(),
              static_cast<int>(CDominionConfig::singleton()->getAll().size()));
    EXPECT_GT(province().getLineNode()->getChildrenCount(), 0);

    // The own league's colour, drawn above the others.
    EXPECT_TRUE(nodes(1).area->isVisible());
    EXPECT_EQ(nodes(1).area->getColor(), colorRow(5));
    EXPECT_EQ(nodes(1).area->getLocalZOrder(), ProvinceMap::kOwnAreaOrder);
    EXPECT_EQ(nameOf(1), "(EMB)" + plainName(1));
    EXPECT_TRUE(isShown("m_pLayerBtnColor"));
    // Another league with a colour, burning since ten minutes.
    EXPECT_EQ(nodes(3).area->getColor(), colorRow(1));
    EXPECT_EQ(nodes(3).area->getLocalZOrder(), ProvinceMap::kOtherAreaOrder);
    EXPECT_TRUE(marked(3, ProvinceMap::kMarkTag));
    // A force of the computer, fighting, in its own colour and name.
    EXPECT_EQ(nodes(5).area->getColor(), CDominionNpcConfig::singleton()->getinfo(1)->ForceColor);
    EXPECT_TRUE(marked(5, ProvinceMap::kMarkTag));
    // The computer's short name is a text key that must be looked up, unlike a league's, which is
    // shown as it came.
    EXPECT_EQ(nameOf(5), "(" + text(CDominionNpcConfig::singleton()->getinfo(1)->LeagueShortName) + ")" + plainName(5));
    // A league without a colour takes the other colour; nobody's territory stays bare.
    EXPECT_EQ(nodes(6).area->getColor(), CClientGlobalConfig::singleton()->ProvinceMap.otherclr);
    EXPECT_FALSE(nodes(2).area->isVisible());
    EXPECT_FALSE(nodes(4).area->isVisible());
    EXPECT_EQ(nameOf(2), plainName(2));
    shot("province-map");

    // A new list version asks again, the same one does not.
    const uint32_t version = province().getOccupyVersion();
    sandbox::setDominionHolder(server, {2, 0, 1, 7'002, "STC", 2});
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_QUERY_ALL_DOMINION_OCCUPY>(), 2U);
    EXPECT_EQ(province().getOccupyVersion(), version + 1);
    EXPECT_TRUE(nodes(2).area->isVisible());
    EXPECT_TRUE(marked(2, ProvinceMap::kMarkTag));
    CMSG_SYNC_DOMINION_OCCUPY_VERSION same;
    // The number the map already has, so the count of requests must stay at 2.
    same.version = version + 1;
    push(same);
    EXPECT_EQ(server.count<CMSG_QUERY_ALL_DOMINION_OCCUPY>(), 2U);

    // A second opening replaces the icons rather than adding to them.
    ProvinceMap::showUI(true);
    awaitReplies();
    advance(2s);
    EXPECT_EQ(province().getIconLayer()->getChildrenCount(),
              static_cast<int>(CDominionConfig::singleton()->getAll().size()));
}

TEST_F(Province, ATapFliesTheWorldMapThereAndCloses)
{
    openProvince();
    const DominionInfo& dominion = *CDominionConfig::singleton()->getConfig(6);
    // Icons carry their territory's id as tag, which is how the test finds the one to tap.
    engine::Node* const icon = province().getIconLayer()->getChildByTag(6);
    ASSERT_TRUE(icon);
    tap(icon->findDescendant("m_pBtnDominionIcon"));
    // Checked at two moments: after 1 second the map is still zooming and open, after 2 more it
    // has closed.
    advance(1s);
    EXPECT_TRUE(isOpen<ProvinceMap>()) << "it zooms away first";
    advance(2s);
    awaitReplies();
    EXPECT_FALSE(isOpen<ProvinceMap>());
    EXPECT_LT(map().getCenterPos().distance({static_cast<float>(dominion.x), static_cast<float>(dominion.y)}), 1.5f);

    // A tap on the bare picture goes to the tile under the finger.
    openProvince();
    const engine::Vec2 finger{600, 300};
    // Worked out before the tap, because the tap sets off the zoom and the closing, after which
    // the area can no longer be asked.
    const engine::Vec2 point = province().getArea()->convertToNodeSpace(finger);
    const engine::Size area = province().getArea()->getContentSize();
    tapAt(finger);
    advance(3s);
    awaitReplies();
    EXPECT_FALSE(isOpen<ProvinceMap>());
    // The share of the picture becomes the same share of the map: a point at a quarter of the
    // area's width means a quarter of the map's width.
    const engine::Vec2 expected{point.x / area.width * map().getMapWidth(),
                                point.y / area.height * map().getMapHeight()};
    EXPECT_LT(map().getCenterPos().distance(expected), 1.5f);
}

TEST_F(Province, TheZoomSwitchFadesTheNamesAndADragSnapsTheZoomBack)
{
    openProvince();
    engine::ScrollView& view = *province().getScrollView();
    tap("m_pLayerBtn_1");
    EXPECT_TRUE(province().isBusy());
    // Kept to show that the next tap on the picture moves nothing.
    const engine::Vec2 centre = map().getCenterPos();
    tapAt({600, 300});
    // Also made while the switch is busy. The overview's button is shown afterwards, so this
    // second tap did not turn the switch back.
    tap("m_pLayerBtn_1");
    advance(0.6s);
    EXPECT_EQ(map().getCenterPos(), centre) << "a tap on the picture while the switch runs is ignored";
    EXPECT_TRUE(isOpen<ProvinceMap>());
    EXPECT_FALSE(province().isBusy());
    EXPECT_TRUE(isShown("m_pLayerBtn_2"));
    EXPECT_FALSE(nodes(1).name->isVisible());
    shot("province-map-overview");
    const float overview = view.getZoomScale();
    const float smallScale = CClientGlobalConfig::singleton()->ProvinceMap.smallscale;
    // The snap only acts on a zoom below the bound, so with a larger overview the drag below would
    // prove nothing.
    ASSERT_LT(overview, smallScale) << "the sample's overview lies below the snap bound";

    drag({300, 700}, {360, 760});
    advance(1.5s);
    // Dragging raises the zoom from the overview's value to exactly the bound once the movement
    // has run out.
    EXPECT_FLOAT_EQ(view.getZoomScale(), smallScale);

    tap("m_pLayerBtn_2");
    advance(0.6s);
    EXPECT_TRUE(isShown("m_pLayerBtn_1"));
    EXPECT_TRUE(nodes(1).name->isVisible());
    // The names must be back at full opacity and not only visible, since the switch fades them.
    EXPECT_EQ(nodes(1).name->getOpacity(), 255);
}

TEST_F(Province, TheStoryPaintsItsScenesOnTheBarePicture)
{
    // The story's show strips the map, paints its scene and centres the territory.
    ProvinceMap::showUI(true, {.storyFlag = 0, .story = ProvinceMap::Story{.scale = 1.2f, .scene = 1, .dominion = 6}});
    advance(1s);
    ASSERT_TRUE(isOpen<ProvinceMap>());
    EXPECT_FLOAT_EQ(province().getScrollView()->getZoomScale(), 1.2f);
    EXPECT_FALSE(province().isReady());
    EXPECT_FALSE(isShown("m_pLayerBtn_1")) << "the map's own controls are hidden";
    EXPECT_EQ(server.count<CMSG_QUERY_ALL_DOMINION_OCCUPY>(), 0U) << "a story asks for nothing";
    engine::ScrollView& view = *province().getScrollView();
    const engine::Node& six = *province().getIconLayer()->getChildByTag(6);
    // Both points are compared in world space. The icon's anchor point is used, as that is the
    // point which is placed on the territory.
    const engine::Vec2 middle = view.convertToWorldSpace({view.getViewSize().width / 2, view.getViewSize().height / 2});
    EXPECT_LT(six.convertToWorldSpace(six.getAnchorPointInPoints()).distance(middle), 2.0F)
        << "the territory in the middle of the view";

    EXPECT_TRUE(nodes(6).area->isVisible());
    EXPECT_EQ(nodes(6).area->getColor(), engine::Color(0x8d, 0x5b, 0xc4));
    EXPECT_TRUE(marked(4, ProvinceMap::kMarkTag));
    EXPECT_TRUE(marked(1, ProvinceMap::kMarkTag));
    EXPECT_EQ(nameOf(4), "(IRN)" + plainName(4));
    // A duration of 0 shows the names at once, with no fade to wait for before the picture is
    // taken.
    province().setNameVisible(true, 0);
    shot("province-map-story");

    // Painting a second scene over the first must also undo what the first one set and the second
    // does not.
    province().initDominionInfo(2);
    EXPECT_FALSE(nodes(4).area->isVisible()) << "no colour hides the area";
    EXPECT_EQ(nameOf(4), "(IRN)" + plainName(4)) << "and keeps the name";
    EXPECT_FALSE(marked(1, ProvinceMap::kMarkTag)) << "a colour without marks removes them";
    province().initDominionInfo(99);
    // This is not the first scene's colour, so the second scene had repainted the territory and
    // the unknown one left that in place.
    EXPECT_EQ(nodes(6).area->getColor(), engine::Color(0x3f, 0x7f, 0xd1)) << "an unknown scene changes nothing";

    province().setNameVisible(false, 0.5f);
    advance(1s);
    // Fading out leaves the node visible with opacity 0, so here only the opacity tells whether a
    // name can be seen.
    EXPECT_TRUE(nodes(1).name->isVisible());
    EXPECT_EQ(nodes(1).name->getOpacity(), 0);
    province().setNameVisible(true, 0);
    EXPECT_EQ(nodes(1).name->getOpacity(), 255);

    engine::Widget* handed = nullptr;
    // The part before the slash picks the kind of node and the digits after it the territory, so
    // "6xyz" means 6. The callback has run by the time the call returns, as the next check relies
    // on it.
    EXPECT_TRUE(province().getWidgetAsync("area/6xyz", [&](engine::Widget* widget) { handed = widget; }));
    EXPECT_EQ(handed, nodes(6).area);
    EXPECT_FALSE(province().getWidgetAsync("name/none", [](engine::Widget*) {})) << "no digits ask for territory 0";
    EXPECT_TRUE(province().getWidgetAsync("resicon/1", [&](engine::Widget* widget) { handed = widget; }));
    EXPECT_EQ(handed, nodes(1).resIcon);
}

TEST_F(Province, APreviewPaintsTheOwnLeagueInTheChosenColour)
{
    ProvinceMap::showUI(true, {.storyFlag = 0, .previewColor = 2});
    awaitReplies();
    advance(2s);
    EXPECT_EQ(server.count<CMSG_LEAGUE_RANK_REQUEST>(), 1U);
    // The player's own territory takes row 2 in place of the league's real colour, while the ranks
    // are still asked for.
    EXPECT_EQ(nodes(sandbox::kSampleDominionId).area->getColor(), colorRow(2));
    EXPECT_TRUE(isShown("m_pLayerBack2"));
    EXPECT_EQ(textOf("m_pTextName"), text("domain_color_settings_preview_title"));
    EXPECT_FALSE(nodes(2).area->isVisible());
    shot("province-map-preview");
}

// Nobody's territory stays bare, also in a preview for a player without a league, whose league id 0 the preview
// colour is kept under; its marks and name are still drawn from the record.
TEST_F(Province, AnUnheldTerritoryIsNeverTintedEvenWithoutALeague)
{
    // Without a league the player's league id is 0, the same as that of a territory nobody holds,
    // so the two could be taken for each other.
    LeagueDataManager::singleton()->clear();
    ProvinceMap::showUI(true, {.storyFlag = 0});
    advance(1s);
    province().initForPreviewColor(2);
    awaitReplies();
    CMSG_SYNC_ALL_DOMINION_OCCUPY holders;
    holders.version = 9;
    // Territory 2 has league id 0 but a set mark, and must show the mark without a tint. Territory
    // 4 belongs to league 7,002 and is there to show that tinting still works.
    holders.infos = {{2, 0, 1, 0, "", 0}, {4, 0, 0, 7'002, "STC", 2}};
    push(holders);
    EXPECT_FALSE(nodes(2).area->isVisible());
    EXPECT_TRUE(marked(2, ProvinceMap::kMarkTag));
    EXPECT_TRUE(nodes(4).area->isVisible());
    // Another league keeps its own colour, row 1, and does not take the previewed row 2.
    EXPECT_EQ(nodes(4).area->getColor(), colorRow(1));
}

// The player's castle is marked where it stands, away from every territory, while the icons are on; they go together.
TEST_F(Province, TheCastlesMarkStandsWhereTheCastleIsWhileTheIconsAreOn)
{
    CMSG_NOTIFY_OWNER_CASTLE moved;
    moved.x = 300;
    moved.y = 800;
    // Sent before the map opens, so that the mark and the opening view both start from the new
    // place.
    push(moved);
    openProvince();
    const engine::Node& mark = control("m_pSelfCursor");
    ASSERT_TRUE(mark.isVisibleInTree());
    const engine::Vec2 at = mark.convertToWorldSpace(mark.getAnchorPointInPoints());
    // The tile is turned into a point on the picture and then into world space, where it can be
    // compared with the mark at any zoom.
    const engine::Vec2 castle = province().getArea()->convertToWorldSpace(province().areaPointOfTile({300, 800}));
    EXPECT_LT(at.distance(castle), 2.0F);
    EXPECT_TRUE(engine::Rect({0, 0}, kPhoneScreen).contains(at)) << "the view opens on it";
    shot("province-map-castle-alone");

    tap("m_pBtnShowDominion");
    // Asks for visibility through the parents as well, so it also holds when the mark goes because
    // a node above it is hidden.
    EXPECT_FALSE(mark.isVisibleInTree());
    tap("m_pBtnShowDominion");
    EXPECT_TRUE(mark.isVisibleInTree());
}
