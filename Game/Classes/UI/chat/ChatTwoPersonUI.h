#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>
#include <string>

struct ChatHistory;

/// A conversation between the player and one other.
class ChatTwoPersonUI : public UnbuiltDialog<ChatTwoPersonUI> {
public:
    /// The other party.
    uint64_t getPeerId() const;
    void refreshSingleChat(const ChatHistory& message);
    void onTranslateEvet(uint64_t chatId, const std::string& text);
    /// The translation will not come: the rows of the message stop waiting for it.
    void onTranslateFailed(uint64_t chatId);
};
