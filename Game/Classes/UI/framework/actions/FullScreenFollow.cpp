/*
 * Puts its target over the followed node on each step or, when bounds were given, passes start,
 * step and stop on to an inner follow action. The followed node is held weakly, so this action
 * does not keep it alive.
 */
#include "UI/framework/actions/FullScreenFollow.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Node.h"

using namespace engine;

FullScreenFollow::FullScreenFollow(Node* followed, const Rect& bounds) : m_followed(followed), m_bounds(bounds)
{
    if (!bounds.isEmpty())
        m_boundedFollow = act::follow(followed, bounds);
}

FullScreenFollow* FullScreenFollow::create(Node* followed, const Rect& bounds)
{
    return followed ? engine::create<FullScreenFollow>(followed, bounds) : nullptr;
}

void FullScreenFollow::onStart()
{
    if (m_boundedFollow)
        m_boundedFollow->start(getTarget());
}

void FullScreenFollow::onStop()
{
    if (m_boundedFollow)
        m_boundedFollow->stop();
}

void FullScreenFollow::step(double dt)
{
    const Node* parent = getTarget()->getParent();
    // Goes through world space because the two nodes may have different parents.
    if (m_boundedFollow)
        m_boundedFollow->step(dt);
    else if (m_followed && parent)
        getTarget()->setPosition(parent->convertToNodeSpace(m_followed->convertToWorldSpace({})));
}
