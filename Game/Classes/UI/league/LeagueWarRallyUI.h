#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's rallies.
class LeagueWarRallyUI : public UnbuiltDialog<LeagueWarRallyUI> {};
