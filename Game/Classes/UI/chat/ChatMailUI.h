#pragma once

#include "unbuilt/UnbuiltDialog.h"

struct ChatHistory;

/// The list of personal conversations.
class ChatMailUI : public UnbuiltDialog<ChatMailUI> {
public:
    void refreshSingleChat(const ChatHistory& message);
};
