#pragma once

#include "Engine/core/Geometry.h"

namespace engine {
class Node;
}

/// The tap-to-zoom of a hero card: the card grows to fill the panel behind it, which fades in, and a
/// second tap puts both back. The hero detail and the handbook page share it.
class HeroCardZoom {
public:
    /// Remembers where the card rests and where it goes when zoomed; call once the layout is laid out.
    void measure(engine::Node* card, engine::Node* panel);
    /// Zooms in, or back out when already zoomed.
    void toggle();
    bool isZoomed() const { return m_zoomed; }

private:
    engine::Node* m_card = nullptr;
    engine::Node* m_panel = nullptr;
    float m_restScale = 1;
    engine::Vec2 m_restPosition;
    engine::Vec2 m_zoomedPosition;
    bool m_zoomed = false;
};
