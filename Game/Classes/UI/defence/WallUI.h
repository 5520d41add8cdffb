#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The heroes who defend the wall.
class WallUI : public UnbuiltDialog<WallUI> {};
