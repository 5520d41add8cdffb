#include "Engine/render/Animate3D.h"

#include "Engine/render/Sprite3D.h"

#include <cmath>

namespace engine {

bool Animate3D::init(const Model3D* model, const std::string& name)
{
    m_model = model;
    m_animation = model ? model->findAnimation(name) : nullptr;
    if (!m_animation)
        return false;
    m_to = m_animation->duration;
    setSpeed(1);
    return true;
}

bool Animate3D::init(const Model3D* model, int firstFrame, int lastFrame, float frameRate)
{
    if (!(frameRate > 0) || !init(model))
        return false;
    m_from = static_cast<float>(firstFrame) / frameRate;
    m_to = static_cast<float>(lastFrame) / frameRate;
    setSpeed(1);
    return true;
}

void Animate3D::setSpeed(float speed)
{
    constexpr float kSlowest = 1e-6f;
    m_backwards = speed < 0;
    setDuration(std::abs(m_to - m_from) / std::max(std::abs(speed), kSlowest));
}

void Animate3D::update(float progress)
{
    auto* sprite = dynamic_cast<Sprite3D*>(getTarget());
    if (sprite && sprite->getModel() == m_model.get())
        sprite->setPose(m_animation, mix(m_from, m_to, m_backwards ? 1 - progress : progress));
}

} // namespace engine
