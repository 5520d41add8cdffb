#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The list of rankings.
class RankEnterUI : public UnbuiltDialog<RankEnterUI> {};
