#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The list of map bookmarks.
class CFavoriteUI : public UnbuiltDialog<CFavoriteUI> {};
