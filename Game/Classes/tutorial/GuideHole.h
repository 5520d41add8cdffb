#pragma once

#include "Engine/core/Geometry.h"

/// What the screens' own notes and tips ask of the tutorial's mask, so that they keep off what its guide points at.
namespace guide_hole {

/// The part of the screen, in world space, that the guide points at now: the hole in the mask and the hand beside
/// it. Empty while the mask points at nothing.
engine::Rect now();

/// How far down (negative) or up a note whose box is `box` moves to stand clear of `hole`: below it where a screen
/// `height` tall leaves room, else above it; 0 when it is clear already or there is no hole.
float shiftOff(const engine::Rect& box, const engine::Rect& hole, float height);

} // namespace guide_hole
