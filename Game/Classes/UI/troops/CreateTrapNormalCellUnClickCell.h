#pragma once

#include "UI/troops/CreateTrapNormalCell.h"

/// The row of a trap that the works cannot make yet: the same cell from the locked layout, with the level that
/// unlocks it and no taps.
class CreateTrapNormalCellUnClickCell : public CreateTrapNormalCell {
public:
    static CreateTrapNormalCellUnClickCell* create(int index, int trapId);

protected:
    bool isLockedRow() const override { return true; }
};
