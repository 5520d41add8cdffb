#include "net/messages/map.h"
#include "base/Unbuilt.h"
#include "base/core/DataStream.h"
#include "map/menu/CMapTimeProgressInfo.h"
#include "map/menu/MenuInfo_Castle.h"
#include "map/menu/MenuInfo_Dominion.h"
#include "map/menu/MenuInfo_March.h"
#include "map/menu/MenuInfo_MarchLine.h"
#include "map/menu/MenuInfo_Resource.h"
#include "map/model/CMapNPCModel.h"
#include "map/world/MapOverlay.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/march.h"

// Until the map's own handlers for these exist, the server's pushes are dropped on purpose.
void RurerevMap::ignoreUnbuiltPushes()
{
    MessageSubject& hub = *MessageSubject::singleton();
    hub.ignoreMessage<CMSG_SYNC_MARCH>();
    hub.ignoreMessage<CMSG_SYNC_REMOVE_MARCH>();
    hub.ignoreMessage<CMSG_NOTIFY_OWNER_MARCH>();
    hub.ignoreMessage<CMSG_NOTIFY_COLLECT_INFO>();
    hub.ignoreMessage<CMSG_NOTIFY_STOP_COLLECT>();
    hub.ignoreMessage<CMSG_NOTIFY_MARCH_END>();
    hub.ignoreMessage<CMSG_SYNC_NAME_INFO>();
    hub.ignoreMessage<CMSG_SYNC_MARCH_ARMY_INFO>();
    hub.ignoreMessage<CMSG_SYNC_BATTLE_INFO>();
    hub.ignoreMessage<CMSG_SYNC_OWNER_BUILDUP>();
    hub.ignoreMessage<CMSG_RESPONSE_MONSTER_POS>();
}

void RurerevMap::removeMenu()
{
    UNBUILT();
}

void RurerevMap::onShowSpaceMenu(int, int)
{
    UNBUILT();
}

void RurerevMap::onShowResourceMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowMonsterMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowCastleMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowThirdCastleMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowDominionMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowTentMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowHarborMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowMarchMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowLineMenu(engine::Vec2, uint64_t)
{
    UNBUILT();
}

ModelPopMenu* RurerevMap::createModelPopMenu(std::function<void()>, const std::vector<tModelPopMenuInfo>&, int, int)
{
    UNBUILT();
    return nullptr;
}

void RurerevMap::onPopMenuRemoved()
{
    UNBUILT();
}

void RurerevMap::setMenuToModel(MapBaseModel*, bool)
{
    UNBUILT();
}

ModelPopMenu* RurerevMap::getOpenMenu() const
{
    UNBUILT();
    return nullptr;
}

void RurerevMap::setSelectedObjectID(uint64_t)
{
    UNBUILT();
}

void RurerevMap::setPendingCallback(uint64_t, std::function<void(uint64_t)>)
{
    UNBUILT();
}

bool RurerevMap::runPendingCallback(uint64_t)
{
    UNBUILT();
    return false;
}

void RurerevMap::removePendingCallback(uint64_t)
{
    UNBUILT();
}

void RurerevMap::checkProtect(std::function<void()>)
{
    UNBUILT();
}

void RurerevMap::callSpyUI(uint64_t, int64_t, int, int, float, const std::string&, const std::string&, bool)
{
    UNBUILT();
}

void RurerevMap::doMarch(int, int, int, uint64_t, const std::vector<int>&)
{
    UNBUILT();
}

void RurerevMap::doMarchSpeedUp(engine::Node*, uint64_t)
{
    UNBUILT();
}

bool RurerevMap::followMarch(uint64_t, float)
{
    UNBUILT();
    return false;
}

bool RurerevMap::checkShowCastle(engine::Vec2)
{
    UNBUILT();
    return false;
}

void RurerevMap::showMovingModel(int, int)
{
    UNBUILT();
}

