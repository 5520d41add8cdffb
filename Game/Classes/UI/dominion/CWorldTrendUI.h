#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The world trend and its rankings.
class CWorldTrendUI : public UnbuiltDialog<CWorldTrendUI> {};
