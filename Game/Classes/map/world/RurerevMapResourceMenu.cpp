// A resource field's menu.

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

// Shows a time for a training field and an amount of the resource for others. On a free field the
// figure stands still; on a held one it is worked out from the time since the record was synced
// and then kept running by an action on the text.
void showFieldFigure(MenuInfo_Resource& panel, const MapResourceModel& field, bool training)
{
    const MapResourceModel::ResourceSyncInfo& record = field.getData();
    if (record.occupantId == 0) {
        if (training) {
            setImageTexture(panel.getIcon(), field.getIcon());
            setString(panel.getAmountText(), FormatTime(record.amount, E_FormateTimeType::Seconds));
        } else {
            panel.setResource(field.getIcon(), field.getResourceCount());
        }
        return;
    }
    // The record's amount dates from syncTime, so the time passed since then must be counted in;
    // without it, a ring opened late would show an old figure.
    const int64_t elapsedMs = static_cast<int64_t>(SSTimer::getTimeCountMS() - record.syncTime);
    const mapmenu::FieldFigure figure = mapmenu::heldFieldFigure(training, record.amount, record.gatherRate, elapsedMs);
    engine::Text* amount = panel.getAmountText();
    if (training) {
        setImageTexture(panel.getIcon(), field.getIcon());
        // The text is set before the action starts, since with no countdown left no action runs
        // and this figure stays.
        setString(amount, FormatTime(static_cast<uint32_t>(figure.value), E_FormateTimeType::Seconds));
        if (amount && figure.countdownSeconds > 0) {
            const int64_t from = figure.value;
            amount->runAction(CCustomTextAction::create(figure.countdownSeconds, [from](float elapsed) {
                // The elapsed seconds lose their fraction: from 90, after 12.7 seconds, the text
                // shows 78. The floor at zero matters because a negative number cast to unsigned
                // would turn into a huge time.
                return FormatTime(static_cast<uint32_t>(std::max<int64_t>(0, from - static_cast<int64_t>(elapsed))),
                                  E_FormateTimeType::Seconds);
            }));
        }
        return;
    }
    panel.setResource(field.getIcon(), static_cast<int>(figure.value));
    if (amount && figure.countdownSeconds > 0) {
        // The action outlives this call, so it gets copies and not the record reference.
        const int64_t total = record.amount;
        const int64_t rate = record.gatherRate;
        const uint32_t since = record.syncTime;
        // Unlike the training countdown, this one ignores the action's own elapsed time and reads
        // the clock at each update, so the amount follows the same reckoning from syncTime as the
        // first figure.
        amount->runAction(CCustomTextAction::create(figure.countdownSeconds, [total, rate, since](float) {
            const auto elapsedMs = static_cast<int64_t>(SSTimer::getTimeCountMS() - since);
            return SSString::of(mapmenu::heldFieldAmountAt(total, rate, elapsedMs));
        }));
    }
}

/// Dispatches a gathering, which is also how a field held by another player is attacked.
void gatherAt(RurerevMap* map, uint64_t id, int x, int y, int resourceId)
{
    dispatchMarch(
        static_cast<int>(EMarchType::Gather), map->distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y)),
        [map, id, x, y](const std::vector<int>& heroes) {
            // The tile is the one given when the hero choice was opened; it is not looked up again
            // when the heroes come back.
            map->doMarch(static_cast<int>(EMarchType::Gather), x, y, id, heroes);
        },
        resourceId);
}

// Looks the field up by its id, because a shield confirmation may have stood between the press and
// this call. If the field has gone meanwhile, nothing opens.
void scoutField(RurerevMap* map, uint64_t id)
{
    const RurerevMap::ObjInfo* object = map->getObject(id);
    const auto* field = modelOf<MapResourceModel>(object);
    if (!field)
        return;
    const MapResourceModel::ResourceSyncInfo& record = field->getData();
    // The holder's level sets the price of scouting, and callCastleSpyUI opens no dialog when
    // there is no price for that level.
    map->callCastleSpyUI(
        id, record.occupantLevel, object->tileX, object->tileY,
        map->distanceFromMyCastle(static_cast<float>(object->tileX), static_cast<float>(object->tileY)),
        headPicture(record.occupantHead), nameWithLeague(record.occupantLeagueShortName, record.occupantName));
}

} // namespace

