#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "map/model/MapBaseModel.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"
#include "net/messages/MailInfo.h"

#include <chrono>
#include <string>
#include <utility>

namespace {

using namespace std::chrono_literals;

/// The world map on a tablet's screen, shorter than the phone's that its controls are written for.
struct MapOnATablet : OnTheWorldMap {
    MapOnATablet() : OnTheWorldMap(Graphics::OnlyForShots, {768, 1024}) {}

    /// The main screen's and the map's controls that stand beside the monster search, where they are shown.
    static void expectApart(const engine::Rect& box, std::initializer_list<const char*> names, const char* what)
    {
        for (const char* name : names) {
            const engine::Node* control = findControl(name);
            if (control && control->isVisibleInTree()) {
                EXPECT_TRUE(standApart(box, onScreen(*control)))
                    << what << " meets " << name << ": " << box.minX() << "," << box.minY() << " " << box.maxX() << ","
                    << box.maxY() << " and " << onScreen(*control).minX() << "," << onScreen(*control).minY() << " "
                    << onScreen(*control).maxX() << "," << onScreen(*control).maxY();
            }
        }
    }
};

} // namespace

// The monster search stands clear of the side buttons, the tabs of the marches and the first row of troops out, and
// the monster that it finds is clear of it and of the way home, so that a tap on the monster reaches it.
TEST_F(MapOnATablet, TheMonsterSearchAndWhatItFindsStandClearOfTheMapsOtherControls)
{
    if (!isShown("Panel_4"))
        tap("m_pLayerFind");
    ASSERT_TRUE(isShown("Panel_4"));
    const engine::Rect search = onScreen(control<engine::Node>("Panel_4"));
    const engine::Rect screen({0, 0}, director().getWinSize());
    EXPECT_TRUE(standsInside(search, screen));
    expectApart(search,
                {"m_pPanelBg", "m_pPanelRight", "m_pPanelOffers", "m_pImageHorseIn", "m_pImageHorseTo", "m_pLayerBtnsb",
                 "m_pImageQueueIn", "m_pImageQueueTo", "m_pLayerCollect", "m_pLayerMap_One", "m_pLayerFavorites",
                 "Panel_10", "m_pImgNavigation", "m_pChat"},
                "the search");
    for (const char* name : {"m_pBtnlook_monster_1", "m_pBtnlook_monster_2", "m_pBtnClose", "m_pBtnLess",
                             "m_pTextField", "m_pBtnAdd", "m_pBtnInquire"})
        EXPECT_TRUE(standsInside(onScreen(control<engine::Node>("Panel_4/" + std::string(name))), search)) << name;
    EXPECT_TRUE(cutTexts(control<engine::Node>("Panel_4")).empty());
    // The rows of the troops that are out stand clear of it, where the first of them lay under it.
    const engine::Rect rows = CMapSwitchUI::_getDialog()->getCollectRowsBox();
    ASSERT_FALSE(rows.isEmpty()) << "the sample's troops out show their rows";
    EXPECT_TRUE(standApart(search, rows)) << "the search lies over the rows of the troops that are out";
    shot("map-monster-search-on-a-tablet");

    ASSERT_NO_FATAL_FAILURE(findTheWeakestMonster());
    settle();
    const RurerevMap::ObjInfo* monster = map().getObject(map().getFoundMonsterId());
    ASSERT_TRUE(monster && monster->model);
    const engine::Rect found = onScreen(*touchTarget(*monster->model));
    ASSERT_TRUE(isShown("m_pImgNavigation")) << "the castle is out of sight";
    expectApart(found, {"Panel_4", "m_pImgNavigation", "m_pImageHorseIn", "m_pImageHorseTo", "Panel_10"},
                "the found monster");
    shot("map-monster-found-on-a-tablet");

    tapObject(map().getFoundMonsterId());
    settle();
    ASSERT_TRUE(isOpen<MonsterAttackUI>());
    tap("m_pBtn");
    settle();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
}

