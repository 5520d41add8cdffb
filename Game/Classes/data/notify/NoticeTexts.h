#pragma once

#include "data/notify/INotifyMsgListioner.h"

#include <optional>
#include <string>

/// The wording of the notice for one entry of a kind; nothing if the building, research or trap that the key names
/// does not exist.
std::optional<std::string> noticeText(NoticeKind kind, int32_t key);
