#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The player's march queues.
class HeroQueueShowUI : public UnbuiltDialog<HeroQueueShowUI> {};
