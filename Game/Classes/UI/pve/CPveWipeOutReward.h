#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The drops of a sweep, fight by fight.
class CPveWipeOutReward : public UnbuiltDialog<CPveWipeOutReward> {};
