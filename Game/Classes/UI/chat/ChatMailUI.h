#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

struct ChatHistory;

/// The list of personal conversations.
class ChatMailUI : public UnbuiltDialog<ChatMailUI> {
public:
    void refreshSingleChat(const ChatHistory& message);
    /// The selection of conversations to read or remove together.
    void addSet(uint64_t playerId);
    void delSet(uint64_t playerId);
};
