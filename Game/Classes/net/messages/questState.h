#pragma once

#include <cstdint>

/// The state of a quest or a daily task. A quest that the client knows only from asking about it, and that is not
/// done, is in none of them.
enum class EQuestState : int32_t { None = 0, InProgress = 1, Awardable = 2, Finished = 3 };
