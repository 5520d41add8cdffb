#pragma once

#include "Engine/actions/Action.h"
#include "Engine/core/Geometry.h"

/// Throws its target from one point so that it lands on another, facing the way it flies.
class CBulletAction : public engine::Action {
public:
    /// `seconds` is above 0.
    CBulletAction(float seconds, engine::Vec2 from, engine::Vec2 to, float gravity);

protected:
    void update(float progress) override;

private:
    float heading() const;

    engine::Vec2 m_position;
    engine::Vec2 m_velocity;
    float m_gravity;
    float m_flown = 0;
};
