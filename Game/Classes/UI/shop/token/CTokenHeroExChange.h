#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Sells hero chips for tokens; every show rebuilds the chips.
class CTokenHeroExChange : public UnbuiltDialog<CTokenHeroExChange> {};
