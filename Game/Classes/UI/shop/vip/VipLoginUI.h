#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Shows the VIP points of the day's first login.
class VipLoginUI : public UnbuiltDialog<VipLoginUI> {};
