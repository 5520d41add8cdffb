#pragma once

namespace engine {
class Node;
}

// The world map's overlay effect, a shader pass over the ground that the map's controls carry too.

/// On at start.
bool RurerevMapIsPsOverlayEnabled();
void RurerevMapSetPsOverlayEnabled(bool enabled);
/// Gives a node with a blend function the overlay effect when it is allowed; otherwise hides it.
void ApplyPsOverlayEffect(engine::Node* node);
