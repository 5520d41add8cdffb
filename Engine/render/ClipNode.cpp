#include "Engine/render/ClipNode.h"

#include "Engine/render/Renderer.h"

namespace engine {

void ClipNode::setStencil(Node* stencil)
{
    const Ref<Node> previous = std::exchange(m_stencil, stencil);
    if (previous && previous->isRunning())
        previous->onExit();
    if (stencil && isRunning())
        stencil->onEnter();
}

void ClipNode::visit(Renderer& renderer, const Mat4& parentTransform)
{
    if (!m_enabled || !isVisible()) {
        Node::visit(renderer, parentTransform);
        return;
    }

    const Mat4 transform = parentTransform * getNodeToParentTransform();
    if (m_stencil) {
        renderer.beginMask(m_alphaThreshold);
        m_stencil->visit(renderer, transform);
        renderer.beginMasked(m_inverted);
        visitContents(renderer, transform);
        renderer.endMask();
    } else {
        renderer.pushClip({{}, getContentSize()}, transform);
        visitContents(renderer, transform);
        renderer.popClip();
    }
}

void ClipNode::onEnter()
{
    Node::onEnter();
    if (m_stencil && !m_stencil->isRunning())
        m_stencil->onEnter();
}

void ClipNode::cleanup()
{
    Node::cleanup();
    if (m_stencil)
        m_stencil->cleanup();
}

void ClipNode::onExit()
{
    if (m_stencil && m_stencil->isRunning())
        m_stencil->onExit();
    Node::onExit();
}

Node* ClipNode::createBlank() const
{
    return create<ClipNode>();
}

void ClipNode::copyFrom(const Node& source)
{
    Node::copyFrom(source);
    const auto& other = static_cast<const ClipNode&>(source);
    setStencil(cloneOf(other.getStencil()));
    m_alphaThreshold = other.m_alphaThreshold;
    m_inverted = other.m_inverted;
    m_enabled = other.m_enabled;
}

} // namespace engine
