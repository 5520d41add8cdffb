#pragma once

#include <cstdint>
#include <functional>

/// Builds at once when it costs nothing; otherwise asks the player to pay `cost` gold first, and builds on yes.
void confirmGoldBuild(uint64_t cost, const std::function<void()>& build);
