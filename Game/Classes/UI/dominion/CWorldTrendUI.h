#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>
#include <functional>
#include <vector>

/// The world trend and its rankings.
class CWorldTrendUI : public UnbuiltDialog<CWorldTrendUI> {
public:
    /// Turns to the ranking of the leagues.
    void onClickThirdPartyForce();
    /// Is told the leagues of each ranking that arrives, in the order of its rows.
    void setOnRankDataReceived(std::function<void(const std::vector<uint64_t>& leagueIds)> callback);
    void jumpToCell(int row);
};
