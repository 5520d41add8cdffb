#pragma once

#include "Engine/scene/Node.h"

namespace engine {

/// Shows its children only inside its content rectangle or, when it has a stencil, inside what the stencil would draw.
class ClipNode : public Node {
public:
    explicit ClipNode(Size size = {}) { setContentSize(size); }
    explicit ClipNode(Node* stencil) { setStencil(stencil); }

    /// The stencil is placed like a child, but is none and is not shown.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil.get(); }
    /// Stencil pixels count when their alpha is above this.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    /// Shows the children outside the stencil instead.
    void setInverted(bool inverted) { m_inverted = inverted; }
    void setClippingEnabled(bool enabled) { m_enabled = enabled; }
    bool isClippingEnabled() const { return m_enabled; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;
    void onEnter() override;
    void cleanup() override;
    void onExit() override;

protected:
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    Ref<Node> m_stencil;
    float m_alphaThreshold = 0.5f;
    bool m_inverted = false;
    bool m_enabled = true;
};

} // namespace engine
