#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The token store's goods; every show rebuilds them from the token store manager.
class CTokenShopItemUI : public UnbuiltDialog<CTokenShopItemUI> {};
