#include "base/Unbuilt.h"
#include "playback/DancerManagerChannel.h"
#include "playback/VideoBattleManager.h"

VideoBattleManager* VideoBattleManager::singleton()
{
    UNBUILT();
    static VideoBattleManager instance;
    return &instance;
}

void VideoBattleManager::update(float)
{
    UNBUILT();
}

void VideoBattleManager::onFinish(BattleReportFileType, bool, int)
{
    UNBUILT();
}

DancerManagerChannel* DancerManagerChannel::singleton()
{
    UNBUILT();
    static DancerManagerChannel instance;
    return &instance;
}

int VideoBattleManager::getPVEID() const
{
    UNBUILT();
    return 0;
}

bool DancerManagerChannel::isSceneFlag() const
{
    UNBUILT();
    return false;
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
