#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// How much each member has given to the league, by period.
class GuildContributionRankUI : public UnbuiltDialog<GuildContributionRankUI> {};
