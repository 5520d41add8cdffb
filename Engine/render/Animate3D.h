#pragma once

#include "Engine/actions/Action.h"
#include "Engine/render/Model3D.h"

namespace engine {

/// Plays a model's animation, or a range of its frames, on a Sprite3D of that model.
/// `create<Animate3D>(...)` gives null when there is no such model or animation.
class Animate3D : public Action {
public:
    static constexpr float kDefaultFrameRate = 30;

    /// The whole animation; an empty name is the model's first.
    bool init(const Model3D* model, const std::string& name = {});
    /// Frames of the model's first animation.
    bool init(const Model3D* model, int firstFrame, int lastFrame, float frameRate = kDefaultFrameRate);

    /// Set it before the action goes into a sequence. A negative speed plays backwards.
    void setSpeed(float speed);

protected:
    void update(float progress) override;

private:
    Ref<const Model3D> m_model;
    const Model3D::Animation* m_animation = nullptr;
    float m_from = 0;
    float m_to = 0;
    bool m_backwards = false;
};

} // namespace engine
