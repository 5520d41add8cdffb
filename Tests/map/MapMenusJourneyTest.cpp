/*
 * Plays the world map's ring menus against a sandbox server: taps open a ring, its titles are
 * compared with the expected operations, and a tapped entry is followed to the dialog it opens or
 * the message the server receives. A typical test picks a record from realm(), brings its object
 * into view with show or lookAt, taps it and reads titles(). What the sandbox's realm lacks is
 * pushed as a sync message, and processAllSyncInfo then applies it before the test looks at the
 * map. Waiting matters throughout: settle and advance let the view and animations finish,
 * awaitReplies lets the server's answers arrive.
 */
#include "Engine/scene/Director.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/Journey.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/march/HeroExpeditionUI.h"
#include "config/display/CModelConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CHarborConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/march/RurerevMapLine.h"
#include "map/menu/MapCoordForPopMenu.h"
#include "map/model/MapBaseModel.h"
#include "map/model/MapCastleBaseModel.h"
#include "map/model/MapCastleModel.h"
#include "map/model/MapResourceModel.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/CachedTMXTileMap.h"
#include "map/world/RurerevMap.h"
#include "net/messages/boosts.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <set>

namespace {

using namespace std::chrono_literals;
using Op = eMapOperation;
using Kind = RurerevMap::eStaticObjType;

/// The ring menus of the world map, opened by taps on what the sandbox's kingdom shows.
struct MapMenus : OnTheWorldMap {
    // The base's set-up has to come first, because isShown, tap and map() below work on the
    // running game it leaves behind. The last settle lets the new zoom take hold before a test
    // asks where things stand on the screen.
    void SetUp() override
    {
        OnTheWorldMap::SetUp();
        // The monster search stands over the lower half of the screen; the player puts it away.
        if (isShown("Panel_4"))
            tap("Panel_4/m_pBtnClose");
        // Zoomed out as far as a pinch goes, where the most of the realm around a tapped thing is in view.
        map().getScrollView()->setZoomScale(map().getScrollView()->getMinScale());
        settle();
    }

    // Hides the base's tapObject, so an unqualified call in these tests also waits for the ring to
    // open. Without the wait, titles() and the ring's boxes could be read in the middle of the
    // opening.
    void tapObject(uint64_t id)
    {
        MapJourney::tapObject(id);
        // The ring's opening.
        advance(0.3s);
    }

    /// The titles of the open menu's buttons, in their order.
    static std::vector<std::string> titles()
    {
        // Stays empty when no menu is open, so a comparison with expected titles fails instead of
        // reading through a null pointer. The order of the result is the order in which the walk
        // meets the nodes named "title".
        std::vector<std::string> shown;
        if (ModelPopMenu* open = menu()) {
            CUIWalkForNodes(open, [&](engine::Node* node) {
                if (node->getName() == "title")
                    shown.push_back(textOf(node));
            });
        }
        return shown;
    }

    /// A castle of nobody's league, pushed beside the player's once the view stands there.
    SCastleSynInfoBase pushStranger(uint8_t state)
    {
        // The caller chooses the shield through state: 1 pushes a shielded castle, 0 an open one.
        // The record is handed back because its ownerId is also the id under which the map keeps
        // the castle, which the caller needs for its tap.
        const engine::Vec2 tile = freeTileNearCastle();
        lookAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
        SCastleSynInfoBase castle;
        castle.ownerId = 9'777;
        castle.level = 3;
        castle.headId = 1;
        castle.x = static_cast<uint16_t>(tile.x);
        castle.y = static_cast<uint16_t>(tile.y);
        castle.state = state;
        castle.ownerName = "Wulfric";
        CMSG_CASTLE_SYNC sync;
        sync.castles.push_back(castle);
        push(sync);
        map().processAllSyncInfo(0, true);
        // Centred on its picture; the server, which does not know it, leaves it out of that view's answer.
        const engine::Node* target = touchTarget(*map().getObject(castle.ownerId)->model);
        // The picture's anchor is taken to world space, from there into the map's container and
        // then to tile coordinates. The castle's own tile would not do, since its picture may
        // stand elsewhere than that tile.
        const engine::Vec2 middle = map().convertNodeCoordToTileCoord(
            map().getContainer()->convertToNodeSpace(target->convertToWorldSpace(target->getAnchorPointInPoints())));
        // Adding 0.5 before the cut to int rounds to the nearest tile: 12.7 becomes 13, where the
        // cut alone would give 12.
        lookAt(static_cast<int>(middle.x + 0.5F), static_cast<int>(middle.y + 0.5F));
        // The same record goes out a second time because moving the view brought an answer without
        // this castle. Without it the caller's tap could find the tile empty.
        push(sync);
        map().processAllSyncInfo(0, true);
        settle();
        return castle;
    }

    /// Picks the first hero in the dispatch dialog and sends the march.
    void dispatchFirstHero()
    {
        // A failed ASSERT leaves this helper but not the test that called it. The caller then goes
        // on to its own check of the sent message, which fails as well.
        ASSERT_TRUE(isOpen<HeroExpeditionUI>());
        tap("m_pListView_1/m_pLayerHero");
        tap("m_pButtonGo");
        // The march has to reach the server before the caller counts messages there.
        awaitReplies();
    }
};

} // namespace

TEST_F(MapMenus, AFreeFieldOffersHelpAndGatheringAndItsGatherEntrySendsTheMarch)
{
    // 0 means that no field was found; the ASSERT_NE after the loop turns that into a clear
    // failure instead of a tap on nothing.
    uint64_t id = 0;
    for (const auto& [fieldId, field] : realm().resourceFields) {
        const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
        // The config may have no row for a type, so the pointer is tested before its type is read.
        // An occupied field is passed over because an occupant changes the entries expected below.
        if (row && row->type != 17 && field.occupantId == 0 && standsAlone(fieldId, field.x, field.y)) {
            id = show(fieldId, field.x, field.y);
            break;
        }
    }
    ASSERT_NE(id, 0U);
    tapObject(id);
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::Information, Op::Gather}));
    // The selection belongs to the open menu: it holds the field's id as long as the ring is open
    // and goes back to 0 when the second tap closes it.
    EXPECT_EQ(map().getSelectedObjectID(), id);
    shot("map-menu-field");

    // A second tap only closes the menu.
    tapObject(id);
    EXPECT_FALSE(menu());
    EXPECT_EQ(map().getSelectedObjectID(), 0U);

    tapObject(id);
    tapEntry(Op::Gather);
    // Choosing an entry closes the ring at once, before a hero is picked in the dialog that
    // follows.
    EXPECT_FALSE(menu());
    dispatchFirstHero();
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1U);
    const CMSG_START_MARCH sent = server.last<CMSG_START_MARCH>();
    const RurerevMap::ObjInfo* field = map().getObject(id);
    // The message carries both the field's id and its tile, and the tile is checked against the
    // map's own object rather than the sandbox's record.
    EXPECT_EQ(sent.marchType, static_cast<uint8_t>(EMarchType::Gather));
    EXPECT_EQ(sent.targetId, id);
    ASSERT_TRUE(field);
    EXPECT_EQ(sent.x, field->tileX);
    EXPECT_EQ(sent.y, field->tileY);
}

