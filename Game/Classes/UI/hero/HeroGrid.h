#pragma once

#include "Engine/core/Geometry.h"

#include <cstddef>

namespace engine {
class Node;
class TableView;
class TableViewCell;
} // namespace engine

// The hero lists show several tiles to a table row, packed together and centred across the row. Each row keeps its
// tiles in a touch wrapper, tagged by their place in the row, so that a reused row only refills them.

/// How many tiles of that width fit a row; at least 1, also for a tile of no width.
int tilesPerRow(float rowWidth, float tileWidth);
/// Rows for `count` tiles, the last one perhaps partly filled.
int rowsFor(size_t count, int perRow);
/// The x of the middle of the tile at `slot`, for tiles anchored at their bottom middle.
float tileX(int slot, float tileWidth, int perRow, float rowWidth);

/// The wrapper that holds a row's tiles: the reused one of a row that has it, else a new one in an emptied row.
engine::Node* tileHolder(engine::TableView* table, engine::TableViewCell* row);
/// Adds a new tile at its place in the row.
void placeTile(engine::Node* holder, engine::Node* tile, int slot, int perRow, float rowWidth);
/// Hides the tiles from `firstUnused` to the end of the row.
void hideTilesFrom(engine::Node* holder, int firstUnused, int perRow);
/// Scrolls the row of the tile at `index` to the start of the view when any of it lies outside; a row in full view
/// stays where it is.
void showTileRow(engine::TableView* table, size_t index, int perRow);
