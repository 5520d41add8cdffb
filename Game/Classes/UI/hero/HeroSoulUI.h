#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// One of a hero's soul slots.
class HeroSoulUI : public UnbuiltDialog<HeroSoulUI> {
public:
    /// The first value of its stream: whether it lists every soul item or works with the one it was given.
    enum ListMode : int32_t { kOneItem = 0, kListAll = 1 };
};
