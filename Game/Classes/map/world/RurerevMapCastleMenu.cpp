// A player's castle's menu.

#include "map/world/RurerevMap.h"
#include "map/world/RurerevMapMenuSupport.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/defence/CCityPlusUI.h"
#include "UI/dominion/detail/DominionInfoUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/framework/menu/CPopMenuInfoVec.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "UI/march/CServerMigrationUI.h"
#include "UI/march/CSpyUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/MapDetailCollectUI.h"
#include "UI/march/MapDetailTrainUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "UI/shop/trade/CTradeUI.h"
#include "app/audio/AudioManager.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/hero/HeroDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/menu/MapCoordForPopMenu.h"
#include "map/menu/MapMenuRules.h"
#include "map/menu/MapTileMarker.h"
#include "map/menu/MenuInfo_Castle.h"
#include "map/menu/MenuInfo_Dominion.h"
#include "map/menu/MenuInfo_Resource.h"
#include "map/model/CDominionCastleModel.h"
#include "map/model/CMarchTentModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleModel.h"
#include "map/model/MapCastleMovingModel.h"
#include "map/model/MapResourceModel.h"
#include "map/model/MapThirdCastleModel.h"
#include "map/world/CachedTMXTileMap.h"
#include "net/MessageSubject.h"
#include "net/messages/boosts.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>

using namespace worldmenu;

namespace {

// Scouting starts here once the shield, queue and protection checks in the Scout entry have
// passed. It is given only the id and looks the castle up afresh, because the player may have
// taken time to answer a question since the menu opened.
void scoutCastle(RurerevMap* map, uint64_t id)
{
    const RurerevMap::ObjInfo* object = map->getObject(id);
    const auto* castle = modelOf<MapCastleModel>(object);
    // Covers both an object that has left the registry and an id that now stands for something
    // other than a castle; either way no dialog opens.
    if (!castle)
        return;
    const SCastleSynInfoBase& record = castle->getData();
    // Tile and distance are read from the object now, unlike the attack and the rally, which carry
    // the distance worked out when the menu opened.
    map->callCastleSpyUI(
        id, record.level, object->tileX, object->tileY,
        map->distanceFromMyCastle(static_cast<float>(object->tileX), static_cast<float>(object->tileY)),
        headPicture(record.headId), nameWithLeague(record.leagueShortName, record.ownerName));
}

// A rally passes through a chain of steps, each starting the next: league membership, the target's
// shield, the player's own shield, the dialog that picks the gathering time, the choice of heroes,
// and last the message. Stopping at any of them sends nothing.
void rallyOnCastle(RurerevMap* map, uint64_t id, float distance)
{
    map->removeMenu();
    // The Rally entry can be in the ring for a player without a league, so membership has to be
    // tested here. Such a player sees the menu close and a message, and the rally ends there.
    if (!LeagueDataManager::singleton()->isSelfInLeague()) {
        showConfirmText("war_tips_text1", "item_pop_btn_01");
        return;
    }
    // Only tests that the target is still on the map; the pointer is not kept for the later steps,
    // which work from the id.
    const RurerevMap::ObjInfo* object = map->getObject(id);
    if (!object)
        return;
    if (map->refuseShieldedCastle(id))
        return;
    // The captures are plain values because this may run after a question is answered, when the
    // object or its model may already be gone.
    map->checkProtect([map, id, distance] {
        LeagueWarDeclareUI::showUI(false, {.alternativeLayout = false,
                                           .deletePanel = true,
                                           .dominionId = 0,
                                           .cost = -1,
                                           .onConfirm = [map, id, distance](int timeType, bool) {
                                               dispatchMarch(kRallyOnCastle, distance,
                                                             [id, timeType](const std::vector<int>& heroes) {
                                                                 // The rally names its target by id alone and adds
                                                                 // the time type chosen one dialog earlier, which is
                                                                 // why the inner lambda captures both.
                                                                 sendRally(kRallyOnCastle, id, timeType, 0, heroes);
                                                             });
                                           }});
    });
}

} // namespace

