/*
 * The research functions of CScienceManager run UNBUILT() and do nothing more: no message is built
 * here, and no argument is stored.
 */
#include "base/Unbuilt.h"
#include "data/science/CScienceManager.h"

void CScienceManager::bindScienceActionBack(const CallbackOwner*, std::function<void(ScienceAction)>)
{
    // The by-value callback ends with this call, so no later action can reach it through this
    // function.
    UNBUILT();
}

void CScienceManager::sendMsgToCancelScienceResearch()
{
    UNBUILT();
}

void CScienceManager::setListViewRecordPostion(engine::Vec2)
{
    UNBUILT();
}

void CScienceManager::sendGoldSpeedUp()
{
    UNBUILT();
}

void CScienceManager::sendStudy(int, bool)
{
    UNBUILT();
}

int CScienceManager::getScienceLvBySkillByID(int) const
{
    UNBUILT();
    // Level 0 for each id, known or unknown.
    return 0;
}
