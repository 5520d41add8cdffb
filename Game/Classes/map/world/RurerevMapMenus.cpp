#include "map/world/RurerevMap.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/defence/CCityPlusUI.h"
#include "UI/dominion/DominionInfoUI.h"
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

namespace {

using mapmenu::nameWithLeague;

/// The tag of the coordinate panel of an empty tile's menu.
constexpr int kSpaceInfoTag = 3932278;
constexpr int kSpaceMenuSound = 15;
constexpr int kGatherSound = 12;
/// Menus stand this far above the models' base order, the tile marker a little above the ground's.
constexpr float kMenuOrder = 10;
constexpr float kMarkerOrder = 3;
/// Name plates of castles in this square around a menu's tile are hidden while it is open.
constexpr int kPlatesBefore = 12;
constexpr int kPlatesAfter = 9;
constexpr float kMonsterHighlightSeconds = 2;
constexpr float kTipSeconds = 2;
constexpr int kRallyOnCastle = 6;
constexpr int kRallyOnDominion = 9;

void showTitledTip(const char* title, const char* body)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const SSString first = texts.getText(title);
    const SSString second = texts.getText(body);
    CSystemTip::show({.imagePath = nullptr, .firstLine = &first, .secondLine = &second, .duration = kTipSeconds});
}

void showProtectionTip()
{
    showTitledTip("map_protect_noattack_title", "map_protect_noattack_text");
}

void showConfirmText(const char* textId, const char* buttonId, MessageBoxCallback then = nullptr)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.content = &texts.getConfig(textId);
    param.buttonText = &texts.getConfig(buttonId);
    CMessageBoxMgr::singleton()->showConfirm(param, std::move(then));
}

/// Opens the march dispatch dialog when a march may leave; otherwise the queue manager has told the player why.
void dispatchMarch(int marchType, float distance, HeroExpeditionUI::DispatchCallback start, int resourceId = 0)
{
    const HeroExpeditionUI::ShowData data{
        .dispatch = std::move(start), .marchKind = marchType, .distance = distance, .resourceKind = resourceId};
    RurerevMap::getInstance()->showQueueUI(HeroExpeditionUI::writeShowData(data));
}

uint64_t selfId()
{
    const PlayerUser* self = GetMainPlayer();
    return self ? static_cast<uint64_t>(self->getJovID()) : 0;
}

template <class Model>
Model* modelOf(const RurerevMap::ObjInfo* object)
{
    return object ? dynamic_cast<Model*>(object->model.get()) : nullptr;
}

void sendRecall(uint16_t queueId)
{
    CMSG_BACK_DEFEND recall;
    recall.queueIds.push_back(queueId);
    MessageSubject::singleton()->sendMessage(recall);
}

bool castleProtected(const MapCastleModel* castle)
{
    return castle && (castle->getData().state & 1) != 0;
}

std::string headPicture(int headId)
{
    const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(headId);
    return head ? head->smallIcon : std::string();
}

/// The dominion attack check: the league may take it, the rank may declare war, and the war season runs.
bool dominionAttackable(int dominionId, bool tips)
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    if (!league.checkDominionAttackable(dominionId, tips)) {
        if (tips)
            CSystemTip::showTid("war_tips_text2");
        return false;
    }
    if (!LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::DeclareWar, league.getSelfRank())) {
        if (tips)
            CSystemTip::showTid("war_tips_text3");
        return false;
    }
    uint32_t remaining = 0;
    if (!LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), remaining)) {
        if (tips)
            CSystemTip::showTid("war_tips_text4");
        return false;
    }
    return true;
}

} // namespace

// The menu machinery.

ModelPopMenu* RurerevMap::getOpenMenu() const
{
    return m_openMenu.get();
}

ModelPopMenu* RurerevMap::createModelPopMenu(std::function<void()> onClose,
                                             const std::vector<tModelPopMenuInfo>& entries, int x, int y)
{
    ModelPopMenu* menu = ModelPopMenu::create(std::move(onClose), entries);
    menu->setUserObject(engine::create<MapCoordForPopMenu>(x, y));
    if (x > 0 && y > 0)
        showHiddenPlates(false, x, y);
    return menu;
}