TEST_F(MapMenus, TheOwnCastleOpensTheCityAndAStrangersCastleOffersWar)
{
    // A castle is kept under its owner's player id, so the player's own id finds the own castle on
    // the map.
    const uint64_t own = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    show(own, static_cast<int>(RurerevMap::getSelfPos().x), static_cast<int>(RurerevMap::getSelfPos().y));
    tapObject(own);
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::OwnProfile, Op::CityBoosts, Op::EnterCity}));
    shot("map-menu-own-castle");

    uint64_t stranger = 0;
    for (const auto& [owner, castle] : realm().castles) {
        // Bit 0 of state is the shield. A shielded castle offers no Scout, so picking one here
        // would break the list of four entries expected below.
        if (castle.leagueId != sandbox::kSampleLeagueId && (castle.state & 1) == 0 && owner != own &&
            standsAlone(owner, castle.x, castle.y)) {
            stranger = show(owner, castle.x, castle.y);
            break;
        }
    }
    ASSERT_NE(stranger, 0U);
    // Another castle's tap replaces the open menu at once.
    tapObject(stranger);
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::PlayerProfile, Op::Attack, Op::Scout, Op::Rally}));
    shot("map-menu-other-castle");

    // Neither castle is shielded here, so the entry leads straight to the dispatch dialog, with no
    // question and no tip in between.
    tapEntry(Op::Attack);
    dispatchFirstHero();
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1U);
    EXPECT_EQ(server.last<CMSG_START_MARCH>().marchType, static_cast<uint8_t>(EMarchType::AttackCity));
    EXPECT_EQ(server.last<CMSG_START_MARCH>().targetId, stranger);
}

TEST_F(MapMenus, AShieldedLeagueMatesCastleOffersReinforcement)
{
    const uint64_t brenna = 5'002;
    // The castle is looked up without a show before it, so it has to be among the objects the map
    // already holds when the test starts; the ASSERT guards the reads of its tile below.
    const RurerevMap::ObjInfo* castle = map().getObject(brenna);
    ASSERT_TRUE(castle);
    lookAt(castle->tileX, castle->tileY);
    tapObject(brenna);
    ASSERT_TRUE(menu());
    const auto expected = titlesOf({Op::PlayerProfile, Op::Reinforce});
    const auto shown = titles();
    // The size is asserted first, because begin() + 2 on a shorter vector would reach past its
    // end. The comparison stops after two entries, as a mate's ring may carry Trade as a third
    // when there is a market.
    ASSERT_GE(shown.size(), 2U);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 2), expected);
    tapEntry(Op::Reinforce);
    // Reinforcing first asks the server how the castle is manned. The dispatch dialog comes after
    // the answer, so dispatching without this wait would find no dialog.
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_QUERY_DEFEND_HERO_INFO>().playerId, brenna);
    // Her castle has room, so the heroes are chosen and sent.
    dispatchFirstHero();
    // Reinforcements leave as CMSG_START_DEFEND, not as the CMSG_START_MARCH of a gathering or an
    // attack, so a count of the latter would miss them.
    ASSERT_EQ(server.count<CMSG_START_DEFEND>(), 1U);
    EXPECT_EQ(server.last<CMSG_START_DEFEND>().marchType, EMarchType::Reinforce);
    EXPECT_EQ(server.last<CMSG_START_DEFEND>().targetId, brenna);
}

// Each castle that the map shows under the player's league is a member's: none is offered to attack, scout or rally,
// and each offers what a league mate's does (the sample city has its market, so also the aid).
TEST_F(MapMenus, EveryCastleUnderThePlayersLeagueIsAMatesAndOffersNoAttack)
{
    const uint64_t own = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    std::set<uint64_t> mates;
    for (const auto& [owner, record] : realm().castles) {
        // The own castle bears the same league but has the owner's menu, so it has to be left out
        // of the comparison.
        if (record.leagueId != sandbox::kSampleLeagueId || owner == own)
            continue;
        // Castles may lie far apart. The view goes to each in turn, so that the map has an object
        // for it by the time of the tap.
        lookAt(record.x, record.y);
        ASSERT_TRUE(map().getObject(owner)) << record.ownerName;
        tapObject(owner);
        ASSERT_TRUE(menu()) << record.ownerName;
        EXPECT_EQ(titles(), titlesOf({Op::PlayerProfile, Op::Reinforce, Op::Trade})) << record.ownerName;
        if (owner == 5'004)
            shot("map-menu-league-mate");
        // The second tap closes the ring, so the next castle's tap starts from a map without a
        // menu.
        tapObject(owner);
        mates.insert(owner);
    }
    // A loop that met no mate would pass without checking anything; this makes sure that at least
    // one known castle went through it.
    EXPECT_TRUE(mates.contains(5'004)) << "Dara's castle stands under the league's tag";
}

TEST_F(MapMenus, AMatesCastleFullerThanItsPlacesHasRoomForNoHeroes)
{
    const uint64_t brenna = 5'002;
    // Her embassy holds two places and three heroes already stand in it.
    server.on<CMSG_QUERY_DEFEND_HERO_INFO>(sandbox::kOwnAlone,
                                           [](sandbox::Player& player, const CMSG_QUERY_DEFEND_HERO_INFO& request) {
                                               CMSG_SYNC_DEFEND_HERO_INFO answer;
                                               answer.playerId = request.playerId;
                                               // The free places come to 2 - 3 = -1. The tip has to
                                               // say 0, neither a negative count nor the huge
                                               // number that an unsigned subtraction would give.
                                               answer.heroPlaces = 2;
                                               answer.players.resize(1);
                                               answer.players[0].heroes.resize(3);
                                               answer.startTimes.push_back(0);
                                               player.send(answer);
                                           });
    const RurerevMap::ObjInfo* castle = map().getObject(brenna);
    ASSERT_TRUE(castle);
    lookAt(castle->tileX, castle->tileY);
    tapObject(brenna);
    tapEntry(Op::Reinforce);
    awaitReplies();
    // The tip gets time to appear. The two checks for things that must not happen also gain from
    // the wait, since a dialog that opened late would be noticed.
    advance(0.5s);
    EXPECT_TRUE(shows("This castle has room for 0 more heroes."));
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
    EXPECT_EQ(server.count<CMSG_START_DEFEND>(), 0U);
}

TEST_F(MapMenus, AnEmptyTileOffersAMoveAndACampThatSendsTroopsThere)
{
    const engine::Vec2 tile = freeTileNearCastle();
    lookAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    tapTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::MoveCity, Op::Camp}));
    // The ring of an empty tile has no map object behind it; it carries its tile in its user
    // object. The cast gives null for a user object of another type, and the ASSERT stops there
    // before x and y are read.
    auto* coord = dynamic_cast<MapCoordForPopMenu*>(menu()->getUserObject());
    ASSERT_TRUE(coord);
    EXPECT_EQ(coord->x, static_cast<int>(tile.x));
    EXPECT_EQ(coord->y, static_cast<int>(tile.y));
    shot("map-menu-empty-tile");
    // Called directly, not through a tap, to reach the opening function itself while its menu is
    // open. The menu is gone afterwards, which is why the tile is tapped once more before an entry
    // is chosen.
    map().onShowSpaceMenu(static_cast<int>(tile.x), static_cast<int>(tile.y));
    settle();
    EXPECT_FALSE(menu()) << "asked for while it is open, the menu closes";
    tapTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
    ASSERT_TRUE(menu());

    tapEntry(Op::Camp);
    dispatchFirstHero();
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1U);
    const CMSG_START_MARCH sent = server.last<CMSG_START_MARCH>();
    EXPECT_EQ(sent.marchType, static_cast<uint8_t>(EMarchType::Camp));
    // No object stands on the tile, so the target id is 0 and the coordinates alone say where the
    // troops go.
    EXPECT_EQ(sent.targetId, 0U);
    EXPECT_EQ(sent.x, static_cast<uint16_t>(tile.x));
    EXPECT_EQ(sent.y, static_cast<uint16_t>(tile.y));
}

