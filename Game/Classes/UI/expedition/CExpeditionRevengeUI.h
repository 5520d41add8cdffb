#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The players on whom the player can take revenge.
class CExpeditionRevengeUI : public UnbuiltDialog<CExpeditionRevengeUI> {};
