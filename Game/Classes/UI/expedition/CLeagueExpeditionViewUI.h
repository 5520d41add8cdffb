#pragma once

#include "Engine/core/Geometry.h"
#include "net/messages/expedition.h"
#include "unbuilt/UnbuiltDialog.h"

/// A league expedition's target territory that a member shared.
class CLeagueExpeditionViewUI : public UnbuiltDialog<CLeagueExpeditionViewUI> {
public:
    struct ShowData {
        MSG_MATCH_DOMINION_INFO target;
        engine::Vec2 position;
    };

    void initData(const ShowData& data) { showInfo(data.target, data.position); }
    void showInfo(const MSG_MATCH_DOMINION_INFO& target, engine::Vec2 position);
};
