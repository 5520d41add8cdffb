/*
 * Keeps a list of live wipe nodes and serves them all through one shared touch listener. A finger
 * coming down clears the fired marks; then that touch and its moves each fire the first node under
 * the finger that has not fired yet, unless a cover takes the point.
 */
#include "UI/framework/touch/CUIWipeNode.h"

#include <algorithm>

using namespace engine;

namespace {

std::vector<CUIWipeNode*>& liveNodes()
{
    // Never destroyed: nodes that are still in the scene at exit leave it after the statics have gone.
    static auto* const nodes = new std::vector<CUIWipeNode*>();
    return *nodes;
}

std::vector<WeakRef<Widget>>& covers()
{
    static auto* const list = new std::vector<WeakRef<Widget>>();
    return *list;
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
    // The list holds plain pointers, so a node must leave it before it is gone.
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

void CUIWipeNode::addCover(Widget* cover)
{
    std::erase_if(covers(), [](const WeakRef<Widget>& kept) { return !kept; });
    if (cover)
        covers().emplace_back(cover);
}

bool CUIWipeNode::isCovered(Vec2 point)
{
    return std::ranges::any_of(covers(), [point](const WeakRef<Widget>& cover) {
        // A cover outside the scene is passed over but stays listed, so it covers again when it
        // returns.
        return cover && cover->isRunning() && cover->acceptsTouchAt(point);
    });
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
    if (isCovered(touch.location))
        return false;
    // The reference keeps the node alive for the mark set after its callback. Returning right
    // after a hit also matters, as the callback may add or destroy nodes and so change the list
    // being walked.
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
    // The callback may remove this node; the pool's reference keeps it, and the function being
    // run, alive until the pool is emptied.
    ReleasePool::add(this);
    m_onWipe();
    return true;
}