CMarchModel* RurerevMap::getMarchModel(uint64_t) const
{
    UNBUILT();
    return nullptr;
}

RurerevMapLine* RurerevMap::getMarchLine(uint64_t) const
{
    UNBUILT();
    return nullptr;
}

std::optional<int> RurerevMap::getOwnMarchServer(uint64_t) const
{
    UNBUILT();
    return std::nullopt;
}

void RurerevMap::focusOnMarch(uint64_t)
{
    UNBUILT();
}

std::optional<uint16_t> RurerevMap::getGatheringQueueAt(int, int) const
{
    UNBUILT();
    return std::nullopt;
}

bool RurerevMap::applyDominion(const SDominionSynInfoBase&, ObjInfo&)
{
    UNBUILT();
    return false;
}

bool RurerevMap::applyHarbor(uint64_t, uint32_t, const std::string&, ObjInfo&)
{
    UNBUILT();
    return false;
}

MenuInfo_CoordOnly* MenuInfo_CoordOnly::create()
{
    UNBUILT();
    return nullptr;
}

void MenuInfo_CoordOnly::setCoord(int, int)
{
    UNBUILT();
}

std::string MenuInfo_CoordOnly::shareText() const
{
    UNBUILT();
    return {};
}

void MenuInfo_CoordOnly::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

void MenuInfo_CoordOnly::onShare()
{
    UNBUILT();
}

MenuInfo_Castle* MenuInfo_Castle::create()
{
    UNBUILT();
    return nullptr;
}

void MenuInfo_Castle::setName(std::string_view)
{
    UNBUILT();
}

std::string MenuInfo_Castle::shareText() const
{
    UNBUILT();
    return {};
}

void MenuInfo_Castle::onShare()
{
    UNBUILT();
}

MenuInfo_Dominion* MenuInfo_Dominion::create()
{
    UNBUILT();
    return nullptr;
}

void MenuInfo_Dominion::setDominion(const std::string&, uint32_t)
{
    UNBUILT();
}

std::string MenuInfo_Dominion::shareText() const
{
    UNBUILT();
    return {};
}

void MenuInfo_Dominion::onShare()
{
    UNBUILT();
}

MenuInfo_Resource* MenuInfo_Resource::create()
{
    UNBUILT();
    return nullptr;
}

void MenuInfo_Resource::initInfo(const MapResourceModel::ResourceSyncInfo&, const SResourceConfigInfo*)
{
    UNBUILT();
}

void MenuInfo_Resource::setResource(const std::string&, int)
{
    UNBUILT();
}

void MenuInfo_Resource::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

MenuInfo_March* MenuInfo_March::create()
{
    UNBUILT();
    return nullptr;
}

void MenuInfo_March::setCoord(int, int)
{
    UNBUILT();
}

void MenuInfo_March::setName(std::string_view)
{
    UNBUILT();
}

void MenuInfo_March::setExpedition(const std::string&, int)
{
    UNBUILT();
}

void MenuInfo_March::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

MenuInfo_MarchLine* MenuInfo_MarchLine::create()
{
    UNBUILT();
    return nullptr;
}

void MenuInfo_MarchLine::setInfo(const std::string&, float)
{
    UNBUILT();
}

void MenuInfo_MarchLine::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

CMapTimeProgressInfo* CMapTimeProgressInfo::create(const Data&)
{
    UNBUILT();
    return nullptr;
}

void CMapTimeProgressInfo::initData(const Data&)
{
    UNBUILT();
}

void CMapTimeProgressInfo::setBelowText(const std::string&)
{
    UNBUILT();
}

void CMapTimeProgressInfo::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

// The map's own parts that are still to come.

int& RurerevMap::monsterSearchLevel(bool elite)
{
    static int levels[2] = {0, 0};
    return levels[elite ? 1 : 0];
}

bool& RurerevMap::monsterSearchShowsNormal()
{
    static bool showsNormal = true;
    return showsNormal;
}