void RurerevMap::showHiddenPlates(bool visible, int x, int y)
{
    // Hiding leaves the tapped object's own plate; showing again restores every plate of the square.
    const uint64_t tapped = visible ? 0 : getObjectIdAtTile(x, y);
    for (int tileY = y - kPlatesBefore; tileY <= y + kPlatesAfter; ++tileY) {
        for (int tileX = x - kPlatesBefore; tileX <= x + kPlatesAfter; ++tileX) {
            const uint64_t id = getObjectIdAtTile(tileX, tileY);
            if (id == 0 || (tapped != 0 && id == tapped))
                continue;
            const ObjInfo* object = getObject(id);
            // Seats carry plates as castles do, and would stand under the menu's panel as well.
            if (object && (object->type == kObjCastle || object->type == kObjDominion)) {
                if (auto* castle = modelOf<MapCastleBaseModel>(object))
                    castle->setNameIconVisible(visible);
            }
        }
    }
}

void RurerevMap::onPopMenuRemoved()
{
    if (ModelPopMenu* menu = m_openMenu.get()) {
        if (auto* coord = dynamic_cast<MapCoordForPopMenu*>(menu->getUserObject()); coord && coord->onTile())
            showHiddenPlates(true, coord->x, coord->y);
    }
    m_openMenu = nullptr;
}

bool RurerevMap::getOpenSpaceMenuTile(int& x, int& y) const
{
    const ModelPopMenu* menu = m_openMenu.get();
    engine::Node* infoNode = menu ? menu->getInfoNode() : nullptr;
    const auto* panel =
        infoNode ? dynamic_cast<const MenuInfo_CoordOnly*>(infoNode->getChildByTag(kSpaceInfoTag)) : nullptr;
    if (!panel)
        return false;
    x = panel->getTileX();
    y = panel->getTileY();
    return true;
}

bool RurerevMap::isMenuOpenOnTile(int x, int y) const
{
    const ModelPopMenu* menu = m_openMenu.get();
    const auto* coord = menu ? dynamic_cast<const MapCoordForPopMenu*>(menu->getUserObject()) : nullptr;
    return coord && coord->x == x && coord->y == y;
}

void RurerevMap::reopenMenuAt(int x, int y)
{
    removeMenu();
    onMapTileHit(x, y);
}

void RurerevMap::removeMenu()
{
    if (ModelPopMenu* menu = m_openMenu.get())
        menu->close();
    m_openMenu = nullptr;
    if (m_menuModel) {
        m_menuModel->removeFromParent();
        m_menuModel = nullptr;
    }
}

float RurerevMap::menuScale() const
{
    const float zoom = m_view.scrollView() ? m_view.scrollView()->getZoomScale() : 1;
    return zoom > 0 ? 1 / zoom : 1;
}

void RurerevMap::setMenuToModel(MapBaseModel* model, bool)
{
    ModelPopMenu* menu = m_openMenu.get();
    if (!menu || !model || !m_view.container())
        return;
    engine::Vec2 place = model->getPosition();
    float scale = 1;
    if (engine::Node* anchor = model->getMenuNode(); anchor && anchor->getParent()) {
        place = m_view.container()->convertToNodeSpace(anchor->getParent()->convertToWorldSpace(anchor->getPosition()));
        scale = anchor->getScale();
    }
    if (menu->getParent() != m_view.container()) {
        menu->removeFromParent(false);
        m_view.container()->addChild(menu);
    }
    menu->setPosition(place);
    menu->setScale(scale * menuScale());
    menu->setLocalZOrder(static_cast<int>(m_view.zBase() + kMenuOrder));
}

void RurerevMap::setSelectedObjectID(uint64_t id)
{
    m_selectedObject = id;
    if (m_onSelectionChanged)
        m_onSelectionChanged(id);
}

void RurerevMap::openObjectMenu(uint64_t id, MapBaseModel* model, ModelPopMenu* menu)
{
    m_openMenu = menu;
    setSelectedObjectID(id);
    setMenuToModel(model, false);
    if (model)
        model->playHighlightEffect(true);
}

std::function<void()> RurerevMap::objectMenuClose(uint64_t id)
{
    return [this, id] {
        onPopMenuRemoved();
        if (m_selectedObject == id)
            setSelectedObjectID(0);
        if (const ObjInfo* object = getObject(id); object && object->model)
            object->model->playHighlightEffect(false);
    };
}

