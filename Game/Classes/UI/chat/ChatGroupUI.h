#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>
#include <string>

struct ChatHistory;

/// What members address to the whole league.
class ChatGroupUI : public UnbuiltDialog<ChatGroupUI> {
public:
    void refreshSingleChat(const ChatHistory& message);
    void onTranslateEvet(uint64_t chatId, const std::string& text);
    /// The translation will not come: the rows of the message stop waiting for it.
    void onTranslateFailed(uint64_t chatId);
};
