#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Presents a hero who has just joined. Its stream holds the hero's id.
class HeroShowUI : public UnbuiltDialog<HeroShowUI> {
public:
    /// The hero shown.
    int getHeroId() const;
};
