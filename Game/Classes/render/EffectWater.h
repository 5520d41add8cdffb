#pragma once

#include "Engine/render/Texture.h"
#include "Engine/scene/Events.h"
#include "render/Effect3D.h"

namespace engine {
struct Mesh;
}

/// Moving light on water, added over whatever lies below the target's meshes.
class EffectWater : public Effect3D {
public:
    static EffectWater* create() { return engine::create<EffectWater>(); }

    EffectWater();

    /// These change the first mesh only, and nothing before there is a target.
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec4(const std::string& name, const engine::Vec4& value);

    void setTarget(EasySprite3D* sprite) override;
    void draw(const engine::Mat4& transform) override;

private:
    void drawMesh(engine::Mesh& mesh, engine::ProgramState& state, const engine::Mat4& transform);
    void rebuildPrograms();

    engine::WeakRef<EasySprite3D> m_target;
    engine::Ref<engine::Texture> m_mask;
    engine::Ref<engine::Texture> m_caustics;
    engine::Subscription m_recreatedListener;
};
