#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's expedition against a matched territory.
class CLeagueExpeditionUI : public UnbuiltDialog<CLeagueExpeditionUI> {
public:
    void onSearch();
};
