#pragma once

struct EquipData;

/// The power of a piece with its exclusive and extra attributes; 0 for an empty slot or an unknown piece.
int calculateEquipPower(const EquipData& piece);
