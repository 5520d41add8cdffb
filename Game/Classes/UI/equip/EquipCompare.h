#pragma once

#include "data/equip/EquipCompareData.h"
#include "unbuilt/UnbuiltDialog.h"

/// Sets a hero's worn piece beside the pieces that could take its place. An open one keeps its record, so close it
/// before opening it with another.
class EquipCompare : public UnbuiltDialog<EquipCompare> {
public:
    using ShowData = Stu_Equip_Compare_Data;
};