void RurerevMap::checkProtect(std::function<void()> action)
{
    if (!action)
        return;
    const CityPlusData* shield = CCityPlusManager::singleton()->getDataByCityPlusType(kShieldBoostKind);
    if (!shield || shield->secondsLeft() <= 0) {
        action();
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    TwoButtonParam param;
    param.content = &texts.getConfig("map_city_defend_limit_note_2");
    param.yesText = &texts.getConfig("mesbox_use_gold_check_btn");
    param.noText = &texts.getConfig("buygold_btn_no");
    CMessageBoxMgr::singleton()->showConfirm(param, [action = std::move(action)](eMessageBoxEvent result) {
        if (result == eMessageBoxEvent::Confirm)
            action();
    });
}

void RurerevMap::callSpyUI(uint64_t id, int64_t cost, int x, int y, float distance, const std::string& picture,
                           const std::string& name, bool dominion)
{
    SpyUIInfo info;
    info.targetId = id;
    info.picture = picture;
    info.name = name;
    info.coord = getTileKey(x, y);
    info.cost = cost;
    info.pictureKind = dominion ? SpyUIInfo::Dominion : SpyUIInfo::Castle;
    info.travelSeconds = mapmenu::scoutTravelSeconds(distance, CGlobalConfig::singleton()->getSpyInfoCfg()->speed);
    CSpyUI::showUI(false, {.info = info});
}

void RurerevMap::doMarch(int type, int x, int y, uint64_t targetId, const std::vector<int>& heroIds)
{
    CMSG_START_MARCH request;
    request.marchType = static_cast<uint8_t>(type);
    request.targetId = targetId;
    request.x = static_cast<uint16_t>(x);
    request.y = static_cast<uint16_t>(y);
    for (const int hero : heroIds)
        request.heroIds.push_back(static_cast<uint32_t>(hero));
    MessageSubject::singleton()->sendMessage(request);
}

// Empty tiles.

void RurerevMap::onShowSpaceMenu(int x, int y)
{
    if (m_openMenu) {
        removeMenu();
        return;
    }
    if (!m_view.container())
        return;

    mapmenu::SpaceFacts facts;
    facts.ownRealm = isSelfServer();
    if (!facts.ownRealm) {
        if (const SServerInfo* realm = CUserManager::singleton()->getServerInfo(getCurrentServer())) {
            facts.realmOpenToMigration = mapmenu::realmOpenToMigration(
                realm->openTime, CClientMapConfig::singleton()->ProtectionDay, SSTimer::getServerTime());
        }
    }
    facts.freeTile = x >= 0 && y >= 0 && x < m_view.mapWidth() && y < m_view.mapHeight() &&
                     getObjectIdAtTile(x, y) == 0 && !CachedTMXTileMap::isTileBlocked(x, y);

    CPopMenuInfoVec entries;
    for (const eMapOperation operation : mapmenu::spaceMenu(facts)) {
        switch (operation) {
        case eMapOperation::MoveCity:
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
                dispatchMarch(static_cast<int>(EMarchType::Camp),
                              distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y)),
                              [this, x, y](const std::vector<int>& heroes) {
                                  doMarch(static_cast<int>(EMarchType::Camp), x, y, 0, heroes);
                              });
            });
            break;
        default:
            break;
        }
    }
    if (entries.empty())
        return;

    if (!m_spaceMarker) {
        m_spaceMarker = engine::create<MapTileMarker>(m_view.scrollView());
        m_spaceMarker->initFromInfo(nullptr, -1, "", nullptr, 0);
        m_view.container()->addChild(m_spaceMarker);
    }
    m_spaceMarker->setPosition(convertTileCoordToNodeCoord({static_cast<float>(x), static_cast<float>(y)}));
    m_spaceMarker->setLocalZOrder(static_cast<int>(m_view.zBase() + kMarkerOrder));
    m_spaceMarker->playHighlightEffect(true);
    m_spaceMarker->setVisible(true);

    ModelPopMenu* menu = createModelPopMenu(
        [this] {
            onPopMenuRemoved();
            if (m_spaceMarker) {
                m_spaceMarker->playHighlightEffect(false);
                m_spaceMarker->setVisible(false);
            }
        },
        entries, x, y);
    m_openMenu = menu;
    setMenuToModel(m_spaceMarker.get(), false);
    if (engine::Node* infoNode = menu->getInfoNode()) {
        MenuInfo_CoordOnly* panel = MenuInfo_CoordOnly::create();
        panel->setCoord(x, y);
        panel->setTag(kSpaceInfoTag);
        infoNode->addChild(panel);
    }
    m_spaceMarker->playHighlightEffect(true);
    AudioManager::singleton()->PlayEffect(kSpaceMenuSound);
}

