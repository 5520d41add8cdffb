// The menu of an empty tile.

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

// Gathers facts about the realm and the tile, lets mapmenu::spaceMenu choose the operations from
// them, and binds a callback to each one handled here. The menu then hangs on a marker, because an
// empty tile has no model of its own to attach it to. onMapTileHit calls this when it finds no
// object on the tapped tile.
void RurerevMap::onShowSpaceMenu(int x, int y)
{
    // When closeOpenMenu reports true the tap is used up, and no new menu opens on the same tap.
    if (closeOpenMenu(*this) || !m_view.container())
        return;

    mapmenu::SpaceFacts facts;
    facts.ownRealm = isSelfServer();
    if (!facts.ownRealm) {
        // Migration is only a question for a foreign realm. If its server info is not found,
        // realmOpenToMigration keeps its default value.
        if (const SServerInfo* realm = CUserManager::singleton()->getServerInfo(getCurrentServer())) {
            facts.realmOpenToMigration = mapmenu::realmOpenToMigration(
                realm->openTime, CClientMapConfig::singleton()->ProtectionDay, SSTimer::getServerTime());
        }
    }
    // The bounds come first, so neither the object lookup nor the blocked-tile test is asked about
    // a tile off the map. On a map 100 tiles wide, x 99 is the last that can be free.
    facts.freeTile = x >= 0 && y >= 0 && x < m_view.mapWidth() && y < m_view.mapHeight() &&
                     getObjectIdAtTile(x, y) == 0 && !CachedTMXTileMap::isTileBlocked(x, y);

    CPopMenuInfoVec entries;
    for (const eMapOperation operation : mapmenu::spaceMenu(facts)) {
        switch (operation) {
        case eMapOperation::MoveCity:
            // x and y are captured by value because the callback runs on a later tap, after this
            // method has returned.
            entries.add(operation, [this, x, y](engine::Widget*) {
                removeMenu();
                showMovingModel(x, y);
            });
            break;
        case eMapOperation::Migrate:
            entries.add(operation, [this](engine::Widget*) {
                removeMenu();
                CServerMigrationUI::showUI(false, {.serverId = getCurrentServer()});
            });
            break;
        case eMapOperation::RealmClosed:
            entries.add(operation, [this](engine::Widget*) {
                removeMenu();
                showTitledTip("map_operate_btn_34", "msg_exped_close");
            });
            break;
        case eMapOperation::Camp:
            entries.add(operation, [this, x, y](engine::Widget*) {
                removeMenu();
                // The march starts in the inner callback, since the chosen heroes are known only
                // there. The 0 passed to doMarch stands where an attack on a camp passes the
                // camp's object id: there is no object on this tile.
                dispatchMarch(static_cast<int>(EMarchType::Camp),
                              distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y)),
                              [this, x, y](const std::vector<int>& heroes) {
                                  doMarch(static_cast<int>(EMarchType::Camp), x, y, 0, heroes);
                              });
            });
            break;
        // An operation with no case above gets no entry, so a choice made up only of such
        // operations ends at the empty check below.
        default:
            break;
        }
    }
    // This comes before the marker is touched, so a tile with nothing to offer is not highlighted
    // either.
    if (entries.empty())
        return;

    // One marker serves every empty tile: it is created on first use, then moved and shown again
    // for later menus.
    if (!m_spaceMarker) {
        m_spaceMarker = engine::create<MapTileMarker>(m_view.scrollView());
        m_spaceMarker->initFromInfo(nullptr, -1, "", nullptr, 0);
        m_view.container()->addChild(m_spaceMarker);
    }
    m_spaceMarker->setPosition(convertTileCoordToNodeCoord({static_cast<float>(x), static_cast<float>(y)}));
    // Unlike the order of a seat, this one does not subtract the node's y, so it is the same for
    // every tile.
    m_spaceMarker->setLocalZOrder(static_cast<int>(m_view.zBase() + kMarkerOrder));
    m_spaceMarker->playHighlightEffect(true);
    m_spaceMarker->setVisible(true);

    ModelPopMenu* menu = createModelPopMenu(
        [this] {
            // Runs when the menu closes. The marker is hidden and not removed, which lets the next
            // menu reuse it; the check covers a marker that has been released in the meantime.
            onPopMenuRemoved();
            if (m_spaceMarker) {
                m_spaceMarker->playHighlightEffect(false);
                m_spaceMarker->setVisible(false);
            }
        },
        entries, x, y);
    // The menu is recorded as the open one before it is attached and fitted into the view, as
    // neither of those calls is handed the menu itself.
    m_openMenu = menu;
    setMenuToModel(m_spaceMarker.get(), false);
    // The panel with the coordinates is added only if the menu has an info node; without one the
    // menu still opens.
    if (engine::Node* infoNode = menu->getInfoNode()) {
        MenuInfo_CoordOnly* panel = MenuInfo_CoordOnly::create();
        panel->setCoord(x, y);
        panel->setTag(kSpaceInfoTag);
        infoNode->addChild(panel);
    }
    fitMenuInView();
    m_spaceMarker->playHighlightEffect(true);
    AudioManager::singleton()->PlayEffect(kSpaceMenuSound);
}