float RurerevMap::OWNER_MARCH_INFO::getTotalTime() const
{
    UNBUILT();
    return 0;
}

float RurerevMap::OWNER_MARCH_INFO::getPastTime() const
{
    UNBUILT();
    return 0;
}

float RurerevMap::OWNER_MARCH_INFO::getRemainTime() const
{
    UNBUILT();
    return 0;
}

int RurerevMap::ResourceCollectInfo::remainingNow() const
{
    UNBUILT();
    return 0;
}

void RurerevMap::PlayBackgroundMusic(bool)
{
    UNBUILT();
}

void RurerevMap::OnGameReloaded()
{
    UNBUILT();
}

void RurerevMap::onQuickLogin()
{
    UNBUILT();
}

void RurerevMap::onMainPlayerExtraAttr(ExtraAttributeNumber)
{
    UNBUILT();
}

void RurerevMap::findObjectNearCenter(eStaticObjType, const std::function<bool(ObjInfo*)>&)
{
    UNBUILT();
}

engine::Node* RurerevMap::findResourceModel(int)
{
    UNBUILT();
    return nullptr;
}

engine::Node* RurerevMap::findDominionModel()
{
    UNBUILT();
    return nullptr;
}

int RurerevMap::findNearestDominion() const
{
    UNBUILT();
    return 0;
}

bool RurerevMap::getWidgetAsync(const std::string&, const std::function<void(engine::Node*)>&)
{
    UNBUILT();
    return false;
}

CMapNPCModel* RurerevMap::createNPC()
{
    UNBUILT();
    return nullptr;
}

bool RurerevMap::canUseShield()
{
    UNBUILT();
    return true;
}

bool RurerevMap::checkAndNoticeShieldUse()
{
    UNBUILT();
    return true;
}

void RurerevMap::callCastleSpyUI(uint64_t, int, int, int, float, const std::string&, const std::string&)
{
    UNBUILT();
}

void RurerevMap::doBackDefence(uint16_t)
{
    UNBUILT();
}

void RurerevMap::showQueueUI(const Core::DataStream&)
{
    UNBUILT();
}

bool RurerevMap::canMarchExpedition()
{
    UNBUILT();
    return false;
}

void RurerevMap::removeMarch(uint64_t)
{
    UNBUILT();
}

const RurerevMap::OWNER_MARCH_INFO* RurerevMap::getMarchInfoByQueueId(uint16_t) const
{
    UNBUILT();
    return nullptr;
}

void RurerevMap::removeSelfMarchInfoByQID(uint16_t)
{
    UNBUILT();
}

void RurerevMap::refreshCollectInfoUI()
{
    UNBUILT();
}

const RurerevMap::ResourceCollectInfo* RurerevMap::getResourceCollectInfo(uint16_t, uint16_t) const
{
    UNBUILT();
    return nullptr;
}

void RurerevMap::rearrangeBuildupInfo(bool)
{
    UNBUILT();
}

uint64_t RurerevMap::findMonsterNearby(int, bool)
{
    UNBUILT();
    return 0;
}

void RurerevMap::onFoundMonster(uint64_t)
{
    UNBUILT();
}

void RurerevMap::onResponseMonsterPos(const CMSG_RESPONSE_MONSTER_POS&)
{
    UNBUILT();
}

void RurerevMap::onWheelEvent(float)
{
    UNBUILT();
}

void RurerevMap::onTMXBlockChange(engine::Vec2, bool)
{
    UNBUILT();
}

void RurerevMap::updateNaviArrow()
{
    UNBUILT();
}

bool RurerevMapIsPsOverlayEnabled()
{
    UNBUILT();
    return true;
}

void RurerevMapSetPsOverlayEnabled(bool)
{
    UNBUILT();
}

void ApplyPsOverlayEffect(engine::Node*)
{
    UNBUILT();
}