// Monsters.

void RurerevMap::onShowMonsterMenu(engine::Node*, uint64_t id)
{
    const ObjInfo* object = getObject(id);
    if (!object)
        return;
    removeMenu();
    auto* monster = modelOf<CMonsterModel>(object);
    if (!isSelfServer() || !monster)
        return;

    const uint32_t monsterId = monster->getData().typeId;
    const int x = object->tileX;
    const int y = object->tileY;
    MonsterAttackUI::showUI(false, {.monsterId = monsterId});
    if (MonsterAttackUI* dialog = MonsterAttackUI::_getDialog()) {
        dialog->setAttackButtonEvent([this, monsterId, id, x, y] {
            MonsterAttackUI::closeUI();
            dispatchMarch(static_cast<int>(EMarchType::AttackMonster),
                          distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y)),
                          [this, monsterId, id, x, y](const std::vector<int>& heroes) {
                              attackMonster(monsterId, id, x, y, heroes);
                          });
        });
    }
    monster->playHighlightEffect(true);
    monster->runAction(
        engine::act::callAfter(kMonsterHighlightSeconds, [weak = engine::WeakRef<CMonsterModel>(monster)] {
            if (CMonsterModel* model = weak.get())
                model->playHighlightEffect(false);
        }));
}

void RurerevMap::attackMonster(uint32_t monsterId, uint64_t id, int x, int y, const std::vector<int>& heroes)
{
    const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(monsterId);
    if (!row)
        return;
    const PlayerUser* self = GetMainPlayer();
    const int64_t nextLevel = self ? self->getExtraAttr(ExtraAttributeNumber::HighestMonsterKilled) + 1 : 0;
    if (row->lv == nextLevel) {
        int64_t power = 0;
        for (const int heroId : heroes) {
            if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId))
                power += hero->power + hero->getSoldierPower();
        }
        if (power < row->power) {
            showConfirmText("monster_text_10", "item_pop_btn_01", [this, id, x, y, heroes](eMessageBoxEvent result) {
                if (result == eMessageBoxEvent::Confirm)
                    doMarch(static_cast<int>(EMarchType::AttackMonster), x, y, id, heroes);
            });
            return;
        }
    }
    doMarch(static_cast<int>(EMarchType::AttackMonster), x, y, id, heroes);
}

// Resource fields.

void RurerevMap::onShowResourceMenu(engine::Node*, uint64_t id)
{
    const ObjInfo* object = getObject(id);
    if (!object)
        return;
    if (m_openMenu) {
        removeMenu();
        return;
    }
    auto* field = modelOf<MapResourceModel>(object);
    if (!field)
        return;

    const MapResourceModel::ResourceSyncInfo record = field->getData();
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
    for (const eMapOperation operation : mapmenu::resourceMenu(facts)) {
        switch (operation) {
        case eMapOperation::Information:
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
                entries.add(operation, [help](engine::Widget*) {
                    if (!help.empty())
                        callHelpUI(help);
                });
            }
            break;
        case eMapOperation::RecallTroops:
            entries.add(operation, [this, queue = gatheringQueue](engine::Widget*) {
                removeMenu();
                sendRecall(queue);
            });
            break;
        case eMapOperation::HolderProfile:
            entries.add(operation, [this, occupant = record.occupantId](engine::Widget*) {
                CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(occupant),
                                                             static_cast<unsigned>(getCurrentServer()));
            });
            break;
        case eMapOperation::Scout:
            entries.add(operation, [this, id](engine::Widget*) {
                if (HeroQueueDataManager::singleton()->canExpedition())
                    checkProtect([this, id] { scoutField(id); });
                removeMenu();
            });
            break;
        case eMapOperation::Attack:
            entries.add(operation, [this, id, resourceId](engine::Widget*) {
                removeMenu();
                checkProtect([this, id, resourceId] {
                    const ObjInfo* target = getObject(id);
                    if (!target)
                        return;
                    gatherAt(id, target->tileX, target->tileY, resourceId);
                });
            });
            break;
        case eMapOperation::Gather:
        case eMapOperation::Train:
            entries.add(operation, [this, id, x, y, resourceId](engine::Widget*) {
                removeMenu();
                const ObjInfo* target = getObject(id);
                if (!target || !target->model)
                    return;
                gatherAt(id, x, y, resourceId);
                AudioManager::singleton()->PlayEffect(kGatherSound);
            });
            break;
        default:
            break;
        }
    }

    ModelPopMenu* menu = createModelPopMenu(objectMenuClose(id), entries, x, y);
    m_openMenu = menu;
    setSelectedObjectID(id);
    setMenuToModel(field, false);

    MenuInfo_Resource* panel = MenuInfo_Resource::create();
    panel->setCoord(x, y);
    panel->initInfo(record, row);
    showFieldFigure(*panel, *field, training);
    if (engine::Node* infoNode = menu->getInfoNode())
        infoNode->addChild(panel);
    field->playHighlightEffect(true);
}

