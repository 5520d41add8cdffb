#include "base/Unbuilt.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ChatShareWriter.h"

struct ChatManager::EventLogs {};

ChatManager::ChatManager() = default;
ChatManager::~ChatManager() = default;

void ChatManager::init()
{
    UNBUILT();
}

void ChatManager::loadLocalData()
{
    UNBUILT();
}

void ChatManager::recordWorldNewsIdForMainUI()
{
    UNBUILT();
}

void ChatManager::recordLeagueNewsIdForMainUI()
{
    UNBUILT();
}

void ChatManager::registerListener(const CallbackOwner*, std::function<void()>)
{
    UNBUILT();
}

int ChatManager::getUnreadPersonalNum() const
{
    UNBUILT();
    return 0;
}

int ChatManager::getMainUIUnReadWorldChat() const
{
    UNBUILT();
    return 0;
}

int ChatManager::getMainUIUnReadLeagueChat() const
{
    UNBUILT();
    return 0;
}

bool ChatManager::sendChatMessageWithChatCD(ChatChannel, const std::string&, uint64_t, uint16_t, const std::string&)
{
    UNBUILT();
    return false;
}

std::string createJoinLeague(uint64_t, const std::string&)
{
    UNBUILT();
    return {};
}
