#include "UI/framework/touch/CUIWipeNode.h"

using namespace engine;

namespace {

std::vector<CUIWipeNode*>& liveNodes()
{
    // Never destroyed: nodes that are still in the scene at exit leave it after the statics have gone.
    static auto* const nodes = new std::vector<CUIWipeNode*>();
    return *nodes;
}

} // namespace

CUIWipeNode::CUIWipeNode(std::function<void()> onWipe, Size size) : m_onWipe(std::move(onWipe))
{
    setPropagateTouchEvents(false);
    setAnchorPoint(kAnchorBottomLeft);
    Widget::setContentSize(size);
    liveNodes().push_back(this);
}

CUIWipeNode::~CUIWipeNode()
{
    std::erase(liveNodes(), this);
}

CUIWipeNode* CUIWipeNode::create(std::function<void()> onWipe, Size size)
{
    return engine::create<CUIWipeNode>(std::move(onWipe), size);
}

const std::vector<CUIWipeNode*>& CUIWipeNode::allNodes()
{
    return liveNodes();
}

void CUIWipeNode::listenTouchOn(Node* node)
{
    if (!node)
        return;
    static WeakRef<TouchListener> listener;
    if (listener)
        listener->remove();

    listener = node->listenToTouches(true);
    listener->onBegan = [](const Touch& touch) {
        for (CUIWipeNode* wipeNode : liveNodes())
            wipeNode->m_firedInThisTouch = false;
        return fireFirstUnfired(touch);
    };
    listener->onMoved = fireFirstUnfired;
}

bool CUIWipeNode::fireFirstUnfired(const Touch& touch)
{
    for (const Ref<CUIWipeNode> node : liveNodes()) {
        if (!node->m_firedInThisTouch && node->fireWipe(touch)) {
            node->m_firedInThisTouch = true;
            return true;
        }
    }
    return false;
}

bool CUIWipeNode::fireWipe(const Touch& touch)
{
    // A node that has left the scene, but is still held, has no place on the screen.
    if (!m_onWipe || !isRunning() || !acceptsTouchAt(touch.location))
        return false;
    ReleasePool::add(this);
    m_onWipe();
    return true;
}
