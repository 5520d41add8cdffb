#pragma once

#include "Engine/core/Object.h"
#include "Engine/scene/Node.h"

#include <cstdint>
#include <functional>

/// What the map's monster search keeps: the mark on the monster it found, the tile it looks for while it waits for
/// the server's answer to come into view, and the monster it found with who is told of it.
struct MapMonsterSearch {
    engine::Ref<engine::Node> foundMonsterEffect;
    bool monsterSearchArmed = false;
    uint16_t searchedMonsterX = 0;
    uint16_t searchedMonsterY = 0;
    uint64_t foundMonsterId = 0;
    std::function<void(uint64_t)> onFoundMonster;
};
