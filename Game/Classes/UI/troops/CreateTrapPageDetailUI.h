#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Builds traps.
class CreateTrapPageDetailUI : public UnbuiltDialog<CreateTrapPageDetailUI> {};
