#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/city/main/CMainUI.h"
#include "app/logic/CGameLogic.h"
#include "config/campaign/CMonsterConfig.h"
#include "map/model/CMonsterModel.h"
#include "map/model/NodeTreeOrderHooker.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/NodeTreeOrderDrawer.h"
#include "map/world/RurerevMap.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"

#include <string>
#include <utility>

namespace {

using namespace std::chrono_literals;

/// The world map's controls over the sandbox's kingdom.
struct MapHud : OnTheWorldMap {
    void SetUp() override
    {
        OnTheWorldMap::SetUp();
        ASSERT_TRUE(isOpen<CMapSwitchUI>());
    }

    static CMapSwitchUI& hud() { return *CMapSwitchUI::_getDialog(); }

    /// The monster of a level nearest to the castle, which the server's search finds.
    const SMonsterSyncInfoBase* monsterOfLevel(int level)
    {
        const SMonsterSyncInfoBase* nearest = nullptr;
        float best = 0;
        for (const auto& [id, monster] : sandbox::homeRealm(server).monsters) {
            const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(monster.typeId);
            const float away = engine::Vec2(monster.x, monster.y).distance({castle().x * 1.0f, castle().y * 1.0f});
            if (row && row->lv == level && !row->isElite() && (!nearest || away < best)) {
                nearest = &monster;
                best = away;
            }
        }
        return nearest;
    }

    /// Scrolls the map so that a shown object's touch point stands just above the monster search at the bottom, where
    /// the room left for its ring is narrowest, and lets the map settle there.
    void scrollJustAboveTheSearch(uint64_t id)
    {
        const RurerevMap::ObjInfo* object = map().getObject(id);
        ASSERT_TRUE(object && object->model);
        const engine::Rect search = findControl("Panel_4")->getWorldBoundingBox();
        const engine::Node* target = touchTarget(*object->model);
        const float at = target->convertToWorldSpace(target->getAnchorPointInPoints()).y;
        engine::ScrollView* view = map().getView().scrollView();
        view->setContentOffset(view->getContentOffset() + engine::Vec2(0, search.maxY() + 40 - at));
        advance(0.5s);
        awaitReplies();
        map().processAllSyncInfo(0, true);
        settle();
    }
};

} // namespace

TEST_F(MapHud, ShowsTheCentreHidesTheMainScreenAndGoesBackWithTheCity)
{
    EXPECT_EQ(textOf("m_pTextkingdom_map"),
              "Kingdom #1  X:" + std::to_string(castle().x) + "  Y:" + std::to_string(castle().y));
    EXPECT_FALSE(isShown("m_pBtnGoHome"));
    shot("map-hud");

    tap("m_pLayerCollect");
    EXPECT_FALSE(CMainUI::_getDialog()->isNormainUIVisabal());
    EXPECT_FALSE(isShown("m_pLayerFavorites"));
    tap("m_pImageCollect_2");
    EXPECT_TRUE(CMainUI::_getDialog()->isNormainUIVisabal());
    EXPECT_TRUE(isShown("m_pLayerFavorites"));

    tap("m_pMainui");
    awaitReplies();
    advance(3s);
    EXPECT_FALSE(map().isVisible());
    EXPECT_FALSE(isOpen<CMapSwitchUI>());
}

// Another kingdom shows the cover and the way home; the way home centres the own castle again.
TEST_F(MapHud, TheWayHomeShowsAbroadAndLeadsToTheCastle)
{
    hud().switchSelfMap(false);
    EXPECT_TRUE(isShown("m_pLayerMask"));
    ASSERT_TRUE(isShown("m_pBtnGoHome"));
    map().focusPos(-1, {castle().x + 40.0f, castle().y + 40.0f});
    advance(1s);
    shot("map-hud-abroad");
    tap("m_pBtnGoHome");
    advance(1s);
    EXPECT_LT(map().getCenterPos().distance({static_cast<float>(castle().x), static_cast<float>(castle().y)}), 1.5f);
    // The server's word on the castle, heard on the own kingdom, puts the way home away again.
    CMSG_NOTIFY_OWNER_CASTLE castleNotice;
    castleNotice.x = castle().x;
    castleNotice.y = castle().y;
    castleNotice.flag = 1;
    push(castleNotice);
    EXPECT_FALSE(isShown("m_pLayerMask"));
    EXPECT_FALSE(isShown("m_pBtnGoHome"));
}

