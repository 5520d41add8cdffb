#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>
#include <functional>

/// A monster of the map: its level, power and what beating it brings, with a button to attack it.
class MonsterAttackUI : public UnbuiltDialog<MonsterAttackUI> {
public:
    struct ShowData {
        uint32_t monsterId = 0;
    };

    void setAttackButtonEvent(std::function<void()> onAttack);
};
