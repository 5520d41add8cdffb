#pragma once

#include "unbuilt/UnbuiltDialog.h"

struct SLeagueHelpInfo;

/// Lists the other members' requests for help.
class CLeagueHelpUI : public UnbuiltDialog<CLeagueHelpUI> {
public:
    /// Shows the request in its row, or rebuilds the list when no row shows it.
    void updateUI(const SLeagueHelpInfo& request);
    void freshUI();
    void removeCell(const SLeagueHelpInfo& request);
};
