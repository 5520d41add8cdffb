/*
 * Moves the target container each frame so that the followed node nears a chosen point of the
 * window, then calls an optional callback. Holding a reference keeps the node alive until onStop,
 * which also makes isDone true.
 */
#include "map/world/ScrollFollow.h"

#include "Engine/scene/Director.h"

ScrollFollow::ScrollFollow(engine::Node* followed, std::function<void()> afterStep, float factor)
    : Action(kEndless), m_followed(followed), m_afterStep(std::move(afterStep)), m_factor(factor)
{
    const engine::Size window = engine::Director::instance().getWinSize();
    m_halfWindow = {window.width / 2, window.height / 2};
}

ScrollFollow::~ScrollFollow() = default;

ScrollFollow* ScrollFollow::create(engine::Node* followed, std::function<void()> afterStep, float factor)
{
    return engine::create<ScrollFollow>(followed, std::move(afterStep), factor);
}

void ScrollFollow::step(double dt)
{
    advance(dt);
    engine::Node* container = getTarget();
    if (!container || !m_followed)
        return;
    engine::Node* space = container->getParent();
    const engine::Vec2 followed = m_followed->getWorldPosition();
    const engine::Vec2 centre = m_halfWindow + m_aside;
    const engine::Vec2 followedInSpace = space ? space->convertToNodeSpace(followed) : followed;
    const engine::Vec2 centreInSpace = space ? space->convertToNodeSpace(centre) : centre;
    // Both points are in the parent's space, the one the container's position is set in. With a
    // factor of 0.25 a gap of 100 shrinks by 25, then by 18.75.
    container->setPosition(container->getPosition() + (centreInSpace - followedInSpace) * m_factor);
    if (m_afterStep) {
        // The copy stays alive while it runs, even if the callback stops and frees this action.
        const std::function<void()> callback = m_afterStep;
        callback();
    }
}

bool ScrollFollow::isDone() const
{
    return !m_followed || !m_followed->isRunning();
}

ScrollFollow* ScrollFollow::clone() const
{
    auto* copy = create(m_followed, {}, m_factor);
    copy->m_halfWindow = m_halfWindow;
    copy->m_aside = m_aside;
    return copy;
}

void ScrollFollow::onStop()
{
    m_followed.reset();
}
