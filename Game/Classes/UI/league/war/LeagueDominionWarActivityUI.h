#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The schedule of the league territory war.
class LeagueDominionWarActivityUI : public UnbuiltDialog<LeagueDominionWarActivityUI> {};
