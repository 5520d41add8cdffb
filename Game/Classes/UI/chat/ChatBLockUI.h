#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The players whose messages the player has hidden.
class ChatBLockUI : public UnbuiltDialog<ChatBLockUI> {};
