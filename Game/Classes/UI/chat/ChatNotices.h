#pragma once

#include "base/CallbackList.h"

#include <cstdint>

/// What the chat's rows and dialogs tell a chat dialog that may be open beside them. That dialog binds what it shows
/// when it is made, and the binding ends with it.
class ChatNotices {
public:
    static ChatNotices& instance();

    /// A contact row is deleting its conversation: the contact, and the message that the row showed.
    CallbackList<uint64_t, uint64_t> contactRowDeleted;
    /// A conversation has laid out its first page, over the chat it was opened from.
    CallbackList<> conversationFirstPage;
};
