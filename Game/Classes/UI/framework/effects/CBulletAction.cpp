/*
 * Moves a node along an arc and turns it to match. The constructor picks a launch speed, then each
 * update adds the stretch flown since the last one to a kept position and speed.
 */
#include "UI/framework/effects/CBulletAction.h"

#include "Engine/scene/Node.h"

#include <cmath>

namespace {

/// 180 / 3.14.
constexpr float kDegreesPerRadian = 57.32484f;
constexpr float kUprightSpeed = 0.001f;

} // namespace

CBulletAction::CBulletAction(float seconds, engine::Vec2 from, engine::Vec2 to, float gravity)
    : Action(seconds), m_position(from), m_velocity((to - from) / seconds), m_gravity(gravity)
{
    // Gravity takes 0.5 * g * t * t off the height, so this much more upward speed cancels it:
    // gravity 100 over 2 seconds adds 100, which wins back 200.
    m_velocity.y += 0.5f * gravity * seconds;
}

void CBulletAction::update(float progress)
{
    engine::Node* target = getTarget();
    if (!target)
        return;
    const float now = static_cast<float>(getDuration()) * progress;
    const float step = now - m_flown;
    m_position.x += m_velocity.x * step;
    m_position.y += m_velocity.y * step - 0.5f * m_gravity * step * step;
    target->setPosition(m_position);
    target->setRotation(heading());
    m_velocity.y -= m_gravity * step;
    m_flown = now;
}

float CBulletAction::heading() const
{
    if (std::abs(m_velocity.x) < kUprightSpeed)
        return m_velocity.y > 0 ? -90.0f : 90.0f;
    const float degrees = std::atan(m_velocity.y / m_velocity.x) * kDegreesPerRadian;
    // atan covers only the right half: flying along (-1, 1) gives -45, which -(-45 + 180) turns
    // into -135.
    return m_velocity.x < 0 ? -(degrees + 180) : -degrees;
}
