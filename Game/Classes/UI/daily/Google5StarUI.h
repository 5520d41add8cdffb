#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Invites the player to rate the game in the store; shown with the quest id.
class Google5StarUI : public UnbuiltDialog<Google5StarUI> {};
