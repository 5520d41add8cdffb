#pragma once

#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <vector>

/// What the equipment compare dialog weighs: the piece worn in a hero's slot against the candidates of its type.
struct Stu_Equip_Compare_Data {
    EquipData worn;
    EquipData selected;
    /// 0: the candidates are pieces; 1: they are heroes.
    int32_t listKind = 0;
    std::vector<EquipData> candidates;
    std::vector<int32_t> candidateIds;
    /// 1 when opened from a hero's slot.
    int32_t mode = 0;
    int32_t heroId = 0;
    EquipType type = EquipType::Weapon;
};
