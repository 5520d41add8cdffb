#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The wishing pool.
class CWishPoolUI : public UnbuiltDialog<CWishPoolUI> {};
