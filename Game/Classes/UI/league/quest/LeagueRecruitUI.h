#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's quests, to take and hand in.
class LeagueRecruitUI : public UnbuiltDialog<LeagueRecruitUI> {};