// Builds the menu in three stages: facts about the castle and the player go into the menu rules,
// the operations these return become entries with their actions, and the finished ring gets its
// name panel and is opened on the model. Every action closes the ring before doing anything else.
void RurerevMap::onShowCastleMenu(engine::Node* widget, uint64_t id)
{
    const ObjInfo* object = getObject(id);
    if (!object)
        return;
    // A computer force's stronghold is of the castles' kind, but has its own menu.
    if (modelOf<MapThirdCastleModel>(object)) {
        onShowThirdCastleMenu(widget, id);
        return;
    }
    // Comes after the stronghold branch, which hands over to its own method, and before the castle
    // test, so an object that is no castle still closes the open menu. An id not in the registry
    // returned earlier and leaves that menu alone.
    removeMenu();
    auto* castle = modelOf<MapCastleModel>(object);
    if (!castle)
        return;

    // A copy, so the name shown in the panel further down does not depend on the model's record
    // staying unchanged while the menu is built.
    const SCastleSynInfoBase record = castle->getData();
    const int x = object->tileX;
    const int y = object->tileY;
    // Fixed when the menu opens; the Attack and Rally actions capture this value and do not
    // measure again.
    const float distance = distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y));
    const LeagueDataManager& league = *LeagueDataManager::singleton();

    mapmenu::CastleFacts facts;
    // Works because a castle's registry key is its owner's id. The same id therefore serves below
    // for league membership, the profile request, the defence query and the trade.
    facts.own = id == selfId();
    facts.ownRealm = isSelfServer();
    facts.member = league.isMember(id);
    // Level 0 gives false, and level 1 or higher gives true. The lookup takes no id, so it says
    // nothing about the owner of the tapped castle.
    facts.hasMarket = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::Market) > 0;
    // Only helps choose the entries. The actions that a shield forbids test it again when tapped.
    facts.isProtected = castleProtected(castle);

    CPopMenuInfoVec entries;
    // Entries are added in the order the rules return them.
    for (const eMapOperation operation : mapmenu::castleMenu(facts)) {
        switch (operation) {
        case eMapOperation::OwnProfile:
            entries.add(operation, [this](engine::Widget*) {
                removeMenu();
                CUserManager::singleton()->requestSelfInfo();
            });
            break;
        case eMapOperation::CityBoosts:
            entries.add(operation, [this](engine::Widget*) {
                removeMenu();
                CCityPlusUI::showUI(false);
            });
            break;
        case eMapOperation::EnterCity:
            entries.add(operation, [this](engine::Widget*) {
                removeMenu();
                // Without the main screen's dialog the tap just closes the menu.
                if (CMainUI* hud = CMainUI::_getDialog())
                    hud->onClickPlayerMap();
            });
            break;
        case eMapOperation::PlayerProfile:
            entries.add(operation, [this, id](engine::Widget*) {
                removeMenu();
                // The realm is read at the tap, not captured with the id, so the request names the
                // realm the map shows at that moment.
                CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(id),
                                                             static_cast<unsigned>(getCurrentServer()));
            });
            break;
        case eMapOperation::Reinforce:
            entries.add(operation, [this, id](engine::Widget*) {
                removeMenu();
                m_supportPending = true;
                CMSG_QUERY_DEFEND_HERO_INFO query;
                query.playerId = id;
                MessageSubject::singleton()->sendMessage(query);
            });
            break;
        case eMapOperation::Trade:
            entries.add(operation, [this, id](engine::Widget*) {
                removeMenu();
                if (HeroQueueDataManager::singleton()->canExpedition())
                    CTradeUI::showUI(false, {.playerId = id});
            });
            break;
        case eMapOperation::Attack:
            entries.add(operation, [this, id, x, y, distance](engine::Widget*) {
                removeMenu();
                // Tested before the question about the player's own shield, so that nobody is
                // asked about giving that up for an attack that cannot go ahead.
                if (refuseShieldedCastle(id))
                    return;
                checkProtect([this, id, x, y, distance] {
                    // Heroes are chosen before anything is sent; the march then goes to the tile
                    // and id captured when the menu opened.
                    dispatchMarch(static_cast<int>(EMarchType::AttackCity), distance,
                                  [this, id, x, y](const std::vector<int>& heroes) {
                                      // A shield may have gone up while the heroes were being chosen.
                                      if (!refuseShieldedCastle(id))
                                          doMarch(static_cast<int>(EMarchType::AttackCity), x, y, id, heroes);
                                  });
                });
            });
            break;
        case eMapOperation::Scout:
            entries.add(operation, [this, id](engine::Widget*) {
                removeMenu();
                if (refuseShieldedCastle(id))
                    return;
                // The queue is tested first, so the protection question is not put when no further
                // march may leave.
                if (HeroQueueDataManager::singleton()->canExpedition())
                    checkProtect([this, id] { scoutCastle(this, id); });
            });
            break;
        case eMapOperation::Rally:
            entries.add(
                operation, [this, id, distance](engine::Widget*) { rallyOnCastle(this, id, distance); },
                [](const tModelPopMenuInfo& entry, ModelPopMenu& menu, SimpleCSReader& cell, engine::Widget* root) {
                    // The usual layout runs first and the icon is greyed on top of it. The grey is
                    // only a hint; the refusal itself is made in rallyOnCastle.
                    menu.defaultCellLayout(entry, root);
                    if (!LeagueDataManager::singleton()->isSelfInLeague())
                        SetSpriteGray(Finder(cell).optional<engine::ImageView>("icon"), true);
                });
            break;
        // An operation without a case here gets no entry, so one newly returned by the menu rules
        // stays invisible until it is handled above.
        default:
            break;
        }
    }

    auto close = objectMenuClose(id);
    ModelPopMenu* menu = createModelPopMenu(
        [this, id, close = std::move(close)] {
            // The usual close runs first; the castle's waiting call is then dropped only if the
            // object is still registered.
            close();
            if (getObject(id))
                removePendingCallback(id);
        },
        entries, x, y);
    // The panel comes first: the menu is brought into view with it.
    if (engine::Node* infoNode = menu->getInfoNode()) {
        // Filled from the values taken at the start, so the panel and the ring speak of the same
        // tile and owner.
        MenuInfo_Castle* panel = MenuInfo_Castle::create();
        panel->setCoord(x, y);
        panel->setName(nameWithLeague(record.leagueShortName, record.ownerName));
        infoNode->addChild(panel);
    }
    openObjectMenu(id, castle, menu);
    // The ring stands over the castle's own plate, which comes back with the others when the menu closes.
    castle->setNameIconVisible(false);
}
