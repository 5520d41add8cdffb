#include "base/Unbuilt.h"
#include "battle/record/BattleRecordPlayer.h"
#include "playback/BattleInterface.h"
#include "playback/DancerManagerChannel.h"
#include "playback/PlaybackRegistry.h"
#include "playback/ShowReport.h"
#include "playback/VideoBattleManager.h"

std::mutex VideoBattleManager::m_lock;

VideoBattleManager* VideoBattleManager::singleton()
{
    UNBUILT();
    static VideoBattleManager instance;
    return &instance;
}

VideoBattleManager::VideoBattleManager() = default;
VideoBattleManager::~VideoBattleManager() = default;

void VideoBattleManager::OnGameReloaded()
{
    UNBUILT();
}

void VideoBattleManager::update(float)
{
    UNBUILT();
}

void VideoBattleManager::onFinish(BattleReportFileType, bool, int)
{
    UNBUILT();
}

int VideoBattleManager::getPVEID() const
{
    UNBUILT();
    return INVALID_PVE_ID;
}

DancerManagerChannel* DancerManagerChannel::singleton()
{
    UNBUILT();
    static DancerManagerChannel instance;
    return &instance;
}

DancerManagerChannel::DancerManagerChannel() = default;
DancerManagerChannel::~DancerManagerChannel() = default;

void DancerManagerChannel::OnGameReloaded()
{
    UNBUILT();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the built channel will keep the callback
void DancerManagerChannel::registerTutorialEvent(const CallbackOwner*, std::function<void()>)
{
    UNBUILT();
}

void DancerManagerChannel::unregisterTutorialEvent(const CallbackOwner*)
{
    UNBUILT();
}

void dancersInfoReginster(Core::DancerManager::DancerTypes&)
{
    UNBUILT();
}

void componentInfoRegister(Core::ComponentFactory&)
{
    UNBUILT();
}
