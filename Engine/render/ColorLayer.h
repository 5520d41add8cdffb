#pragma once

#include "Engine/render/Drawable.h"

#include <optional>

namespace engine {

/// A rectangle filled with the node's colour and opacity, or with a gradient that they tint.
class ColorLayer : public Drawable {
public:
    explicit ColorLayer(Color color = kWhite, Size size = {});

    /// `direction` points from the start colour to the end colour; the default runs downwards.
    void setGradient(Color start, Color end, Vec2 direction = {0, -1});
    void clearGradient() { m_gradient.reset(); }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    struct Gradient {
        Color start;
        Color end;
        Vec2 direction;
    };

    std::optional<Gradient> m_gradient;
};

} // namespace engine
