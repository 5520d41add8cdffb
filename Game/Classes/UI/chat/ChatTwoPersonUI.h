#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>
#include <functional>
#include <string>

struct ChatHistory;

/// How a private conversation is opened.
struct TwoPersonChatParam {
    /// 1 for a conversation with one player.
    int kind = 1;
    uint64_t playerId = 0;
    uint16_t serverId = 0;
    /// Called when the conversation closes.
    std::function<void()> closeCallback;
};

/// A conversation between the player and one other.
class ChatTwoPersonUI : public UnbuiltDialog<ChatTwoPersonUI> {
public:
    using ShowData = TwoPersonChatParam;

    /// The other party.
    uint64_t getPeerId() const;
    void refreshSingleChat(const ChatHistory& message);
    void onTranslateEvet(uint64_t chatId, const std::string& text);
    /// The translation will not come: the rows of the message stop waiting for it.
    void onTranslateFailed(uint64_t chatId);
    /// Lays the list out again where it stands, after a row changed its size.
    void refreshListView();
};
