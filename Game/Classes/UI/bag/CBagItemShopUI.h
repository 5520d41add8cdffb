#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The shop of the bag, where items are bought with gold.
class CBagItemShopUI : public UnbuiltDialog<CBagItemShopUI> {};
