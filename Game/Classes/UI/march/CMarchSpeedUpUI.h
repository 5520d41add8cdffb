#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Speeds a march up with items.
class CMarchSpeedUpUI : public UnbuiltDialog<CMarchSpeedUpUI> {};