// Gathers the facts about the field, lets mapmenu::resourceMenu choose the operations from them,
// and gives each one its action. The actions hold ids and copied values, and those that need the
// field find it again when pressed, since it can change or vanish while the ring is open.
void RurerevMap::onShowResourceMenu(engine::Node*, uint64_t id)
{
    const ObjInfo* object = getObject(id);
    auto* field = menuModel<MapResourceModel>(*this, object);
    if (!field)
        return;

    // A copy, so the facts, the entries and the panel's initInfo work from one state of the field.
    const MapResourceModel::ResourceSyncInfo record = field->getData();
    // The row may be null for a type that the configuration lacks: the field then counts as not
    // training and its help text is empty.
    const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(record.typeId);
    const int x = object->tileX;
    const int y = object->tileY;
    const ResourceCollectInfo* gatheringHere =
        getResourceCollectInfo(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    // The queue that gathers here, when one does.
    const uint16_t gatheringQueue = gatheringHere ? gatheringHere->queueId : 0;

    mapmenu::ResourceFacts facts;
    facts.gatheringHere = gatheringHere != nullptr;
    facts.ownRealm = isSelfServer();
    facts.occupantId = record.occupantId;
    facts.occupantIsMember = LeagueDataManager::singleton()->isMember(record.occupantId);
    facts.training = row && row->type == mapmenu::kTrainingResourceType;
    const bool training = facts.training;
    const std::string help = row ? row->desc : std::string();
    const int resourceId = static_cast<int>(record.typeId);

    CPopMenuInfoVec entries;
    // Entries are added in the order in which the rules return the operations.
    for (const eMapOperation operation : mapmenu::resourceMenu(facts)) {
        switch (operation) {
        case eMapOperation::Information:
            // With the player's own troops gathering here the button opens the details of their
            // work; otherwise it shows the type's help text.
            if (facts.gatheringHere) {
                entries.add(operation, [this, id, training](engine::Widget*) {
                    removeMenu();
                    auto* model = modelOf<MapResourceModel>(getObject(id));
                    if (!model)
                        return;
                    if (training)
                        MapDetailTrainUI::showUI(false, {.field = model->getData()});
                    else
                        MapDetailCollectUI::showUI(false, {.field = model->getData()});
                });
            } else {
                // The ring stays open behind the help, and an empty text makes the press do
                // nothing.
                entries.add(operation, [help](engine::Widget*) {
                    if (!help.empty())
                        callHelpUI(help);
                });
            }
            break;
        case eMapOperation::RecallTroops:
            // The entry keeps the queue's number and not the gathering record, which belongs to
            // the march manager and may be gone by the time of the press.
            entries.add(operation, [this, queue = gatheringQueue](engine::Widget*) {
                removeMenu();
                sendRecall(queue);
            });
            break;
        case eMapOperation::HolderProfile:
            // The request names the server whose map is shown, which need not be the player's own.
            entries.add(operation, [this, occupant = record.occupantId](engine::Widget*) {
                CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(occupant),
                                                             static_cast<unsigned>(getCurrentServer()));
            });
            break;
        case eMapOperation::Scout:
            entries.add(operation, [this, id](engine::Widget*) {
                // checkProtect runs the scouting at once without a shield, or leaves it to the
                // confirm box. The ring closes below in either case, even when no expedition is
                // possible.
                if (HeroQueueDataManager::singleton()->canExpedition())
                    checkProtect([this, id] { scoutField(this, id); });
                removeMenu();
            });
            break;
        case eMapOperation::Attack:
            entries.add(operation, [this, id, resourceId](engine::Widget*) {
                removeMenu();
                checkProtect([this, id, resourceId] {
                    // The player may take a while to confirm giving up the shield, so the field
                    // and its tile are read only afterwards; a field that has gone drops the
                    // attack.
                    const ObjInfo* target = getObject(id);
                    if (!target)
                        return;
                    gatherAt(this, id, target->tileX, target->tileY, resourceId);
                });
            });
            break;
        // Both operations send the same gather march and differ only in the button. Neither goes
        // through checkProtect, so a running shield raises no question here, as it does for an
        // attack.
        case eMapOperation::Gather:
        case eMapOperation::Train:
            entries.add(operation, [this, id, x, y, resourceId](engine::Widget*) {
                removeMenu();
                const ObjInfo* target = getObject(id);
                if (!target || !target->model)
                    return;
                gatherAt(this, id, x, y, resourceId);
                AudioManager::singleton()->PlayEffect(kGatherSound);
            });
            break;
        // An operation without a case above gets no button.
        default:
            break;
        }
    }

    // The closing callback shows the hidden name plates again, clears the selection if it is still
    // this field, and turns off the highlight set below.
    ModelPopMenu* menu = createModelPopMenu(objectMenuClose(id), entries, x, y);
    // This must come before setMenuToModel and fitMenuInView: both take the ring from m_openMenu
    // and do nothing while it is null.
    m_openMenu = menu;
    setSelectedObjectID(id);
    setMenuToModel(field, false);

    MenuInfo_Resource* panel = MenuInfo_Resource::create();
    panel->setCoord(x, y);
    panel->initInfo(record, row);
    showFieldFigure(*panel, *field, training);
    // The panel has to hang on the ring before fitMenuInView, which measures the panel's box along
    // with the cells. That is why the steps of openObjectMenu are spelled out here, with the panel
    // put in between.
    if (engine::Node* infoNode = menu->getInfoNode())
        infoNode->addChild(panel);
    field->playHighlightEffect(true);
    fitMenuInView();
}
