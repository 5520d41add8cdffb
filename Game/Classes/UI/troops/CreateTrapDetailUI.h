#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// One trap, and how many of it to build.
class CreateTrapDetailUI : public UnbuiltDialog<CreateTrapDetailUI> {};
