#pragma once

#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"

/// Owns the two render groups that collect all 3D drawing: the scene's and the UI's.
/// A group is drawn where its marker node is; without a marker its models are not seen.
class RenderMgr : public engine::Object {
public:
    class Render3DNode : public engine::Node {
    public:
        void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
    };

    class Render3DUINode : public engine::Node {
    public:
        void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
    };

    static RenderMgr* singleton();

    void Init();

    static engine::Node* Create3DRenderNode() { return engine::create<Render3DNode>(); }
    static engine::Node* Create3DUIRenderNode() { return engine::create<Render3DUINode>(); }

    void BeginDraw3DMesh(engine::Renderer& renderer) { renderer.pushGroup(m_sceneGroup); }
    void BeginDraw3DUIMesh(engine::Renderer& renderer) { renderer.pushGroup(m_uiGroup); }
    void EndDraw3DMesh(engine::Renderer& renderer) { renderer.popGroup(); }

private:
    RenderMgr() = default;

    engine::RenderGroup m_sceneGroup;
    engine::RenderGroup m_uiGroup;
};
