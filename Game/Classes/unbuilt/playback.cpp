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
