#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The gift-pack shop.
class CGiftPackUI : public UnbuiltDialog<CGiftPackUI> {};
