#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// A ranking: its places, the player's own, and a title. It is shown with a stream written by `writeRankShow`.
class RankUI : public UnbuiltDialog<RankUI> {};
