#pragma once

namespace engine {
class Node;
class Widget;
} // namespace engine

inline constexpr int kButtonClickSound = 6;

/// Replaces the widget's touch callback by one that plays a sound effect when a touch begins.
void setTouchSound(engine::Widget& widget, int soundId);

/// Makes a layout's `<Sound>` node the touch sound of its parent, unless that has a touch callback already.
void bindLayoutSound(const engine::Node& soundNode);