TEST_F(MapMenus, TheLeaguesSeatAMatesTentAHarborAndAMonster)
{
    // The sandbox keys its seats by 400 000 plus the dominion's id. at() throws for a missing key,
    // so a realm without the sample seat fails here and not later on a wrong object.
    const SDominionSynInfoBase& held = realm().dominions.at(400'000 + sandbox::kSampleDominionId);
    // The synced record names the dominion but has no position that could be used here; the tile
    // comes from the dominion's config row.
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(held.dominionId));
    ASSERT_TRUE(row);
    const uint64_t seat = show(held.id, row->x, row->y);
    tapObject(seat);
    ASSERT_TRUE(menu());
    // UpgradeDominion is absent, which is the ring a league member gets when the upgrade is not
    // open to the player.
    EXPECT_EQ(titles(), titlesOf({Op::DominionMembers, Op::DefendDominion, Op::DominionDetails, Op::DominionNews}));
    shot("map-menu-seat");
    tapObject(seat);
    EXPECT_FALSE(menu());

    const SStationSynInfoBase& camp = realm().tents.begin()->second;
    const uint64_t tent = show(camp.id, camp.x, camp.y);
    tapObject(tent);
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::HolderProfile, Op::MarchDetails}));
    shot("map-menu-tent");
    // Closes the tent's ring before the view moves on, so the harbor's check cannot be met by a
    // ring left over from the tent.
    tapObject(tent);

    const HarborInfo* port = CHarborConfig::singleton()->getConfig(1);
    ASSERT_TRUE(port);
    // The id comes from the realm's first harbor and the place from config row 1, so the two have
    // to describe the same harbor for the tap to land.
    const uint64_t harbor = show(realm().harbors.begin()->first, static_cast<int>(port->x), static_cast<int>(port->y));
    tapObject(harbor);
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::Expeditions}));
    shot("map-menu-harbor");
    tapObject(harbor);

    uint64_t monster = 0;
    for (const auto& [monsterId, record] : realm().monsters) {
        if (standsAlone(monsterId, record.x, record.y)) {
            monster = show(monsterId, record.x, record.y);
            break;
        }
    }
    tapObject(monster);
    EXPECT_FALSE(menu()) << "a monster opens its dialog, not a ring";
}