void RurerevMap::showFieldFigure(MenuInfo_Resource& panel, const MapResourceModel& field, bool training)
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
    const int64_t elapsedMs = static_cast<int64_t>(SSTimer::getTimeCountMS() - record.syncTime);
    const mapmenu::FieldFigure figure = mapmenu::heldFieldFigure(training, record.amount, record.gatherRate, elapsedMs);
    engine::Text* amount = panel.getAmountText();
    if (training) {
        setImageTexture(panel.getIcon(), field.getIcon());
        setString(amount, FormatTime(static_cast<uint32_t>(figure.value), E_FormateTimeType::Seconds));
        if (amount && figure.countdownSeconds > 0) {
            const int64_t from = figure.value;
            amount->runAction(CCustomTextAction::create(figure.countdownSeconds, [from](float elapsed) {
                return FormatTime(static_cast<uint32_t>(std::max<int64_t>(0, from - static_cast<int64_t>(elapsed))),
                                  E_FormateTimeType::Seconds);
            }));
        }
        return;
    }
    panel.setResource(field.getIcon(), static_cast<int>(figure.value));
    if (amount && figure.countdownSeconds > 0) {
        const int64_t total = record.amount;
        const int64_t rate = record.gatherRate;
        const uint32_t since = record.syncTime;
        amount->runAction(CCustomTextAction::create(figure.countdownSeconds, [total, rate, since](float) {
            const auto elapsedMs = static_cast<int64_t>(SSTimer::getTimeCountMS() - since);
            return SSString::of(mapmenu::heldFieldAmountAt(total, rate, elapsedMs));
        }));
    }
}

void RurerevMap::gatherAt(uint64_t id, int x, int y, int resourceId)
{
    dispatchMarch(
        static_cast<int>(EMarchType::Gather), distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y)),
        [this, id, x, y](const std::vector<int>& heroes) {
            doMarch(static_cast<int>(EMarchType::Gather), x, y, id, heroes);
        },
        resourceId);
}

void RurerevMap::scoutField(uint64_t id)
{
    const ObjInfo* object = getObject(id);
    const auto* field = modelOf<MapResourceModel>(object);
    if (!field)
        return;
    const MapResourceModel::ResourceSyncInfo& record = field->getData();
    callCastleSpyUI(id, record.occupantLevel, object->tileX, object->tileY,
                    distanceFromMyCastle(static_cast<float>(object->tileX), static_cast<float>(object->tileY)),
                    headPicture(record.occupantHead),
                    nameWithLeague(record.occupantLeagueShortName, record.occupantName));
}

