#pragma once

#include "data/chat/ChatDBUtil.h"

#include <cstdint>
#include <string>

/// Saves one personal line of sender 5 to the chat store's file "chat.db", as the game saves a line it is sent, and
/// closes the store: the sweeps of what a failing disk does to each kept file write the chat store through it.
inline void saveChatLine(int64_t id, const std::string& content)
{
    ChatDBUtil& store = *ChatDBUtil::singleton();
    store.openDB("chat.db");
    store.createTable("chat7");
    ChatHistory message;
    message.un64Id = static_cast<uint64_t>(id);
    message.un64SenderId = 5;
    message.eChannel = ChatChannel::Personal;
    message.strContent = content;
    store.insertData(5, message);
    store.closeDB();
}
