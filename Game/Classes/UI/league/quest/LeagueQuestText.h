#pragma once

#include "base/SSString.h"
#include "config/league/LeagueQuestConfigManager.h"

/// What a league quest asks for, from its name's template and its target at `index` (a castle level, from 1); empty
/// without a quest or without such a target.
SSString GetLeagueQuestDescription(const LeagueQuestConfigManager::Quest* quest, int index);
