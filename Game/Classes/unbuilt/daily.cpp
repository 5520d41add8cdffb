#include "base/Unbuilt.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/DailyActivityManager.h"
#include "data/daily/TaskDataManager.h"

TaskDataManager* TaskDataManager::singleton()
{
    UNBUILT();
    static TaskDataManager instance;
    return &instance;
}

CDailySignManager* CDailySignManager::singleton()
{
    UNBUILT();
    static CDailySignManager instance;
    return &instance;
}

DailyActivityManager* DailyActivityManager::singleton()
{
    UNBUILT();
    static DailyActivityManager instance;
    return &instance;
}

int CDailySignManager::getOnlineRewardTime() const
{
    UNBUILT();
    return 0;
}

const OnlineRewardInfo* CDailySignManager::getCurrentOnlineReward() const
{
    UNBUILT();
    return nullptr;
}

void CDailySignManager::sendOnlineRewardRequestWithNotice()
{
    UNBUILT();
}
