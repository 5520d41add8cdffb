#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The player's heroes.
class HeroCampsite : public UnbuiltDialog<HeroCampsite> {};
