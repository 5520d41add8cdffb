#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Lists players without a league, page by page, to invite one by one or all at once.
class LeagueInviteUI : public UnbuiltDialog<LeagueInviteUI> {};
