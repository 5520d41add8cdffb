#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The entries of one item shop on their own: energy, crystals, VIP points and VIP time.
class CIndependentShopListUI : public UnbuiltDialog<CIndependentShopListUI> {};
