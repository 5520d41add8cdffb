#pragma once

#include "net/messages/expedition.h"
#include "unbuilt/UnbuiltDialog.h"

/// An expedition target that another player shared: who it is and what can be won there.
class CExpeditionViewUI : public UnbuiltDialog<CExpeditionViewUI> {
public:
    struct ShowData {
        MSG_MATCH_PLAYER_INFO target;
        int cup = 0;
    };

    void initData(const ShowData& data) { showInfo(data.target, data.cup); }
    void showInfo(const MSG_MATCH_PLAYER_INFO& target, int cup);
};