// Without the map's controls the castle's notice changes nothing of them, and they come back as they were.
TEST_F(MapHud, TheCastleNoticeWithTheControlsClosedLeavesNothingBehind)
{
    tap("m_pMainui");
    awaitReplies();
    advance(3s);
    ASSERT_FALSE(isOpen<CMapSwitchUI>());
    CMSG_NOTIFY_OWNER_CASTLE castleNotice;
    castleNotice.x = castle().x;
    castleNotice.y = castle().y;
    push(castleNotice);
    EXPECT_FALSE(isOpen<CMapSwitchUI>());
    openMap();
    ASSERT_TRUE(isOpen<CMapSwitchUI>());
    EXPECT_FALSE(isShown("m_pBtnGoHome"));
}

// The search asks the server for the nearest monster of the level shown, waits for its answer with the button
// greyed, and centres the monster; a second search within the cool-down is refused without asking.
TEST_F(MapHud, TheMonsterSearchAsksTheServerAndCentresWhatItFound)
{
    if (!isShown("Panel_4"))
        tap("m_pLayerFind");
    ASSERT_TRUE(isShown("Panel_4"));
    const int highest = CMonsterConfig::singleton()->getMaxLevel();
    ASSERT_GE(highest, 2);
    for (int i = 0; i < highest + 2; ++i)
        tap("m_pBtnAdd");
    EXPECT_EQ(textOf("m_pTextField"), std::to_string(highest)) << "+ stops at the highest level";
    for (int i = 0; i < highest + 2; ++i)
        tap("m_pBtnLess");
    EXPECT_EQ(textOf("m_pTextField"), "1") << "- stops at 1";
    // A level that the map does not show near the castle, so that the server is asked.
    int level = 1;
    while (level <= highest && monsterOfLevel(level) &&
           engine::Vec2(monsterOfLevel(level)->x, monsterOfLevel(level)->y)
                   .distance({castle().x * 1.0f, castle().y * 1.0f}) < RurerevMap::kViewRange)
        ++level;
    ASSERT_LE(level, highest);
    const SMonsterSyncInfoBase* monster = monsterOfLevel(level);
    ASSERT_TRUE(monster);
    for (int i = 1; i < level; ++i)
        tap("m_pBtnAdd");

    tap("m_pBtnlook_monster_2");
    EXPECT_TRUE(hud().isEliteSearch());
    tap("m_pBtnlook_monster_1");
    EXPECT_FALSE(hud().isEliteSearch());
    shot("map-hud-search");

    advance(10s);
    tap("m_pBtnInquire");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_REQUEST_MONSTER_POS>(), 1u);
    EXPECT_EQ(server.last<CMSG_REQUEST_MONSTER_POS>().level, level);
    EXPECT_EQ(server.last<CMSG_REQUEST_MONSTER_POS>().kind, CMSG_REQUEST_MONSTER_POS::Normal);
    advance(1s);
    EXPECT_LT(map().getCenterPos().distance({static_cast<float>(monster->x), static_cast<float>(monster->y)}), 1.5f);
    // The monster is marked once it has come into view, as one the map already showed is.
    awaitReplies();
    settle();
    EXPECT_EQ(map().getFoundMonsterId(), monster->id) << "the monster the server found is not marked";

    tap("m_pBtnInquire");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQUEST_MONSTER_POS>(), 1u);
    EXPECT_TRUE(isShown("m_pButtonConfirm")) << "the cool-down box";
    tap("m_pButtonConfirm");

    // A reply that found nothing says so.
    CMSG_RESPONSE_MONSTER_POS none;
    push(none);
    settle();
    EXPECT_TRUE(shows(text("map_ui_look_monster2")));
    shot("map-hud-search-none");
}

TEST_F(MapHud, AMonsterTheServerFindsAmongThoseShownIsMarkedAtOnce)
{
    // The map's own search looks only near the centre of its last query: a monster it shows farther off is found
    // by the server, and stands already placed.
    const CMonsterModel* shown = nullptr;
    for (const auto& [id, info] : map().getObjects())
        if (info.type == RurerevMap::kObjMonster && info.model && !shown)
            shown = dynamic_cast<const CMonsterModel*>(info.model.get());
    ASSERT_NE(shown, nullptr);
    const auto& placed = *map().getObject(shown->getObjectId());
    CMSG_RESPONSE_MONSTER_POS reply;
    reply.found = 1;
    reply.x = static_cast<uint16_t>(placed.tileX);
    reply.y = static_cast<uint16_t>(placed.tileY);
    push(reply);
    settle();
    EXPECT_EQ(map().getFoundMonsterId(), shown->getObjectId());
    EXPECT_LT(map().getCenterPos().distance({static_cast<float>(reply.x), static_cast<float>(reply.y)}), 1.5f);
    shot("map-hud-search-shown");
}

