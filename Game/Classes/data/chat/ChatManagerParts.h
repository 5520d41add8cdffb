#pragma once

#include "data/chat/ChatManager.h"
#include "net/messages/leagueLatest.h"

// What the chat manager's source files share.

struct ChatManager::EventLogs {
    ChatManager::EventLog main;
    /// The entries about league quests.
    ChatManager::EventLog quests;
};

namespace chat {

inline constexpr const char* kStoreFile = "chat.db";

/// The player's account id; 0 before a login.
uint64_t selfId();

/// The form that the translation service reads: a game id, a language code and a JSON list of one text.
std::string translationBody(uint64_t chatId, const std::string& text, const std::string& target);

} // namespace chat
