// A dominion seat's menu.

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

// Runs the rally choice from click to sent march. Each stage hands on to the next through a
// callback: attack and shield tests, checkProtect, the declaration dialog, the hero choice in
// dispatchMarch, then sendRally. The later stages run after this function has returned, so they
// capture the ids and the distance by value.
void rallyOnDominion(RurerevMap* map, uint64_t id, int dominionId, float distance)
{
    map->removeMenu();
    // The entry's grey look was worked out when its cell was laid out, and the seat's state can
    // change while the menu is open, so the click tests again before anything is shown.
    if (!dominionAttackable(dominionId, true))
        return;
    // The seat is looked up again by id instead of being captured as a pointer, because the object
    // may have left the map since the menu opened. If it has, the shield test is skipped and the
    // flow goes on with the ids alone.
    const auto* seat = modelOf<CDominionCastleModel>(map->getObject(id));
    // The shield end is compared with server time, not the device clock. A shield ending at 1000
    // refuses the rally at 999 and lets it through at 1000.
    if (seat && seat->getData().shieldEnd > SSTimer::getServerTime()) {
        showConfirmText("domain_war_shield_tips", "ui_msg_btn_confirm");
        return;
    }
    map->checkProtect([map, id, dominionId, distance] {
        LeagueWarDeclareUI::showUI(
            false, {.alternativeLayout = false,
                    .deletePanel = true,
                    .dominionId = static_cast<uint32_t>(dominionId),
                    .cost = -1,
                    .onConfirm = [id, dominionId, distance](int timeType, bool withContext) {
                        // The dialog only settles the time type and whether a context is wanted.
                        // The heroes come later from dispatchMarch, so both answers are carried
                        // into the inner callback.
                        dispatchMarch(kRallyOnDominion, distance,
                                      [id, dominionId, timeType, withContext](const std::vector<int>& heroes) {
                                          // The build-up context is requested only once the heroes
                                          // are chosen, so a rally given up earlier does not ask
                                          // for one. Zero is sent when the dialog asked for no
                                          // context.
                                          const uint32_t context =
                                              withContext ? LeagueDominionDataManager::singleton()->reqBuildUpContext(
                                                                static_cast<uint32_t>(dominionId))
                                                          : 0;
                                          sendRally(kRallyOnDominion, id, timeType, context, heroes);
                                      });
                    }});
    });
}

} // namespace

