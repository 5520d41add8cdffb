#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

struct SLeagueHelpInfo;

/// One request for help from the league: who asks, for what, and how many have helped.
class CLeagueHelpUICell : public IBaseUIComponent {
public:
    /// Null when the cell cannot be made.
    static CLeagueHelpUICell* create(const SLeagueHelpInfo& request);
    /// Whether the request is the one the cell shows: the same requester, job and level.
    bool isMyData(const SLeagueHelpInfo& request) const;
    void setData(const SLeagueHelpInfo& request);
    void refresh();
};
