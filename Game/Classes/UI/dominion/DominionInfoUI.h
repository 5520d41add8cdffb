#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// A dominion: who holds it, what it yields and its offices.
class DominionInfoUI : public UnbuiltDialog<DominionInfoUI> {
public:
    struct ShowData {
        uint32_t dominionId = 0;
    };
};
