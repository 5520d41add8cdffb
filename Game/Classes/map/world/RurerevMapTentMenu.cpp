// A camp's menu.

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

// Opens the menu of a camp in the player's own realm. It works out how the camp relates to the
// player, lets mapmenu::tentMenu choose the operations, and binds each to a callback. The
// callbacks keep ids and copied values and not the model, because the camp can leave the map while
// its menu is open.
void RurerevMap::onShowTentMenu(engine::Node*, uint64_t id)
{
    // A null result covers an id that yields no camp model to open a menu for.
    auto* tent = menuModel<CMarchTentModel>(*this, getObject(id));
    if (!tent || !isSelfServer())
        return;

    // This is a copy, so the values shown and sent later are those from the moment the menu
    // opened, even if the camp is updated meanwhile.
    const SStationSynInfoBase station = tent->getStation();
    mapmenu::TentFacts facts;
    facts.own = station.ownerId == selfId();
    facts.member = LeagueDataManager::singleton()->isMember(station.ownerId);
    // An optional keeps "no entry found" apart from a real queue number 0.
    std::optional<uint16_t> queue;
    for (const SDefendStationSyncInfo& defence : LeagueDataManager::singleton()->getAllDefendInfo().stations) {
        // Defence entries are matched to the camp by tile, not by id, and the first match wins.
        if (defence.x == station.x && defence.y == station.y) {
            queue = static_cast<uint16_t>(defence.queueId);
            break;
        }
    }
    facts.defenceListed = queue.has_value();
    const std::optional<mapmenu::Operations> operations = mapmenu::tentMenu(facts);
    // No value means that the camp has no menu at all. An empty list is a different result and
    // would still go on to open a menu.
    if (!operations)
        return;

    const int x = station.x;
    const int y = station.y;
    CPopMenuInfoVec entries;
    for (const eMapOperation operation : *operations) {
        switch (operation) {
        case eMapOperation::HolderProfile:
            // Only the owner's id is copied into the callback, while the realm is read at the time
            // of the tap. This entry does not close the menu itself, unlike the others below.
            entries.add(operation, [this, owner = station.ownerId](engine::Widget*) {
                CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(owner),
                                                             static_cast<unsigned>(getCurrentServer()));
            });
            break;
        case eMapOperation::MarchDetails:
            entries.add(operation, [this, id](engine::Widget*) {
                removeMenu();
                // The model is looked up again by id when the entry is tapped, and nothing is
                // shown if the camp has gone by then.
                if (auto* model = modelOf<CMarchTentModel>(getObject(id)))
                    model->showMarchInfo();
            });
            break;
        case eMapOperation::RecallTroops:
            // The queue number is fixed when the menu is built, so a later change in the defence
            // list does not alter it. With no entry for this tile it would be 0.
            entries.add(operation, [this, queue = queue.value_or(0)](engine::Widget*) {
                removeMenu();
                sendRecall(queue);
            });
            break;
        case eMapOperation::Scout:
            entries.add(operation, [this, id, station](engine::Widget*) {
                // Whether an expedition is possible is asked at the tap, not when the menu opens.
                // The menu closes whatever the answer is.
                if (HeroQueueDataManager::singleton()->canExpedition()) {
                    // The scouting step is handed to checkProtect as a callback and not run
                    // directly, so the protection check stands between the tap and the scouting
                    // panel.
                    checkProtect([this, id, station] {
                        // Everything the panel needs comes from the copied station, so it does not
                        // depend on the camp's model still being there.
                        callCastleSpyUI(
                            id, station.ownerCastleLevel, station.x, station.y,
                            distanceFromMyCastle(static_cast<float>(station.x), static_cast<float>(station.y)),
                            headPicture(station.ownerHead),
                            nameWithLeague(station.ownerLeagueShortName, station.ownerName), true);
                    });
                }
                removeMenu();
            });
            break;
        case eMapOperation::Attack:
            entries.add(operation, [this, id, x, y](engine::Widget*) {
                removeMenu();
                // The attack passes two stages: checkProtect receives the hero selection as its
                // callback, and the selection receives the march. doMarch is therefore reached
                // only through both.
                checkProtect([this, id, x, y] {
                    dispatchMarch(static_cast<int>(EMarchType::Camp),
                                  distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y)),
                                  [this, id, x, y](const std::vector<int>& heroes) {
                                      // The march type is the same as for camping on an empty
                                      // tile. What differs is the object id, which names the camp
                                      // here and is 0 there.
                                      doMarch(static_cast<int>(EMarchType::Camp), x, y, id, heroes);
                                  });
                });
            });
            break;
        default:
            break;
        }
    }

    // The close handler is made from the id alone, so it too holds no pointer to the camp's model.
    ModelPopMenu* menu = createModelPopMenu(objectMenuClose(id), entries, x, y);
    // The model is used directly here because this still runs within the tap that found it.
    openObjectMenu(id, tent, menu);
}
