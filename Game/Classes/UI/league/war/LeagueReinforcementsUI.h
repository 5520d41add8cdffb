#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The allied troops that reinforce the city.
class LeagueReinforcementsUI : public UnbuiltDialog<LeagueReinforcementsUI> {};