TEST_F(MapMenus, ATapOnTheTileOfEveryKindOpensItsMenu)
{
    // What stands under a tap that no model took: each kind opens the menu its model's own tap opens.
    const SDominionSynInfoBase& held = realm().dominions.at(400'000 + sandbox::kSampleDominionId);
    const DominionInfo* seat = CDominionConfig::singleton()->getConfig(static_cast<int>(held.dominionId));
    const SStationSynInfoBase& camp = realm().tents.begin()->second;
    const HarborInfo* port = CHarborConfig::singleton()->getConfig(1);
    const auto& [forceId, force] = *realm().forces.begin();
    const DominionNpcConfigData* stronghold = CDominionNpcConfig::singleton()->getinfo(force.npcId);
    // The three rows are checked together before the table below reads their positions; a null
    // pointer there would crash the test instead of failing it.
    ASSERT_TRUE(seat && port && stronghold);
    const struct {
        const char* kind;
        uint64_t id;
        int x, y;
        std::vector<std::string> entries;
    } kinds[] = {
        {"seat", held.id, seat->x, seat->y,
         titlesOf({Op::DominionMembers, Op::DefendDominion, Op::DominionDetails, Op::DominionNews})},
        {"tent", camp.id, camp.x, camp.y, titlesOf({Op::HolderProfile, Op::MarchDetails})},
        {"harbor", realm().harbors.begin()->first, static_cast<int>(port->x), static_cast<int>(port->y),
         titlesOf({Op::Expeditions})},
        {"stronghold", forceId, stronghold->x, stronghold->y, titlesOf({Op::Information})},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        show(kind.id, kind.x, kind.y);
        // Calls the map's handler for a hit tile directly, so no model's touch target can take the
        // tap first and the way through the tile is what gets tested.
        map().onMapTileHit(kind.x, kind.y);
        settle();
        ASSERT_TRUE(menu());
        EXPECT_EQ(titles(), kind.entries);
        map().onMapTileHit(kind.x, kind.y);
        settle();
        EXPECT_FALSE(menu()) << "a second tap closes it";
        // Asked for by what a tap on a model or a march reaches, past the tile's tap: the menu opens, and asked
        // for again while it is open, it closes.
        const RurerevMap::ObjInfo* object = map().getObject(kind.id);
        // Both the object and its kind may be null, and the call below goes through both.
        ASSERT_TRUE(object && object->kind);
        object->kind->showMenu(map(), kind.id);
        settle();
        ASSERT_TRUE(menu());
        EXPECT_EQ(titles(), kind.entries);
        object->kind->showMenu(map(), kind.id);
        settle();
        EXPECT_FALSE(menu()) << "asked for again, it closes";
    }
}

TEST_F(MapMenus, AFourButtonRingKeepsItsSizeOnScreenAndClearOfTheSideButtonsAtAnyZoom)
{
    const SDominionSynInfoBase& held = realm().dominions.at(400'000 + sandbox::kSampleDominionId);
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(held.dominionId));
    ASSERT_TRUE(row);
    const CClientMapConfig& table = *CClientMapConfig::singleton();
    // The zoom table is scaled by the screen's height relative to 720: on a screen 1440 high, f is
    // 2 and each zoom doubles.
    const float f = engine::winSize().height / 720;
    // Keeps the ring's box from the first zoom, as the measure for the second.
    std::optional<engine::Rect> first;
    // As a pinch leaves the view, eased back to its nearest, and zoomed in as far as it goes.
    for (const float zoom : {f * table.zoom[2], f * table.zoom[0]}) {
        map().getScrollView()->setZoomScale(zoom);
        settle();
        const uint64_t seat = show(held.id, row->x, row->y);
        tapObject(seat);
        ASSERT_TRUE(menu());
        ASSERT_EQ(titles().size(), 4U);
        // The box is compared with the world bounding box of the side buttons and with the
        // window's size, so it has to be in screen coordinates, where the map's zoom is already
        // accounted for.
        const engine::Rect ring = menu()->getCellsBox();
        EXPECT_FALSE(ring.intersects(findControl("m_pPanelRight")->getWorldBoundingBox())) << zoom;
        EXPECT_TRUE(ringStandsClear()) << zoom;
        EXPECT_GE(ring.minX(), 0) << zoom;
        EXPECT_LE(ring.maxX(), engine::winSize().width) << zoom;
        if (first) {
            // Only the width is compared, with a tolerance of 1; the ring may stand at another
            // place after the zoom.
            EXPECT_NEAR(ring.size.width, first->size.width, 1) << "the ring grew with the zoom";
        } else {
            first = ring;
        }
        // The ring must be gone before the next zoom. Otherwise the tap on the same seat would
        // close it and leave no menu to measure.
        map().removeMenu();
        settle();
    }
}

TEST_F(MapMenus, AShieldedCastleCannotBeScoutedAndItsAttackEndsInTheShieldsTip)
{
    const SCastleSynInfoBase castle = pushStranger(1);
    tapObject(castle.ownerId);
    ASSERT_TRUE(menu());
    // The shield takes away Scout alone. Attack is still offered, and the refusal comes when it is
    // chosen.
    EXPECT_EQ(titles(), titlesOf({Op::PlayerProfile, Op::Attack, Op::Rally}));

    tapEntry(Op::Attack);
    EXPECT_FALSE(menu());
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
    EXPECT_TRUE(shows(text("map_protect_noattack_text")));
}

TEST_F(MapMenus, WhileTheOwnShieldIsUpAnAttackAsksFirstAndACancelSendsNothing)
{
    CMSG_STATUS_INFO shield;
    // The own shield arrives as a boost with buffId 1 and its full 3600 s left, so it cannot run
    // out during the test.
    shield.boosts.push_back({.buffId = 1, .totalSeconds = 3'600, .secondsLeft = 3'600, .extra = 0});
    push(shield);
    // The target is pushed without a shield. With one, the attack would end in the target's tip
    // and the question about the own shield would not be what is tested.
    const SCastleSynInfoBase castle = pushStranger(0);

    tapObject(castle.ownerId);
    tapEntry(Op::Attack);
    EXPECT_TRUE(shows(text("map_city_defend_limit_note_2")));
    shot("map-shield-question");
    tap("m_pButtonNo");
    settle();
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());

    // A second round from the start: the earlier No is not remembered, so the question stands
    // there again, and this time Yes opens the dialog.
    tapObject(castle.ownerId);
    tapEntry(Op::Attack);
    tap("m_pButtonYes");
    settle();
    EXPECT_TRUE(isOpen<HeroExpeditionUI>());
}

TEST_F(MapMenus, AComputerStrongholdOpensItsOwnMenuAndNamePlatesAroundAMenuHide)
{
    const auto& [id, force] = *realm().forces.begin();
    const DominionNpcConfigData* row = CDominionNpcConfig::singleton()->getinfo(force.npcId);
    ASSERT_TRUE(row);
    show(id, row->x, row->y);
    // The stronghold is of the castles' kind; a tap on its tile opens its own menu all the same.
    map().onMapTileHit(row->x, row->y);
    settle();
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::Information}));
    map().removeMenu();
    settle();

    // Around the player's castle, a league mate's plate goes while its menu is open and come back after.
    const uint64_t own = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    show(own, static_cast<int>(RurerevMap::getSelfPos().x), static_cast<int>(RurerevMap::getSelfPos().y));
    // Reads through getObject without a check, so the id must already be on the map with a model.
    // A model that is not a castle's counts as showing no plate.
    const auto plateShown = [](uint64_t id) {
        const auto* castle = dynamic_cast<const MapCastleBaseModel*>(map().getObject(id)->model.get());
        return castle && castle->isNameIconVisible();
    };
    constexpr uint64_t brenna = 5'002;
    ASSERT_TRUE(map().getObject(brenna));
    // The plate has to be visible beforehand, or finding it hidden under the open menu would prove
    // nothing.
    ASSERT_TRUE(plateShown(brenna));
    tapObject(own);
    ASSERT_TRUE(menu());
    EXPECT_FALSE(plateShown(brenna));
    EXPECT_FALSE(plateShown(own)) << "the ring stands over the castle's own plate";
    map().removeMenu();
    settle();
    EXPECT_TRUE(plateShown(brenna));
    EXPECT_TRUE(plateShown(own));
}