// A name plate whose words the view brings under the map's controls or the main screen's, its side buttons and the tabs
// of its sliding panels, is left out, so that its words never read through theirs, and comes back once the view moves
// it clear. One whose words only just reach under a control's side slides clear of it and reads whole.
TEST_F(MapHud, ANamePlateUnderTheControlsIsLeftOutUntilItStandsClear)
{
    const auto drawFrame = [] { scene()->visit(engine::Renderer::instance(), engine::Mat4()); };
    drawFrame();
    // A plate in view, which the last drawing placed, clear of every control: the castle's at home.
    NodeTreeOrderDrawer& drawer = *map().getOrderDrawer();
    NodeTreeOrderHooker* plate = nullptr;
    for (NodeTreeOrderHooker* hooker : drawer.getPass(0))
        if (!plate && hooker->isVisible() && !hooker->getScreenBox().isEmpty() && !drawer.isPlateCovered(*hooker))
            plate = hooker;
    ASSERT_NE(plate, nullptr);
    // Where its words stand from the place its model gives it, which a slide leaves alone.
    const engine::Node& holder = *plate->getParent();
    const engine::Vec2 wordsFromHolder = plate->getWordsBox().center() - holder.convertToWorldSpace({});
    const engine::Size words = plate->getWordsBox().size;
    engine::ScrollView* view = map().getView().scrollView();
    const auto bringWordsTo = [&](engine::Vec2 point) {
        drawFrame();
        view->stopScrolling();
        view->setContentOffset(view->getContentOffset() + point - holder.convertToWorldSpace({}) - wordsFromHolder);
        settle();
        drawFrame();
    };

    const engine::Rect world = findControl("m_pLayerMap_One")->getWorldBoundingBox();
    bringWordsTo({world.center().x, world.minY() + 12});
    EXPECT_TRUE(drawer.isPlateCovered(*plate)) << "its middle lies on the World button's caption";
    shot("map-plate-under-the-controls");
    const auto sideOf = [](const engine::Rect& box) { return box.minX() > 384 ? box.minX() : box.maxX(); };
    const auto awayFrom = [](const engine::Rect& box) { return box.minX() > 384 ? -1.F : 1.F; };
    for (const char* name : {"m_pLayerBtn_Activity", "m_pLayerworld", "m_pImageHorseIn", "m_pImageQueueIn"}) {
        const engine::Node* control = findControl(name);
        ASSERT_TRUE(control && control->isVisibleInTree()) << name;
        const engine::Rect box = control->getWorldBoundingBox();
        // Its words' end only just under the control's side, or half under it: they never read under the control,
        // as the plate slides clear or, with no room beside it, is left out.
        for (const float under : {4.F, words.width / 2}) {
            bringWordsTo({sideOf(box) + awayFrom(box) * (words.width / 2 - under), box.center().y});
            EXPECT_TRUE(drawer.isPlateCovered(*plate) || !plate->getWordsBox().intersects(box)) << name << " " << under;
        }
    }
    // Beside a side button, with room to spare: a plate whose words only just reach under it slides clear and reads;
    // one half under it is left out.
    const engine::Rect button = findControl("m_pLayerBtn_Activity")->getWorldBoundingBox();
    bringWordsTo({sideOf(button) + awayFrom(button) * (words.width / 2 - 4), button.center().y});
    EXPECT_FALSE(drawer.isPlateCovered(*plate)) << "beside the events button";
    EXPECT_FALSE(plate->getWordsBox().intersects(button)) << "its words clear of the events button";
    shot("map-plate-beside-a-side-button");
    bringWordsTo({sideOf(button), button.center().y});
    EXPECT_TRUE(drawer.isPlateCovered(*plate)) << "half under the events button";
    const engine::Rect chat = findControl("m_pChat")->getWorldBoundingBox();
    // At the right, clear of the round buttons above the chat; the chat runs across the screen, so no slide clears it.
    bringWordsTo({chat.maxX() - words.width / 2 - 60, chat.maxY() + words.height / 2 - 4});
    EXPECT_TRUE(drawer.isPlateCovered(*plate)) << "its words' foot under the chat";
    // The top bar's ground is see-through too: a plate under it would read through the lord's figures.
    const engine::Rect top = findControl("m_pPanelTop")->getWorldBoundingBox();
    bringWordsTo({top.center().x, top.minY() + 10});
    EXPECT_TRUE(drawer.isPlateCovered(*plate)) << "its head under the top bar";
    shot("map-plate-under-the-top-bar");
    const engine::Rect home = findControl("Panel_10")->getWorldBoundingBox();
    bringWordsTo({home.center().x, home.minY() - 100});
    EXPECT_FALSE(drawer.isPlateCovered(*plate)) << "below the coordinates, clear of every control";
}

