#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The card of another league, which fills itself from the server's reply.
class LeagueInfoUI : public UnbuiltDialog<LeagueInfoUI> {};
