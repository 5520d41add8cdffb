#pragma once

#include "Engine/widgets/Widget.h"
#include "Engine/widgets/WidgetPicture.h"

namespace engine {

class ColorLayer;

/// A container, anchored at its bottom left, with an optional background. It may clip its children.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    /// The colour's alpha is the background's opacity; the children keep theirs.
    void setBackgroundColor(Color color);
    Color getBackgroundColor() const { return m_backgroundColor; }
    void setBackgroundGradient(Color start, Color end, Vec2 direction = {0, -1});
    /// Drawn over the colour, stretched unless `getBackground()` is told otherwise.
    void setBackgroundPicture(const std::string& picture);
    /// The background picture's part, made on first use.
    WidgetPicture* getBackground();
    /// Whether the panel draws a colour or a picture behind its children, and so shows its edges.
    bool hasBackground() const { return m_background || m_backgroundColor.a > 0; }

    bool isClippingEnabled() const override { return m_clipping; }
    void setClippingEnabled(bool clipping) { m_clipping = clipping; }

    Node* getRenderer() override;
    void visit(Renderer& renderer, const Mat4& parentToWorld) override;

protected:
    void onSizeChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    ColorLayer* colorLayer();

    ColorLayer* m_colorLayer = nullptr;
    WidgetPicture* m_background = nullptr;
    Color m_backgroundColor = kTransparent;
    bool m_clipping = false;
};

} // namespace engine
