#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The day's activity tasks and their rewards.
class DailyActivityUI : public UnbuiltDialog<DailyActivityUI> {};
