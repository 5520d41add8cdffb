#pragma once

/// The angle on screen, in radians, of a direction given as an angle between tiles: the tiles are drawn as diamonds,
/// so the two differ.
float screenDirection(float tileAngle);
