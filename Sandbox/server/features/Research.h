#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"

namespace sandbox {

struct Research {

    static constexpr KeptName kKeptName{"research", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    /// By research id.
    std::map<int, int> levels = {{101, 1}, {201, 1}};
    /// 0 while nothing is being studied.
    int currentId = 0;
    int lastId = 101;
    int64_t end = 0;

    void fields(auto& io) { io(kept(levels), currentId, lastId, end); }
};

int researchSecondsLeft(Player& player);
/// These charge nothing and tell the client. False when nothing is being studied.
bool speedUpResearch(Player& player, int64_t seconds);
bool finishResearch(Player& player);

} // namespace sandbox
