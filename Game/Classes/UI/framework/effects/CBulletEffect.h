#pragma once

#include "UI/framework/effects/IEffect.h"

/// A projectile: an effect that flies along an arc under its row's gravity, turning to face the way it goes.
class CBulletEffect : public IEffect {
public:
    explicit CBulletEffect(const EffectConfig& row) : m_row(row) {}

    void RunActionByPoints(float seconds, const std::array<engine::Vec2, 2>& points) override;

private:
    const EffectConfig& m_row;
};