TEST_F(MapHud, ATapOnTheTopBarStaysOnTheBar)
{
    const engine::Node& gold = control<engine::Node>("m_pTextGoldnum");
    tapAt(gold.convertToWorldSpace(gold.getAnchorPointInPoints()));
    settle();
    EXPECT_FALSE(menu()) << "no ring opens under the bar";
}

TEST_F(MapHud, TheBackKeyClosesAnOpenRingBeforeItAsksToLeave)
{
    const engine::Vec2 tile = freeTileNearCastle();
    lookAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    tapTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
    ASSERT_TRUE(menu());
    pressBack();
    settle();
    EXPECT_FALSE(menu());
    EXPECT_FALSE(shows(text("ui_msg_quit")));
    pressBack();
    settle();
    EXPECT_TRUE(shows(text("ui_msg_quit"))) << "with no ring open the back key asks to leave";
}

TEST_F(MapHud, TheMonsterSearchStaysAsThePlayerLeftIt)
{
    if (!isShown("Panel_4"))
        tap("m_pLayerFind");
    ASSERT_TRUE(isShown("Panel_4"));
    tap("Panel_4/m_pBtnClose");
    EXPECT_FALSE(isShown("Panel_4"));
    tap("m_pMainui");
    awaitReplies();
    advance(3s);
    ASSERT_FALSE(map().isVisible());
    openMap();
    EXPECT_FALSE(isShown("Panel_4")) << "closed, as the player left it";
    EXPECT_TRUE(isShown("m_pLayerFind"));

    CGameLogic::singleton()->reloadGame();
    enterCity();
    openMap();
    EXPECT_FALSE(isShown("Panel_4")) << "and so after a restart";
}

TEST_F(MapHud, ARingOpenedNearAnEdgeIsBroughtClearOfTheBarsAndControls)
{
    if (isShown("Panel_4"))
        tap("Panel_4/m_pBtnClose");
    // Near the top bar, the left edge with its rows and its boosts button, the right column and the controls at the
    // bottom.
    for (const engine::Vec2 point :
         {engine::Vec2(400, 1366 - 300), engine::Vec2(40, 1366 - 800), engine::Vec2(115, 1366 - 560),
          engine::Vec2(620, 1366 - 870), engine::Vec2(560, 1366 - 990)}) {
        tapAt(point);
        advance(0.3s);
        settle();
        shot("map-ring-fitted-" + std::to_string(static_cast<int>(point.y)));
        ASSERT_TRUE(menu()) << point.x << "," << point.y;
        EXPECT_TRUE(ringStandsClear()) << point.x << "," << point.y;
        map().removeMenu();
        advance(1s);
        settle();
    }

    // Away from the castle the way home shows at the top; a ring opened just under it keeps clear of it.
    lookAt(castle().x + 20, castle().y);
    ASSERT_TRUE(isShown("m_pImgNavigation"));
    const engine::Rect way = findControl("m_pImgNavigation")->getWorldBoundingBox();
    tapAt({(way.minX() + way.maxX()) / 2, way.minY() - 30});
    advance(0.3s);
    settle();
    ASSERT_TRUE(menu());
    EXPECT_TRUE(ringStandsClear());
    shot("map-ring-under-the-way-home");
}

// The map tells its controls that the view moved: they show the new centre, and the way home once the castle is
// out of the arrow's reach.
TEST_F(MapHud, TheCentreAndTheWayHomeFollowTheView)
{
    ASSERT_FALSE(isShown("m_pNavigation")) << "the view starts on the castle";
    const int x = castle().x + 40;
    const int y = castle().y + 40;
    map().focusPos(-1, {static_cast<float>(x), static_cast<float>(y)});
    advance(1s);
    EXPECT_EQ(textOf("m_pTextkingdom_map"), "Kingdom #1  X:" + std::to_string(x) + "  Y:" + std::to_string(y));
    EXPECT_TRUE(isShown("m_pNavigation"));
    EXPECT_NE(textOf("m_pTextNavigation").find("58"), std::string::npos) << textOf("m_pTextNavigation");
    shot("map-hud-way-home");

    map().focusPos(-1, {static_cast<float>(castle().x), static_cast<float>(castle().y)});
    advance(1s);
    EXPECT_FALSE(isShown("m_pNavigation"));
}