// The march dispatch shows every hero at home whole in the row of his army type, and its way out on the screen.
TEST_F(MapOnATablet, TheDispatchShowsEachArmysHeroesWholeAndTheMarchOnTheScreen)
{
    dispatchOnTheWeakestMonster();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    const engine::Rect screen({0, 0}, director().getWinSize());
    int heroes = 0;
    for (int type = 1; type <= 4; ++type) {
        const auto& list = control<engine::ListView>("m_pListView_" + std::to_string(type));
        const engine::Rect row = onScreen(list);
        EXPECT_TRUE(standsInside(row, screen)) << type;
        for (int i = 0; i < list.getItemCount(); ++i) {
            const engine::Rect hero = onScreen(*list.getItem<engine::Node>(i));
            // A hero that the list scrolls to lies beside the row, never above or below it.
            EXPECT_GE(hero.minY(), row.minY() - 0.5F) << type << "/" << i;
            EXPECT_LE(hero.maxY(), row.maxY() + 0.5F) << type << "/" << i;
            ++heroes;
        }
    }
    EXPECT_GE(heroes, 2);
    for (const char* name : {"m_pButtonGo", "m_pButtonPull", "m_pCheckBoxOn", "m_pTextTime"})
        EXPECT_TRUE(standsInside(onScreen(control<engine::Node>(name)), screen)) << name;
    shot("map-dispatch-on-a-tablet");
    chooseHeroes(1);
    tap("m_pButtonGo");
    awaitReplies();
    EXPECT_FALSE(isOpen<HeroExpeditionUI>()) << "the march went out";
}

// The march panel stands higher on a tablet, clear of what the map centres; slid out there it still leaves the way
// home, the coordinates and the queue panel's tab in the open.
TEST_F(MapOnATablet, TheMarchPanelSlidOutLeavesTheWayHomeAndTheQueueTabInTheOpen)
{
    engine::Rect body;
    engine::Rect tab;
    ASSERT_NO_FATAL_FAILURE(slideTheMarchPanelOutAtTheWeakestMonster(body, tab));
    const engine::Rect middle = onScreen(*touchTarget(*map().getObject(map().getFoundMonsterId())->model));
    for (const auto& [part, box] : {std::pair{"the march list", body}, std::pair{"the march tab", tab}}) {
        expectApart(box, {"m_pImgNavigation", "Panel_10", "m_pImageQueueIn", "m_pPanelBg"}, part);
        EXPECT_FALSE(box.intersects(middle)) << part << " covers the found monster";
    }
    shot("map-march-panel-out-on-a-tablet");
}

// Slid out with a single march, the march list is as tall as that march's row: no empty strip hangs below it.
TEST_F(MapOnATablet, TheMarchListSlidOutWithOneMarchEndsBelowItsRow)
{
    // The sample player's one army out stands garrisoned in a league member's city.
    tap("m_pImageHorseIn");
    advance(1s);
    settle();
    const auto& list = control<engine::ListView>("m_pListViewMarch");
    ASSERT_EQ(list.getItemCount(), 1);
    const engine::Rect body = onScreen(control<engine::Node>("m_pLayerBtnsb"));
    ASSERT_GE(body.minX(), -0.5F) << "the march panel is not out";
    const engine::Rect row = onScreen(*list.getItem<engine::Node>(0));
    EXPECT_TRUE(standsInside(row, body)) << "the march's row leaves its list";
    EXPECT_LE(row.minY() - body.minY(), 8.5F)
        << "an empty strip of " << row.minY() - body.minY() << " points below the march";
    shot("map-march-list-one-march-on-a-tablet");
}

// A mail that comes in while the player searches for monsters is announced where it hides neither the search nor the
// map's own buttons below it, so that the search and its level stay in reach during the note's three seconds.
TEST_F(MapOnATablet, TheNewMailNoteLeavesTheMonsterSearchAndTheMapsButtonsInTheOpen)
{
    if (!isShown("Panel_4"))
        tap("m_pLayerFind");
    ASSERT_TRUE(isShown("Panel_4"));
    advance(4s);
    awaitReplies();
    ASSERT_FALSE(isShown("m_pMainLayerMail")) << "the login's own mail is still announced";
    MailInfo notice;
    notice.type = MailType::SystemNotice;
    notice.title = "Harvest festival";
    notice.content = R"({"text":"The granaries are full."})";
    notice.time = static_cast<uint64_t>(sandbox::Server::now());
    notice.senderName = "Council";
    sandbox::addMail(player(), notice);
    awaitReplies();
    ASSERT_TRUE(isShown("m_pMainLayerMail")) << "the new-mail note";
    const engine::Rect note = onScreen(control<engine::Node>("m_pMainLayerMail"));
    EXPECT_TRUE(standsInside(note, engine::Rect({0, 0}, director().getWinSize())));
    expectApart(note,
                {"Panel_4", "m_pLayerCollect", "m_pLayerMap_One", "m_pLayerFavorites", "m_pLayerFind", "m_pBtnGoHome",
                 "m_pPanelBottom", "m_pPanelBg", "m_pPanelRight"},
                "the new-mail note");
    EXPECT_TRUE(cutTexts(control<engine::Node>("m_pMainLayerMail")).empty());
    shot("map-new-mail-note-on-a-tablet");
}
