#pragma once

#include "unbuilt/UnbuiltDialog.h"

struct MSG_MATCH_PLAYER_INFO;

/// An expedition target that another player shared: who it is and what can be won there.
class CExpeditionViewUI : public UnbuiltDialog<CExpeditionViewUI> {
public:
    void showInfo(const MSG_MATCH_PLAYER_INFO& target, int cup);
};
