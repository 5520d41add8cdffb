#pragma once

#include "Engine/render/Program.h"

#include <array>

class EasySprite3D;

/// Draws a 3D sprite's meshes in a way of its own, before or after the sprite does.
class Effect3D : public engine::Object {
public:
    static constexpr size_t kMaxMeshes = 3;

    virtual void draw(const engine::Mat4& transform) = 0;
    virtual void setTarget(EasySprite3D* sprite) = 0;

    /// Null for a mesh that the effect does not draw.
    engine::ProgramState* getProgramState(size_t mesh) const { return mesh < kMaxMeshes ? m_states[mesh] : nullptr; }

protected:
    std::array<engine::Ref<engine::ProgramState>, kMaxMeshes> m_states;
};
