#pragma once

#include "config/enums/ChatChannel.h"
#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>
#include <string>

struct ChatHistory;

/// The chat's tabs: world, league and own language.
class ChatMainUI : public UnbuiltDialog<ChatMainUI> {
public:
    void refreshSingleChat(const ChatHistory& message, bool isNew);
    /// Redraws a channel from the manager's list.
    void refreshUI(ChatChannel channel);
    void removeLeagueChat(uint64_t messageId);
    void onTranslateEvet(uint64_t chatId, const std::string& text);
    /// The translation will not come: the rows of the message stop waiting for it.
    void onTranslateFailed(uint64_t chatId);

    /// Without data it shows the world channel.
    struct ShowData {
        ChatChannel channel = ChatChannel::World;
    };
};
