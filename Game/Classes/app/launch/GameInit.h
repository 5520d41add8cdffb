#pragma once

namespace engine {
class Node;
}

/// Lets the data tables show alerts, test for a pad and load sprite sheets. Comes before any table is read.
void installTableHooks();

/// Wires the game's services together on the scene and opens the first screen. Runs once per process.
void _gameInit(engine::Node* scene); // NOLINT(bugprone-reserved-identifier): the name the launch code knows it by
