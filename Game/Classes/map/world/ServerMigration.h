#pragma once

#include "UI/framework/messagebox/MessageBoxParams.h"

/// Where moving the castle to another realm stands once the player has agreed to spend a migration item.
enum class MigrationStep {
    /// Nothing stops it: the request goes out.
    Send,
    /// The player holds more than may be taken along, and is asked whether to lose the rest.
    AskOverLimit,
    /// A league's leader must hand over the lead first.
    LeaderMustStay,
    /// Marches must come home first.
    MarchesOut,
};

/// The first step that applies. The leader and the marches are checked also after the player has accepted the
/// over-limit loss, so that no request leaves that the server would turn down.
MigrationStep nextMigrationStep(bool overLimit, bool overLimitAccepted, bool leader, int marchesOut);

/// Whether the player holds more of any resource than a migration takes along.
bool exceedsMigrationLimits();

/// The answer to the world map's migration offer: only its confirm goes on, through the checks, to the request.
void onServerMigrationConfirmed(eMessageBoxEvent answer);
