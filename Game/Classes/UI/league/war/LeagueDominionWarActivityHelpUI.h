#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The rules of the league territory war.
class LeagueDominionWarActivityHelpUI : public UnbuiltDialog<LeagueDominionWarActivityHelpUI> {};
