#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Explains the troop kinds and their places in the battle line.
class HeroExpeditionHelpUI : public UnbuiltDialog<HeroExpeditionHelpUI> {};
