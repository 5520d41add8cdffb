#pragma once

constexpr int kManagerBatches = 5;

/// Creates one frame's share of the game's managers and tables; the last share opens the main screen and the city.
/// The order matters: managers that handle the same message are called in the order they were created.
/// This is the one list of the managers: one that is missing here misses what the server sends at login, and the
/// hub then logs the first frame of each id that nobody handles.
void createManagers(int batch);
