#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The daily rewards.
class CDailyMainUI : public UnbuiltDialog<CDailyMainUI> {};
