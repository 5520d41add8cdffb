#pragma once

struct MarchRow;

namespace engine {
class Widget;
}

/// The widget of one march row, as the main screen's march list and the map's panel show it, with what its taps do
/// on the map: a standing or gathering queue's row shows its place and calls the queue home, a march's row shows
/// its menu and speeds it up, a rally's row shows its target and leaves it. A rally's row has the rows made again
/// when its gathering ends. Null if the row's layout did not load.
engine::Widget* makeMarchRowWidget(const MarchRow& row);