// The main screen's march panel slides out over the left of the map: a ring opened beside it, or open as it comes,
// keeps clear of its rows, where a tap on the ring's left button recalled a march.
TEST_F(MapHud, ARingKeepsClearOfTheMarchPanelSlidOutBesideIt)
{
    if (isShown("Panel_4"))
        tap("Panel_4/m_pBtnClose");
    tap("m_pImageHorseIn");
    advance(0.5s);
    const engine::Rect panel = findControl("m_pLayerBtnsb")->getWorldBoundingBox();
    ASSERT_GE(panel.minX(), -1) << "the panel is out";
    const engine::Vec2 beside(panel.maxX() + 40, panel.minY() - 40);
    tapAt(beside);
    advance(0.3s);
    settle();
    ASSERT_TRUE(menu());
    EXPECT_TRUE(ringStandsClear());
    shot("map-ring-beside-the-march-panel");
    map().removeMenu();
    advance(1s);

    tap("m_pImageHorseTo");
    advance(0.5s);
    tapAt(beside);
    advance(0.3s);
    settle();
    ASSERT_TRUE(menu());
    tap("m_pImageHorseIn");
    advance(0.5s);
    EXPECT_TRUE(ringStandsClear()) << "the ring moves out from under the panel";
}

// The world map's guide finds a monster a few tiles from the castle and slides the march panel out to show the troops:
// the panel's rows and its tab leave the way home, whose distance stands at its foot, and the coordinates in the open,
// where the tab covered the corner of the way home with its "4 tiles".
TEST_F(MapHud, TheMarchPanelSlidOutLeavesTheWayHomeInTheOpen)
{
    engine::Rect body;
    engine::Rect tab;
    ASSERT_NO_FATAL_FAILURE(slideTheMarchPanelOutAtTheWeakestMonster(body, tab));
    for (const auto& [part, box] : {std::pair{"the march list", body}, std::pair{"the march tab", tab}}) {
        for (const char* name : {"m_pImgNavigation", "m_pTextNavigation", "Panel_10"})
            EXPECT_TRUE(standApart(box, onScreen(control<engine::Node>(name)))) << part << " meets " << name;
    }
    shot("map-march-panel-out-beside-the-way-home");
}

// A new player finds the monster search open at the bottom of the map: a field tapped just above it opens its ring
// where every button and the field's panel can be tapped, clear of the search, the main screen's panels and the way
// home.
TEST_F(MapHud, ARingOpenedAboveTheMonsterSearchStandsClearOfEveryPanel)
{
    ASSERT_TRUE(isShown("Panel_4")) << "a new player meets the search open";
    const uint64_t field = freeFoodField();
    ASSERT_NE(field, 0U);
    show(field, realm().resourceFields.at(field).x, realm().resourceFields.at(field).y);
    ASSERT_NO_FATAL_FAILURE(scrollJustAboveTheSearch(field));
    shot("map-ring-above-the-search-before");
    tapObject(field);
    advance(0.3s);
    settle();
    shot("map-ring-above-the-search");
    ASSERT_TRUE(menu());
    EXPECT_TRUE(ringStandsClear());
}

// Away from the castle, with the march panel slid out and the search open, the room left for a field's ring is
// narrow on every side: the ring and its panel still stand where each can be tapped.
TEST_F(MapHud, AFieldsRingFarFromHomeWithTheMarchPanelOutStandsClearOfEveryPanel)
{
    ASSERT_TRUE(isShown("Panel_4")) << "a new player meets the search open";
    uint64_t field = 0;
    const engine::Vec2 home{static_cast<float>(castle().x), static_cast<float>(castle().y)};
    for (const auto& [id, info] : realm().resourceFields) {
        const float away = home.distance({static_cast<float>(info.x), static_cast<float>(info.y)});
        if (info.occupantId == 0 && away > 20 && away < 60 && standsAlone(id, info.x, info.y)) {
            field = id;
            break;
        }
    }
    ASSERT_NE(field, 0U);
    show(field, realm().resourceFields.at(field).x, realm().resourceFields.at(field).y);
    ASSERT_TRUE(isShown("m_pImgNavigation")) << "the way home shows away from the castle";
    tap("m_pImageHorseIn");
    advance(0.5s);
    ASSERT_GE(findControl("m_pLayerBtnsb")->getWorldBoundingBox().minX(), -1) << "the march panel is out";
    ASSERT_NO_FATAL_FAILURE(scrollJustAboveTheSearch(field));
    tapObject(field);
    advance(0.3s);
    settle();
    shot("map-ring-far-from-home-with-every-panel");
    ASSERT_TRUE(menu());
    EXPECT_TRUE(ringStandsClear());
}
