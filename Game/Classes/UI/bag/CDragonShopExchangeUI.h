#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Exchanges items for dragon tokens.
class CDragonShopExchangeUI : public UnbuiltDialog<CDragonShopExchangeUI> {};
