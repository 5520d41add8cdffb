#pragma once

#include "Engine/core/Geometry.h"
#include "unbuilt/UnbuiltDialog.h"

struct MSG_MATCH_DOMINION_INFO;

/// A league expedition's target territory that a member shared.
class CLeagueExpeditionViewUI : public UnbuiltDialog<CLeagueExpeditionViewUI> {
public:
    void showInfo(const MSG_MATCH_DOMINION_INFO& target, engine::Vec2 position);
};
