#pragma once

#include "UI/framework/WidgetTypes.h"

// How the rows of the report pages take the height of what they hold: a row's layout is drawn for little content,
// and the row grows by what its list or text needs beyond that.

/// Lays the list out and gives it its items' size; answers by how much it grew on screen.
float fitListToItems(engine::ListView* list);
/// Grows the row's layout root by `grown` (shrinks it for less than 0), gives the row the root's size and lays the
/// root out again.
void growRow(engine::Node& row, engine::Node* root, float grown);

/// The vertical list of a report page, the size of its container and put into it.
engine::ListView* addReportList(engine::Node& container, float gap);