TEST_F(MapMenus, ASeatCoversItsReachOnceAndAHarborIsPlacedAnewOnEveryRecord)
{
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(2);
    ASSERT_TRUE(row);
    lookAt(row->x, row->y);
    // The game and the server agree on the tiles that the realm's own seat takes.
    uint64_t served = 0;
    // The realm's map is keyed by object id, so the seat is searched by its dominion id. If none
    // matches, served stays 0 and the next ASSERT is there to stop the test.
    for (const auto& [id, seat] : realm().dominions)
        served = seat.dominionId == 2 ? id : served;
    ASSERT_TRUE(map().getObject(served) && map().getObject(served)->model);
    // Goes one tile beyond Grid on each side, so tiles outside the seat are compared too. With a
    // Grid of 3 the offsets run from -4 to 4, which makes 81 tiles.
    for (int dy = -row->Grid - 1; dy <= row->Grid + 1; ++dy) {
        for (int dx = -row->Grid - 1; dx <= row->Grid + 1; ++dx) {
            const int x = row->x + dx;
            const int y = row->y + dy;
            // Compares two truths, whether the game and whether the server put the seat on this
            // tile, so a tile that only one of them counts is reported with its offset.
            EXPECT_EQ(map().getObjectIdAtTile(x, y) == served, realm().objectAt(x, y) == served) << dx << ", " << dy;
        }
    }
    // The model stands back by half its footprint, and what it draws stands in the middle of those tiles.
    const MapBaseModel& seatModel = *map().getObject(served)->model;
    // The Grid here is the model's and not the dominion's. It becomes a float before the division,
    // so an odd one keeps its half: 5 gives 2.5 - 0.5 = 2 tiles, 4 gives 1.5.
    const float back = static_cast<float>(CModelConfig::singleton()->getDominionInfo(row->Model)->Grid) / 2 - 0.5F;
    const engine::Vec2 expected =
        map().convertTileCoordToNodeCoord({static_cast<float>(row->x) - back, static_cast<float>(row->y) - back});
    EXPECT_NEAR(seatModel.getPosition().x, expected.x, 0.01F);
    EXPECT_NEAR(seatModel.getPosition().y, expected.y, 0.01F);
    const engine::Node* picture = touchTarget(seatModel);
    const engine::Vec2 middle = map().convertNodeCoordToTileCoord(
        map().getContainer()->convertToNodeSpace(picture->convertToWorldSpace(picture->getAnchorPointInPoints())));
    EXPECT_NEAR(middle.x, static_cast<float>(row->x), 0.5F);
    EXPECT_NEAR(middle.y, static_cast<float>(row->y), 0.5F);
    // A second record for the same dominion under an id of its own. It stands on the same tiles as
    // the realm's seat, and the map is expected to give those tiles to the newer record.
    SDominionSynInfoBase record;
    record.id = 88'000'002;
    record.dominionId = 2;
    record.level = 1;
    CMSG_DOMINION_SYNC sync;
    sync.dominions.push_back(record);
    push(sync);
    map().processAllSyncInfo(0, true);
    const RurerevMap::ObjInfo* seat = map().getObject(record.id);
    ASSERT_TRUE(seat && seat->model);
    EXPECT_EQ(seat->type, RurerevMap::kObjDominion);
    // A seat of size s covers the (2s - 1) x (2s - 1) tiles around its own.
    const int size = row->Grid;
    // The outermost offsets lie just outside: for a size of 3, offsets -2 to 2 belong to the seat,
    // 5 x 5 tiles, and those at -3 and 3 must not.
    for (int dy = -size; dy <= size; ++dy) {
        for (int dx = -size; dx <= size; ++dx) {
            const bool inside = std::abs(dx) < size && std::abs(dy) < size;
            EXPECT_EQ(map().getObjectIdAtTile(row->x + dx, row->y + dy) == record.id, inside) << dx << ", " << dy;
        }
    }
    // The two addresses are kept for comparison alone; the model and the drawn area must still be
    // the same objects after the next record.
    const MapBaseModel* model = seat->model.get();
    const engine::Node* area = seat->effect.get();
    ASSERT_TRUE(area) << "the seat's reach is drawn";

    // Another record only refreshes the seat.
    record.level = 2;
    // Assigns a fresh list, because the vector holds a copy of the record as it was and would
    // still carry level 1.
    sync.dominions = {record};
    push(sync);
    map().processAllSyncInfo(0, true);
    EXPECT_EQ(map().getObject(record.id)->model.get(), model);
    EXPECT_EQ(map().getObject(record.id)->effect.get(), area);

    // Without a row for its level the seat of another dominion is not shown.
    SDominionSynInfoBase unknownLevel = record;
    unknownLevel.id = 88'000'003;
    unknownLevel.dominionId = 3;
    unknownLevel.level = 99;
    sync.dominions = {unknownLevel};
    push(sync);
    map().processAllSyncInfo(0, true);
    // Passes both when the map keeps no object at all and when it keeps one without a model.
    EXPECT_FALSE(map().getObject(unknownLevel.id) && map().getObject(unknownLevel.id)->model);

    const HarborInfo* port = CHarborConfig::singleton()->getConfig(1);
    ASSERT_TRUE(port);
    lookAt(static_cast<int>(port->x), static_cast<int>(port->y));
    CMSG_HARBOR_SYNC harbors;
    harbors.harbors.push_back({88'000'010, 1, {}});
    push(harbors);
    map().processAllSyncInfo(0, true);
    const RurerevMap::ObjInfo* harbor = map().getObject(88'000'010);
    ASSERT_TRUE(harbor && harbor->model);
    EXPECT_EQ(harbor->type, RurerevMap::kObjHarbor);
    // Holding a reference keeps the old model alive after the map drops it. A new model can then
    // not land on the same address and look unchanged, and getParent can still be asked below.
    const engine::Ref<MapBaseModel> first = harbor->model;
    push(harbors);
    map().processAllSyncInfo(0, true);
    EXPECT_NE(map().getObject(88'000'010)->model.get(), first.get());
    EXPECT_EQ(first->getParent(), nullptr) << "the old model is gone";
    // After the exchange the harbor's tile must still lead to the harbor; removing the old model
    // must not clear the tile for the new one.
    EXPECT_EQ(map().getObjectIdAtTile(static_cast<int>(port->x), static_cast<int>(port->y)), 88'000'010U);
}

