#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Recalls a march with an item.
class CMarchBackUI : public UnbuiltDialog<CMarchBackUI> {};