// Builds the menu from three sources: the seat's synced record, its config row and the player's
// league. dominionMenu turns the facts into a list of operations, the switch gives each one its
// action, and the finished menu is opened on the seat. Nothing opens if the model or the row is
// missing, or on a server other than the player's own.
void RurerevMap::onShowDominionMenu(engine::Node*, uint64_t id)
{
    auto* seat = menuModel<CDominionCastleModel>(*this, getObject(id));
    if (!seat || !isSelfServer())
        return;
    // A copy, since the upgrade entry captures it and may run after the model's data has changed
    // or the model is gone.
    const SDominionSynInfoBase record = seat->getData();
    // The scout entry keeps this pointer, so the config row must outlive the open menu.
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(record.dominionId));
    if (!row)
        return;

    const int dominionId = row->ID;
    const int x = row->x;
    const int y = row->y;
    // Measured once when the menu opens. Scout and rally both use this value, not one taken at the
    // click.
    const float distance = distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y));
    const LeagueDataManager& league = *LeagueDataManager::singleton();

    mapmenu::DominionFacts facts;
    // Id 0 means no league. Without the first test a player with no league (0) would match a seat
    // whose ownerId is 0 and be treated as its owner.
    facts.ownLeague = league.getLeagueId() != 0 && league.getLeagueId() == record.ownerId;
    // Tests the rank's right alone, whoever holds the seat. It is passed on beside ownLeague, and
    // dominionMenu decides what the two together allow.
    facts.mayUpgrade =
        LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::UpgradeDominion, league.getSelfRank());

    CPopMenuInfoVec entries;
    // Entries are added in the order of the returned list. An operation that has no case below is
    // dropped silently, so a new one in the rules also needs a case here.
    for (const eMapOperation operation : mapmenu::dominionMenu(facts)) {
        switch (operation) {
        case eMapOperation::UpgradeDominion:
            entries.add(operation, [this, record](engine::Widget*) {
                removeMenu();
                // The league's own record is the fuller one; the map's answers for a territory it does not hold yet.
                SDominionInfoBase dominion;
                if (const ClientDominionInfo* own =
                        LeagueDataManager::singleton()->getDominionInfo(record.dominionId, false))
                    dominion = *own;
                else
                    dominion = {.dominionId = record.dominionId,
                                .level = static_cast<int16_t>(record.level),
                                .buildEndTime = record.buildupEnd};
                LeagueDominionInfoUI::ShowDominionUpgradeOrSpeedUpUI(dominion);
            });
            break;
        case eMapOperation::DominionMembers:
            entries.add(operation, [this, dominionId](engine::Widget*) {
                removeMenu();
                // Two separate requests, one for the simple data and one for the places. Nothing
                // is opened here.
                CDominionMemberManager::singleton()->requestDominionSimple(static_cast<unsigned>(dominionId));
                CDominionMemberManager::singleton()->requestDominionPlace(static_cast<unsigned>(dominionId));
            });
            break;
        case eMapOperation::DefendDominion:
            entries.add(operation, [this, dominionId](engine::Widget*) {
                removeMenu();
                checkProtect([dominionId] {
                    DominionDefenceUI::showUI(false, {.dominionId = static_cast<uint32_t>(dominionId)});
                });
            });
            break;
        case eMapOperation::Scout:
            entries.add(operation, [this, id, row, distance](engine::Widget*) {
                removeMenu();
                // The march queue is tested before the protection step, so a player who cannot
                // send an expedition is not taken through checkProtect for nothing.
                if (!HeroQueueDataManager::singleton()->canExpedition())
                    return;
                checkProtect([this, id, row, distance] {
                    callSpyUI(id, row->Investigation_Cost, row->x, row->y, distance, row->Icon,
                              tableText(row->TID).AsStdString(), true);
                });
            });
            break;
        case eMapOperation::Rally:
            entries.add(
                operation,
                [this, id, dominionId, distance](engine::Widget*) { rallyOnDominion(this, id, dominionId, distance); },
                [dominionId](const tModelPopMenuInfo& entry, ModelPopMenu& menu, SimpleCSReader& cell,
                             engine::Widget* root) {
                    // The default layout has to come first: the greying below changes the icon and
                    // button of a cell that is already filled.
                    menu.defaultCellLayout(entry, root);
                    if (!dominionAttackable(dominionId, false)) {
                        const Finder find(cell);
                        SetSpriteGray(find.optional<engine::ImageView>("icon"), true);
                        SetButtonGray(find.optional<engine::Button>("button"), true);
                    }
                });
            break;
        case eMapOperation::DominionDetails:
            entries.add(operation, [this, dominionId](engine::Widget*) {
                removeMenu();
                DominionInfoUI::showUI(false, {.dominionId = static_cast<uint32_t>(dominionId)});
            });
            break;
        case eMapOperation::DominionNews:
            entries.add(operation, [this, dominionId](engine::Widget*) {
                removeMenu();
                DominionInfomationManager::singleton()->reqDominionInfomaion(dominionId);
            });
            break;
        default:
            break;
        }
    }

    // The close callback wraps the usual one and then brings the name plate back. It finds the
    // seat by id again, as the model may have been removed while the menu was open.
    ModelPopMenu* menu = createModelPopMenu(
        [this, id, close = objectMenuClose(id)] {
            close();
            if (auto* shown = modelOf<CDominionCastleModel>(getObject(id)))
                shown->setNameIconVisible(true);
        },
        entries, x, y);
    // The panel comes first: the menu is brought into view with it.
    if (engine::Node* infoNode = menu->getInfoNode()) {
        MenuInfo_Dominion* panel = MenuInfo_Dominion::create();
        panel->setCoord(x, y);
        panel->setDominion(tableText(row->TID).AsStdString(), record.dominionId);
        infoNode->addChild(panel);
    }
    openObjectMenu(id, seat, menu);
    // The ring stands over the seat's plate.
    seat->setNameIconVisible(false);
}