TEST_F(MapMenus, AnOpenMenuIsOpenedAgainForWhatArrivesOnItsTileOrChangesThere)
{
    SResourceSyncInfoBase field{};
    for (const auto& [fieldId, record] : realm().resourceFields) {
        const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(record.typeId);
        if (row && row->type != 17 && record.occupantId == 0) {
            field = record;
            break;
        }
    }
    ASSERT_NE(field.id, 0U);
    // Captures field by reference, so each call sends the record as the test has changed it by
    // then, applies it and lets the menu follow.
    const auto pushField = [&] {
        CMSG_RESOURCE_SYNC sync;
        sync.resources.push_back(field);
        push(sync);
        map().processAllSyncInfo(0, true);
        settle();
    };

    // A field that comes to an empty tile whose menu is open turns that menu into the field's.
    const engine::Vec2 tile = freeTileNearCastle();
    lookAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    tapTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
    ASSERT_TRUE(menu());
    ASSERT_EQ(titles(), titlesOf({Op::MoveCity, Op::Camp}));
    // The record copied from the realm keeps its valid type and amount; just its id and tile are
    // changed, which makes it a new field on the tile with the open menu.
    field.id = 880'001;
    field.x = static_cast<uint16_t>(tile.x);
    field.y = static_cast<uint16_t>(tile.y);
    pushField();
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::Information, Op::Gather}));

    // A field whose record changes under its open menu shows the menu of the new record.
    field.occupantId = 9'502;
    field.occupantName = "Edric";
    pushField();
    ASSERT_TRUE(menu());
    // The exact entries are covered elsewhere. Here it is enough that the free field's ring has
    // gone and the new occupant's name is shown.
    EXPECT_NE(titles(), titlesOf({Op::Information, Op::Gather}));
    EXPECT_TRUE(shows("Edric"));

    // While the tutorial points at the field, its menu stays as it was.
    map().setKeepMenuOnUpdate(true);
    // Taken before the push, so the comparison after it tells a kept ring from one that was closed
    // and built again.
    const ModelPopMenu* kept = menu();
    field.occupantName = "Wulf";
    pushField();
    EXPECT_EQ(menu(), kept);
    // The same ring could still have had its text refreshed; the missing new name shows that its
    // contents were left alone too.
    EXPECT_FALSE(shows("Wulf"));
}

TEST_F(MapMenus, AFieldAStrangerGathersOnNamesHimAndCountsDownWhatIsLeft)
{
    SResourceSyncInfoBase field{};
    for (const auto& [fieldId, record] : realm().resourceFields) {
        const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(record.typeId);
        // Whether the field is held does not matter here, since the occupant is overwritten before
        // the record is pushed.
        if (row && row->type != 17 && standsAlone(fieldId, record.x, record.y)) {
            field = record;
            break;
        }
    }
    ASSERT_NE(field.id, 0U);
    show(field.id, field.x, field.y);
    field.amount = 5'000;
    field.occupantId = 9'501;
    field.occupantName = "Osric";
    field.occupantLeagueShortName = "RAV";
    // 500 an hour and a little more.
    field.gatherRate = 1'389;
    CMSG_RESOURCE_SYNC sync;
    sync.resources.push_back(field);
    push(sync);
    map().processAllSyncInfo(0, true);
    settle();

    tapObject(field.id);
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::HolderProfile, Op::Information, Op::Scout, Op::Attack}));
    EXPECT_TRUE(shows("(RAV)Osric"));
    EXPECT_TRUE(shows("5000"));
    shot("map-menu-held-field");
    // No new record is pushed during this hour, so the open panel has to count down by itself from
    // the amount and the rate it already knows.
    advance(3'600s);
    EXPECT_TRUE(shows("4500")) << "an hour of gathering later";

    tapEntry(Op::Attack);
    dispatchFirstHero();
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1U);
    EXPECT_EQ(server.last<CMSG_START_MARCH>().marchType, static_cast<uint8_t>(EMarchType::Gather))
        << "a held field is attacked by gathering there";
    EXPECT_EQ(server.last<CMSG_START_MARCH>().targetId, field.id);
}

TEST_F(MapMenus, AMarchsMenuRidesOnItAndItsLineOpensIt)
{
    // A gathering march on a field away from the castle.
    uint64_t fieldId = 0;
    for (const auto& [id, field] : realm().resourceFields) {
        const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
        const engine::Vec2 own = RurerevMap::getSelfPos();
        // More than 8 tiles between field and castle along x give the march a way long enough to
        // be tapped while it is still going.
        if (row && row->type != 17 && standsAlone(id, field.x, field.y) && std::abs(field.x - own.x) > 8) {
            fieldId = show(id, field.x, field.y);
            break;
        }
    }
    ASSERT_NE(fieldId, 0U);
    tapObject(fieldId);
    tapEntry(Op::Gather);
    dispatchFirstHero();
    // Long enough for the column to get clear of the castle, so that a tap meets the march alone.
    advance(40s);
    awaitReplies();
    ASSERT_TRUE(map().getMarches());
    ASSERT_EQ(map().getMarches()->size(), 1U);
    // Refers into the map's own table of marches, so march is the live entry: its model moves on
    // between the steps below.
    const auto& [marchId, march] = *map().getMarches()->entries().begin();
    map().processAllSyncInfo(0, true);
    settle();

    // The view goes to where the march is, and the player taps one of its figures.
    const engine::Vec2 at = map().convertNodeCoordToTileCoord(march.model->getPosition());
    // The march has no fixed tile, so its present position is turned into one. This has to be done
    // right before the tap, as the march does not stand still.
    lookAt(static_cast<int>(at.x), static_cast<int>(at.y));
    const std::vector<engine::Widget*>& targets = march.model->getTouchTargets();
    ASSERT_FALSE(targets.empty());
    tapOn(targets.front());
    settle();
    ASSERT_TRUE(menu());
    // Being a child of the march's model, the ring moves with it without being placed anew.
    EXPECT_EQ(menu()->getParent(), march.model.get()) << "the ring rides on the march";
    const auto own = titles();
    ASSERT_GE(own.size(), 3U);
    // Just the last three entries are compared, because MarchDetails may or may not stand before
    // them. The size check above keeps end() - 3 inside the vector.
    EXPECT_EQ(std::vector<std::string>(own.end() - 3, own.end()),
              titlesOf({Op::SpeedUpMarch, Op::RecallMarch, Op::GoToTarget}));
    EXPECT_TRUE(shows(text("map_march_purpose_1")));
    // The view follows the march while its menu is open, where the ring and its panel stand clear of the controls.
    advance(1s);
    // Works out the position on each call, since both the march and the view move between two
    // readings.
    const auto onScreen = [&] { return march.model->getParent()->convertToWorldSpace(march.model->getPosition()); };
    // Read after a second of following, so the view has caught up by then. Over the next two
    // seconds the march may drift less than 4 on the screen, although it keeps moving over the
    // map.
    const engine::Vec2 followed = onScreen();
    advance(2s);
    EXPECT_LT(onScreen().distance(followed), 4) << "the march stays where the view keeps it";
    EXPECT_TRUE(ringStandsClear());
    shot("map-menu-march");

    map().removeMenu();
    advance(0.5s);
    // The ring needs a moment to close, hence the half second before. A ring that was hidden but
    // not removed would still be found among the model's children.
    EXPECT_TRUE(std::none_of(march.model->getChildren().begin(), march.model->getChildren().end(),
                             [](const auto& child) { return dynamic_cast<ModelPopMenu*>(child.get()); }))
        << "the closed ring has gone";
    // On its way, a little ahead of the march, clear of the rows of marches on the left.
    engine::Vec2 ahead =
        march.line->convertToNodeSpace(march.model->getParent()->convertToWorldSpace(march.model->getPosition()));
    ahead = {ahead.x + 100, march.line->getContentSize().height / 2};
    tapAt(march.line->convertToWorldSpace(ahead));
    settle();
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::MarchMenu}));
    // The blink is an action on the line and is found by its tag, so this lookup has to use the
    // tag the line's action was started with.
    EXPECT_NE(march.line->getActionByTag(18'476'799), nullptr) << "the line blinks";
    shot("map-menu-march-line");
    tapEntry(Op::MarchMenu);
    ASSERT_TRUE(menu());
    EXPECT_EQ(menu()->getParent(), march.model.get());
    EXPECT_EQ(march.line->getActionByTag(18'476'799), nullptr) << "the blink ends with the line's menu";
    // A blink stopped halfway would leave the line partly faded, so its opacity has to be back at
    // full.
    EXPECT_EQ(march.line->getOpacity(), 255);
}

