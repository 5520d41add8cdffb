/*
 * Flies the effect along a CBulletAction, or sets it on the end point at once when there is no
 * time to divide by.
 */
#include "UI/framework/effects/CBulletEffect.h"

#include "UI/framework/effects/CBulletAction.h"
#include "config/display/EffectConfigManager.h"

void CBulletEffect::RunActionByPoints(float seconds, const std::array<engine::Vec2, 2>& points)
{
    if (seconds > 0)
        runAction(engine::create<CBulletAction>(seconds, points[0], points[1], static_cast<float>(m_row.Gravity)));
    else
        setPosition(points[1]);
}
