#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's event log.
class LeagueScrollMsgUI : public UnbuiltDialog<LeagueScrollMsgUI> {
public:
    /// More entries have arrived.
    void onAddData();
};
