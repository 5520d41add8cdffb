#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Invites the player to like the game's page; shown with the quest id.
class FacebookZanUI : public UnbuiltDialog<FacebookZanUI> {};
