#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's management menu: settings, banner, rankings, the league's card, contributions and leaving.
class LeagueManageUI : public UnbuiltDialog<LeagueManageUI> {};