TEST_F(MapMenus, AFieldThePlayerGathersOnOffersItsDetailsAndARecallThatAsksNothing)
{
    uint64_t fieldId = 0;
    SResourceSyncInfoBase target{};
    for (const auto& [id, field] : realm().resourceFields) {
        const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
        if (row && row->type != 17 && standsAlone(id, field.x, field.y)) {
            fieldId = show(id, field.x, field.y);
            // A copy of the record, because its tile is still needed long after the loop, when the
            // march has arrived.
            target = field;
            break;
        }
    }
    ASSERT_NE(fieldId, 0U);
    tapObject(fieldId);
    tapEntry(Op::Gather);
    dispatchFirstHero();
    // Long enough for the march to arrive and start gathering.
    ASSERT_TRUE(stepUntil(
        [&] {
            awaitReplies();
            return map().getResourceCollectInfo(target.x, target.y) != nullptr;
        },
        300s));
    // The recall names the troops by their queue and not by the field, so the number is noted now
    // for the check at the end.
    const uint16_t queue = map().getResourceCollectInfo(target.x, target.y)->queueId;
    // The map's own panel of troops out lists the gathering too.
    const CMapSwitchUI* hud = CMapSwitchUI::_getDialog();
    ASSERT_TRUE(hud && hud->getCollectList());
    EXPECT_TRUE(shows(text("map_march_buff_1"), hud->getCollectList()));
    // The rows before the flood are the baseline, as the list already holds the player's own
    // gathering.
    const int rowsOut = hud->getCollectList()->getItemCount();
    // A server that names one queue thousands of times gets one row for it.
    CMSG_SYNC_DEFEND_INFO many;
    // The 5000 entries are equal, with one queueId among them, so the list may grow by one row at
    // most. A row for each entry would make it grow by 5000.
    many.castles.assign(5'000, SDefendCastleSyncInfo{.queueId = 900, .playerId = 5'002, .x = 1, .y = 1});
    push(many);
    advance(1s);
    EXPECT_LE(hud->getCollectList()->getItemCount(), rowsOut + 1);
    // Brings the field back into view before the tap, as the view may have moved since the troops
    // left.
    show(fieldId, target.x, target.y);
    tapObject(fieldId);
    ASSERT_TRUE(menu());
    EXPECT_EQ(titles(), titlesOf({Op::Information, Op::RecallTroops}));
    shot("map-menu-own-gathering");
    tapEntry(Op::RecallTroops);
    awaitReplies();
    EXPECT_FALSE(menu());
    ASSERT_EQ(server.count<CMSG_BACK_DEFEND>(), 1U);
    // The message holds exactly the one queue noted before, and it was sent without a dialog to
    // answer first.
    EXPECT_EQ(server.last<CMSG_BACK_DEFEND>().queueIds, std::vector<uint16_t>{queue});
}

