#include "base/Unbuilt.h"
#include "data/chat/ChatManager.h"

ChatManager* ChatManager::getInstance()
{
    UNBUILT();
    static ChatManager instance;
    return &instance;
}

void ChatManager::loadLocalData()
{
    UNBUILT();
}