// Castles.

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
    removeMenu();
    auto* castle = modelOf<MapCastleModel>(object);
    if (!castle)
        return;

    const SCastleSynInfoBase record = castle->getData();
    const int x = object->tileX;
    const int y = object->tileY;
    const float distance = distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y));
    const LeagueDataManager& league = *LeagueDataManager::singleton();

    mapmenu::CastleFacts facts;
    facts.own = id == selfId();
    facts.ownRealm = isSelfServer();
    facts.member = league.isMember(id);
    facts.hasMarket = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::Market) > 0;
    facts.isProtected = castleProtected(castle);

    CPopMenuInfoVec entries;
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
                if (CMainUI* hud = CMainUI::_getDialog())
                    hud->onClickPlayerMap();
            });
            break;
        case eMapOperation::PlayerProfile:
            entries.add(operation, [this, id](engine::Widget*) {
                removeMenu();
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
                if (castleProtected(modelOf<MapCastleModel>(getObject(id)))) {
                    showProtectionTip();
                    return;
                }
                checkProtect([this, id, x, y, distance] {
                    dispatchMarch(static_cast<int>(EMarchType::AttackCity), distance,
                                  [this, id, x, y](const std::vector<int>& heroes) {
                                      doMarch(static_cast<int>(EMarchType::AttackCity), x, y, id, heroes);
                                  });
                });
            });
            break;
        case eMapOperation::Scout:
            entries.add(operation, [this, id](engine::Widget*) {
                removeMenu();
                if (castleProtected(modelOf<MapCastleModel>(getObject(id)))) {
                    showProtectionTip();
                    return;
                }
                if (HeroQueueDataManager::singleton()->canExpedition())
                    checkProtect([this, id] { scoutCastle(id); });
            });
            break;
        case eMapOperation::Rally:
            entries.add(
                operation, [this, id, distance](engine::Widget*) { rallyOnCastle(id, distance); },
                [](const tModelPopMenuInfo& entry, ModelPopMenu& menu, SimpleCSReader& cell, engine::Widget* root) {
                    menu.defaultCellLayout(entry, root);
                    if (!LeagueDataManager::singleton()->isSelfInLeague())
                        SetSpriteGray(Finder(cell).optional<engine::ImageView>("icon"), true);
                });
            break;
        default:
            break;
        }
    }

    auto close = objectMenuClose(id);
    ModelPopMenu* menu = createModelPopMenu(
        [this, id, close = std::move(close)] {
            close();
            if (getObject(id))
                removePendingCallback(id);
        },
        entries, x, y);
    openObjectMenu(id, castle, menu);
    // The ring stands over the castle's own plate, which comes back with the others when the menu closes.
    castle->setNameIconVisible(false);
    if (engine::Node* infoNode = menu->getInfoNode()) {
        MenuInfo_Castle* panel = MenuInfo_Castle::create();
        panel->setCoord(x, y);
        panel->setName(nameWithLeague(record.leagueShortName, record.ownerName));
        infoNode->addChild(panel);
    }
}

void RurerevMap::scoutCastle(uint64_t id)
{
    const ObjInfo* object = getObject(id);
    const auto* castle = modelOf<MapCastleModel>(object);
    if (!castle)
        return;
    const SCastleSynInfoBase& record = castle->getData();
    callCastleSpyUI(id, record.level, object->tileX, object->tileY,
                    distanceFromMyCastle(static_cast<float>(object->tileX), static_cast<float>(object->tileY)),
                    headPicture(record.headId), nameWithLeague(record.leagueShortName, record.ownerName));
}

void RurerevMap::rallyOnCastle(uint64_t id, float distance)
{
    removeMenu();
    if (!LeagueDataManager::singleton()->isSelfInLeague()) {
        showConfirmText("war_tips_text1", "item_pop_btn_01");
        return;
    }
    const ObjInfo* object = getObject(id);
    if (!object)
        return;
    if (castleProtected(modelOf<MapCastleModel>(object))) {
        showProtectionTip();
        return;
    }
    checkProtect([this, id, distance] {
        LeagueWarDeclareUI::showUI(false, {.firstFlag = false,
                                           .secondFlag = true,
                                           .dominionId = 0,
                                           .first = -1,
                                           .second = -1,
                                           .onChosen = [this, id, distance](int timeType, bool) {
                                               dispatchMarch(kRallyOnCastle, distance,
                                                             [id, timeType](const std::vector<int>& heroes) {
                                                                 sendRally(kRallyOnCastle, id, timeType, 0, heroes);
                                                             });
                                           }});
    });
}

void RurerevMap::sendRally(int marchType, uint64_t targetId, int timeType, uint32_t context,
                           const std::vector<int>& heroIds)
{
    CMSG_START_BUILDUP request;
    request.marchType = static_cast<uint8_t>(marchType);
    request.targetId = targetId;
    request.timeType = static_cast<uint8_t>(timeType);
    request.context = context;
    for (const int hero : heroIds)
        request.heroIds.push_back(static_cast<uint32_t>(hero));
    MessageSubject::singleton()->sendMessage(request);
}

