#pragma once

#include <cstdint>
#include <functional>

/// Runs `pay` at once for a price of 0; otherwise after the player confirms the price in the gold box, which leads
/// a player with too little gold to the gold offer instead.
void confirmGoldPrice(int64_t price, std::function<void()> pay);
/// Finishes the running research with gold, at the price of its remaining time.
void confirmGoldSpeedUp();
