#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RewardInfo {
    enum class Kind { Resource = 0, Item = 1 };

    Kind kind = Kind::Resource;
    std::string name = {};
    int id = 0;
    int64_t amount = 0;
};

/// Shows what the player has just received.
class RewardEffect {
public:
    static void showReward(const std::vector<RewardInfo>& rewards);
};