void RurerevMap::onShowThirdCastleMenu(engine::Node*, uint64_t id)
{
    const ObjInfo* object = getObject(id);
    if (!object)
        return;
    if (m_openMenu) {
        removeMenu();
        return;
    }
    auto* stronghold = modelOf<MapThirdCastleModel>(object);
    if (!stronghold)
        return;

    const uint32_t npcId = stronghold->getData().npcId;
    CPopMenuInfoVec entries;
    entries.add(eMapOperation::Information, [npcId](engine::Widget*) {
        if (const DominionNpcConfigData* row = CDominionNpcConfig::singleton()->getinfo(npcId))
            callHelpUI(row->CastleStory);
    });
    ModelPopMenu* menu = ModelPopMenu::create(objectMenuClose(id), entries);
    menu->setUserObject(engine::create<MapCoordForPopMenu>(-1, -1));
    openObjectMenu(id, stronghold, menu);
}

// Dominions, tents and harbors.

void RurerevMap::onShowDominionMenu(engine::Node*, uint64_t id)
{
    const ObjInfo* object = getObject(id);
    auto* seat = modelOf<CDominionCastleModel>(object);
    if (!seat)
        return;
    if (m_openMenu) {
        removeMenu();
        return;
    }
    if (!isSelfServer())
        return;
    const SDominionSynInfoBase record = seat->getData();
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(record.dominionId));
    if (!row)
        return;

    const int dominionId = row->ID;
    const int x = row->x;
    const int y = row->y;
    const float distance = distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y));
    const LeagueDataManager& league = *LeagueDataManager::singleton();

    mapmenu::DominionFacts facts;
    facts.ownLeague = league.getLeagueId() != 0 && league.getLeagueId() == record.ownerId;
    facts.mayUpgrade =
        LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::UpgradeDominion, league.getSelfRank());

    CPopMenuInfoVec entries;
    for (const eMapOperation operation : mapmenu::dominionMenu(facts)) {
        switch (operation) {
        case eMapOperation::UpgradeDominion:
            entries.add(operation, [this, record](engine::Widget*) {
                removeMenu();
                LeagueDominionInfoUI::ShowDominionUpgradeOrSpeedUpUI(
                    {.dominionId = record.dominionId, .level = record.level, .buildupEnd = record.buildupEnd});
            });
            break;
        case eMapOperation::DominionMembers:
            entries.add(operation, [this, dominionId](engine::Widget*) {
                removeMenu();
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
                [this, id, dominionId, distance](engine::Widget*) { rallyOnDominion(id, dominionId, distance); },
                [dominionId](const tModelPopMenuInfo& entry, ModelPopMenu& menu, SimpleCSReader& cell,
                             engine::Widget* root) {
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

    ModelPopMenu* menu = createModelPopMenu(
        [this, id, close = objectMenuClose(id)] {
            close();
            if (auto* shown = modelOf<CDominionCastleModel>(getObject(id)))
                shown->setNameIconVisible(true);
        },
        entries, x, y);
    openObjectMenu(id, seat, menu);
    // The ring stands over the seat's plate.
    seat->setNameIconVisible(false);
    if (engine::Node* infoNode = menu->getInfoNode()) {
        MenuInfo_Dominion* panel = MenuInfo_Dominion::create();
        panel->setCoord(x, y);
        panel->setDominion(tableText(row->TID).AsStdString(), record.dominionId);
        infoNode->addChild(panel);
    }
}

void RurerevMap::rallyOnDominion(uint64_t id, int dominionId, float distance)
{
    removeMenu();
    if (!dominionAttackable(dominionId, true))
        return;
    const auto* seat = modelOf<CDominionCastleModel>(getObject(id));
    if (seat && seat->getData().shieldEnd > SSTimer::getServerTime()) {
        showConfirmText("domain_war_shield_tips", "ui_msg_btn_confirm");
        return;
    }
    checkProtect([this, id, dominionId, distance] {
        LeagueWarDeclareUI::showUI(
            false, {.firstFlag = false,
                    .secondFlag = true,
                    .dominionId = static_cast<uint32_t>(dominionId),
                    .first = -1,
                    .second = -1,
                    .onChosen = [id, dominionId, distance](int timeType, bool withContext) {
                        dispatchMarch(kRallyOnDominion, distance,
                                      [id, dominionId, timeType, withContext](const std::vector<int>& heroes) {
                                          const uint32_t context =
                                              withContext ? LeagueDominionDataManager::singleton()->reqBuildUpContext(
                                                                static_cast<uint32_t>(dominionId))
                                                          : 0;
                                          sendRally(kRallyOnDominion, id, timeType, context, heroes);
                                      });
                    }});
    });
}

void RurerevMap::onShowTentMenu(engine::Node*, uint64_t id)
{
    const ObjInfo* object = getObject(id);
    auto* tent = modelOf<CMarchTentModel>(object);
    if (!tent)
        return;
    if (m_openMenu) {
        removeMenu();
        return;
    }
    if (!isSelfServer())
        return;

    const SStationSynInfoBase station = tent->getStation();
    mapmenu::TentFacts facts;
    facts.own = station.ownerId == selfId();
    facts.member = LeagueDataManager::singleton()->isMember(station.ownerId);
    std::optional<uint16_t> queue;
    for (const SDefendStationSyncInfo& defence : LeagueDataManager::singleton()->getAllDefendInfo().stations) {
        if (defence.x == station.x && defence.y == station.y) {
            queue = static_cast<uint16_t>(defence.queueId);
            break;
        }
    }
    facts.defenceListed = queue.has_value();
    const std::optional<mapmenu::Operations> operations = mapmenu::tentMenu(facts);
    if (!operations)
        return;

    const int x = station.x;
    const int y = station.y;
    CPopMenuInfoVec entries;
    for (const eMapOperation operation : *operations) {
        switch (operation) {
        case eMapOperation::HolderProfile:
            entries.add(operation, [this, owner = station.ownerId](engine::Widget*) {
                CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(owner),
                                                             static_cast<unsigned>(getCurrentServer()));
            });
            break;
        case eMapOperation::MarchDetails:
            entries.add(operation, [this, id](engine::Widget*) {
                removeMenu();
                if (auto* model = modelOf<CMarchTentModel>(getObject(id)))
                    model->showMarchInfo();
            });
            break;
        case eMapOperation::RecallTroops:
            entries.add(operation, [this, queue = queue.value_or(0)](engine::Widget*) {
                removeMenu();
                sendRecall(queue);
            });
            break;
        case eMapOperation::Scout:
            entries.add(operation, [this, id, station](engine::Widget*) {
                if (HeroQueueDataManager::singleton()->canExpedition()) {
                    checkProtect([this, id, station] {
                        callCastleSpyUI(
                            id, station.ownerCastleLevel, station.x, station.y,
                            distanceFromMyCastle(static_cast<float>(station.x), static_cast<float>(station.y)),
                            headPicture(station.ownerHead),
                            nameWithLeague(station.ownerLeagueShortName, station.ownerName));
                    });
                }
                removeMenu();
            });
            break;
        case eMapOperation::Attack:
            entries.add(operation, [this, id, x, y](engine::Widget*) {
                removeMenu();
                checkProtect([this, id, x, y] {
                    dispatchMarch(static_cast<int>(EMarchType::Camp),
                                  distanceFromMyCastle(static_cast<float>(x), static_cast<float>(y)),
                                  [this, id, x, y](const std::vector<int>& heroes) {
                                      doMarch(static_cast<int>(EMarchType::Camp), x, y, id, heroes);
                                  });
                });
            });
            break;
        default:
            break;
        }
    }

    ModelPopMenu* menu = createModelPopMenu(objectMenuClose(id), entries, x, y);
    openObjectMenu(id, tent, menu);
}

void RurerevMap::onShowHarborMenu(engine::Node*, uint64_t id)
{
    const ObjInfo* object = getObject(id);
    if (!object || !object->model)
        return;
    if (m_openMenu) {
        removeMenu();
        return;
    }
    CPopMenuInfoVec entries;
    entries.add(eMapOperation::Expeditions, [this](engine::Widget*) {
        removeMenu();
        CLaunchExpedition::singleton()->requestExpeditionInfo();
    });
    ModelPopMenu* menu = createModelPopMenu(objectMenuClose(id), entries, object->tileX, object->tileY);
    openObjectMenu(id, object->model.get(), menu);
}
