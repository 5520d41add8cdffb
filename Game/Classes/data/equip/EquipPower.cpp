/*
 * Hands a piece's table id, level and extra attributes to equipPower.
 */
#include "data/equip/EquipPower.h"

#include "config/hero/HeroPower.h"
#include "net/messages/equip.h"

int calculateEquipPower(const EquipData& piece)
{
    return equipPower({piece.configID, piece.level, piece.extraAttributes});
}
