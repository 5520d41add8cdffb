#pragma once

#include "Engine/render/Sprite3D.h"
#include "render/Effect3D.h"

#include <vector>

/// A 3D sprite with effects, drawn in the scene's 3D render group (see RenderMgr).
class EasySprite3D : public engine::Sprite3D {
public:
    /// Null when the model cannot be loaded.
    static EasySprite3D* create(const std::string& modelFile) { return engine::create<EasySprite3D>(modelFile); }

    /// Effects of a negative order are drawn before the meshes and those of a positive one after; order 0 never.
    void addEffect(Effect3D* effect, int order);

    /// A number for the owner's own use.
    int getConfigId() const { return m_configId; }
    void setConfigId(int id) { m_configId = id; }
    /// Off leaves only the effects to be seen.
    void setDrawMeshes(bool draw) { m_drawMeshes = draw; }

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

protected:
    /// Opens the render group that the sprite draws into.
    virtual void beforeDraw(engine::Renderer& renderer);

private:
    struct EffectEntry {
        engine::Ref<Effect3D> effect;
        int order = 0;
    };

    void queueEffect(engine::Renderer& renderer, Effect3D* effect);

    std::vector<EffectEntry> m_effects;
    engine::Mat4 m_effectTransform;
    int m_configId = 0;
    bool m_drawMeshes = true;
};

/// A 3D sprite drawn in the UI's 3D render group.
class EasyUISprite3D : public EasySprite3D {
public:
    static EasyUISprite3D* create(const std::string& modelFile) { return engine::create<EasyUISprite3D>(modelFile); }

protected:
    void beforeDraw(engine::Renderer& renderer) override;
};
