#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>
#include <functional>

/// Declares a rally on a castle or a dominion: the leader chooses how long the league gathers.
class LeagueWarDeclareUI : public UnbuiltDialog<LeagueWarDeclareUI> {
public:
    /// Told the chosen gathering time (an index of the rally times) and whether a context must match the answer.
    using TimeChosen = std::function<void(int timeType, bool withContext)>;

    struct ShowData {
        bool firstFlag = false;
        bool secondFlag = true;
        /// 0 for a castle.
        uint32_t dominionId = 0;
        int first = -1;
        int second = -1;
        TimeChosen onChosen;
    };
};
