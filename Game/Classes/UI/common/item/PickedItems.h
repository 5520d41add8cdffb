#pragma once

#include "data/item/ClientItem.h"

#include <map>

/// Items that the player picks from a grid to hand in, by their place in the grid's list (from 1): a copy of each
/// item whose count is the number picked, at least 1.
using PickedItems = std::map<unsigned, ClientItem>;

/// Keeps `count` of the item at `place` picked: a first pick copies `item`, a count below 1 drops the place. True
/// when the place is picked afterwards.
bool keepPicked(PickedItems& picked, unsigned place, const ClientItem& item, int count);
