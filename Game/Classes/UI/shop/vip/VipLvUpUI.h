#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Announces a new VIP level.
class VipLvUpUI : public UnbuiltDialog<VipLvUpUI> {};
