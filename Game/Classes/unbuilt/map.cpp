#include "net/messages/map.h"
#include "UI/march/MonsterAttackUI.h"
#include "base/Unbuilt.h"
#include "base/core/DataStream.h"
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

void MonsterAttackUI::setAttackButtonEvent(std::function<void()>)
{
    UNBUILT();
}
