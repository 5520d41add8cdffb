#pragma once

namespace engine {
class Node;
}

/// The glow around a hero that can be recruited, and the one behind it. Each goes in with its id as z-order and tag.
inline constexpr int kReadyEffectFront = 1147;
inline constexpr int kReadyEffectBack = 1148;

/// Takes out the holder's effect of that id and, when `show`, puts a new one in, so that refilling a cell never
/// stacks them.
void replaceReadyEffect(engine::Node* holder, int effectId, bool show);
