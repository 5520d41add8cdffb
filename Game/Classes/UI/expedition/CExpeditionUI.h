#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The player's expedition against a matched opponent.
class CExpeditionUI : public UnbuiltDialog<CExpeditionUI> {
public:
    /// Shows the search running until the match arrives.
    void onSearchPlayer();
};
