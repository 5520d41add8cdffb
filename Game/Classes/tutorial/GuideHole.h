#pragma once

#include "Engine/core/Geometry.h"

#include <functional>

/// What the screens' own notes and tips ask of the tutorial's mask, so that they keep off what its guide points at.
namespace guide_hole {

/// The part of the screen, in world space, that the guide points at now: the hole in the mask and the hand beside
/// it. Empty while the mask points at nothing.
engine::Rect now();

/// How far down (negative) or up a note whose box is `box` moves to stand clear of `hole`: below it where a screen
/// `height` tall leaves room, else above it; 0 when it is clear already or there is no hole.
float shiftOff(const engine::Rect& box, const engine::Rect& hole, float height);

/// Whether the mask takes the player's touches now: but for the control that its guide points at, nothing under it
/// can be used, so that a screen opened below it would stand there with no way to close it.
bool holdsTouches();

/// Runs `work` now when the mask takes no touches, else on the first pass after it has let them go (its guide lets
/// the player free, or it closes); it waits on when the mask holds them again by then.
void whenTouchesFree(std::function<void()> work);

/// Told by the mask as it lets the player's touches go.
void touchesFreed();

} // namespace guide_hole