TEST_F(MapMenus, AMarchStandingOverACastleLeavesTheTapToTheCastle)
{
    uint64_t fieldId = 0;
    for (const auto& [id, field] : realm().resourceFields) {
        const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
        const engine::Vec2 own = RurerevMap::getSelfPos();
        if (row && row->type != 17 && standsAlone(id, field.x, field.y) && std::abs(field.x - own.x) > 8) {
            fieldId = show(id, field.x, field.y);
            break;
        }
    }
    ASSERT_NE(fieldId, 0U);
    tapObject(fieldId);
    tapEntry(Op::Gather);
    // The player looks back home before sending the troops out.
    const uint64_t own = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    const engine::Vec2 castle = RurerevMap::getSelfPos();
    lookAt(static_cast<int>(castle.x) + 1, static_cast<int>(castle.y) + 1);
    dispatchFirstHero();
    // Stops as soon as the march exists. The column must still stand over the castle for the
    // search below, and a fixed longer wait would let it walk away.
    ASSERT_TRUE(stepUntil(
        [&] {
            awaitReplies();
            return map().getMarches() && map().getMarches()->size() == 1;
        },
        5s));
    const auto& [marchId, march] = *map().getMarches()->entries().begin();
    // Called directly so that the march has its figures, and with them its touch targets, without
    // waiting for the map to show it in its own time.
    march.model->presentModel();
    step();

    // Just out of the gate, a point of the column over the castle's tiles that only the column takes. A tile spans
    // half a tile around its centre; the first point lies in the half of the castle's edge tile where a cut-off
    // coordinate would name the tile beyond, the second anywhere over the castle. An open ring moves the view, so
    // each point is looked for when it is tapped.
    const engine::Widget* castleTarget = nullptr;
    // Ends with the last of the castle's touch targets, or null if it has none; the search below
    // allows for null.
    for (const engine::Widget* target : map().getObject(own)->model->getTouchTargets())
        castleTarget = target;
    // Tries a grid of points, 5 % of a figure's width and height apart, and returns the first that
    // fits, in world coordinates. An empty answer means that no figure has such a point over the
    // castle now.
    const auto pointOverCastle = [&](bool edgeHalf) -> std::optional<engine::Vec2> {
        for (const engine::Widget* figure : march.model->getTouchTargets()) {
            const engine::Size size = figure->getContentSize();
            for (float fx = 0.05F; fx < 1; fx += 0.05F) {
                for (float fy = 0.05F; fy < 1; fy += 0.05F) {
                    const engine::Vec2 world = figure->convertToWorldSpace({size.width * fx, size.height * fy});
                    const engine::Vec2 tile =
                        map().convertNodeCoordToTileCoord(map().getContainer()->convertToNodeSpace(world));
                    const bool over = map().getObjectIdAtTile(static_cast<int>(tile.x + 0.5F),
                                                              static_cast<int>(tile.y + 0.5F)) == own;
                    // Take a castle whose first tile is 10 and a point at 9.7: rounded it belongs
                    // to tile 10 and so to the castle, cut off it would name tile 9. Such a point
                    // tells the two ways of reading a coordinate apart.
                    const bool cutOff =
                        map().getObjectIdAtTile(static_cast<int>(tile.x), static_cast<int>(tile.y)) != own;
                    // The figure must take the touch and the castle's own target must not.
                    // Otherwise the castle could get the tap directly, and the test would not show
                    // that the march passes it on.
                    if (over && (cutOff || !edgeHalf) && figure->acceptsTouchAt(world) &&
                        !(castleTarget && castleTarget->acceptsTouchAt(world)))
                        return world;
                }
            }
        }
        return std::nullopt;
    };
    for (const bool edgeHalf : {true, false}) {
        SCOPED_TRACE(edgeHalf ? "over the castle's edge half" : "over the castle");
        const std::optional<engine::Vec2> point = pointOverCastle(edgeHalf);
        ASSERT_TRUE(point) << "the column has left the castle";
        tapAt(*point);
        settle();
        advance(0.3s);
        ASSERT_TRUE(menu());
        EXPECT_EQ(titles(), titlesOf({Op::OwnProfile, Op::CityBoosts, Op::EnterCity}));
        // The castle's ring hangs elsewhere; a ring on the march's model would mean that the march
        // had kept the tap.
        EXPECT_NE(menu()->getParent(), march.model.get());
        // A hit on another tile closes the ring, so the second round begins without a menu.
        map().onMapTileHit(0, 0);
        ASSERT_FALSE(menu());
    }
}

TEST_F(MapMenus, ACastleASeatAndAFieldTappedJustUnderTheTopBarBringTheirPanelIntoViewWithTheRing)
{
    const uint64_t own = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    std::vector<std::pair<const char*, uint64_t>> targets;
    for (const auto& [owner, castle] : realm().castles) {
        if (owner != own && castle.leagueId != sandbox::kSampleLeagueId && standsAlone(owner, castle.x, castle.y)) {
            targets.emplace_back("castle", owner);
            break;
        }
    }
    targets.emplace_back("seat", 400'000 + sandbox::kSampleDominionId);
    for (const auto& [fieldId, field] : realm().resourceFields) {
        if (field.occupantId == 0 && standsAlone(fieldId, field.x, field.y)) {
            targets.emplace_back("field", fieldId);
            break;
        }
    }
    // Makes sure that both loops found something; a missing castle or field would otherwise just
    // be left out of the test.
    ASSERT_EQ(targets.size(), 3U);
    for (const auto& [kind, id] : targets) {
        engine::Vec2 tile;
        // The id alone tells which kind it is: it is looked up among the castles, then the seats,
        // and is taken for a field if neither has it. A seat's tile comes from its config row, the
        // others' from their records.
        if (const auto castle = realm().castles.find(id); castle != realm().castles.end())
            tile = {static_cast<float>(castle->second.x), static_cast<float>(castle->second.y)};
        else if (const auto seat = realm().dominions.find(id); seat != realm().dominions.end())
            tile = {static_cast<float>(CDominionConfig::singleton()->getConfig(int(seat->second.dominionId))->x),
                    static_cast<float>(CDominionConfig::singleton()->getConfig(int(seat->second.dominionId))->y)};
        else
            tile = {static_cast<float>(realm().resourceFields.at(id).x),
                    static_cast<float>(realm().resourceFields.at(id).y)};
        show(id, static_cast<int>(tile.x), static_cast<int>(tile.y));
        // The player drags the map until the thing stands just under the bar with the kingdom's coordinates, where
        // the panel over its ring would go up under the bar.
        const engine::Node* target = touchTarget(*map().getObject(id)->model);
        const float at = target->convertToWorldSpace(target->getAnchorPointInPoints()).y;
        // 40 below the lower edge of the bar, in the same world coordinates as the target's height
        // above.
        const float under = findControl("Panel_10")->getWorldBoundingBox().minY() - 40;
        // Shifts the content by the difference in y: with the target at 300 and the wanted height
        // at 500, the offset grows by 200 and the target moves up to 500. x stays as it was.
        map().getScrollView()->setContentOffset(map().getScrollView()->getContentOffset() +
                                                engine::Vec2(0, under - at));
        settle();
        tapObject(id);
        ASSERT_TRUE(menu()) << kind;
        const engine::Rect panel = menu()->getInfoBox();
        // An empty box intersects nothing and would pass the checks below without a panel being
        // there.
        ASSERT_FALSE(panel.isEmpty()) << kind;
        // Its coordinates and buttons are not left under the bars at the top.
        for (const char* bar : {"m_pPanelTop", "Panel_10", "m_pImgNavigation"}) {
            // A bar that is missing or hidden covers nothing, so it is left out of the comparison.
            if (const engine::Node* shown = findControl(bar); shown && shown->isVisibleInTree()) {
                EXPECT_FALSE(panel.intersects(shown->getWorldBoundingBox())) << kind << " under " << bar;
            }
        }
        EXPECT_LE(panel.maxY(), engine::winSize().height) << kind;
        shot(std::string("map-menu-under-the-top-bar-") + kind);
        // Closed before the next kind is shown, so that its tap opens a ring of its own.
        map().removeMenu();
        settle();
    }
}
