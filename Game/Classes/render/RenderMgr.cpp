/*
 * The marker nodes ignore their own transform and have the renderer draw the matching group of the
 * single RenderMgr, which is created on first use.
 */
#include "render/RenderMgr.h"

void RenderMgr::Render3DNode::draw(engine::Renderer& renderer, const engine::Mat4&)
{
    renderer.drawGroup(singleton()->m_sceneGroup);
}

void RenderMgr::Render3DUINode::draw(engine::Renderer& renderer, const engine::Mat4&)
{
    renderer.drawGroup(singleton()->m_uiGroup);
}

RenderMgr* RenderMgr::singleton()
{
    static const engine::Ref<RenderMgr> instance(new RenderMgr);
    return instance;
}

void RenderMgr::Init()
{
    m_sceneGroup.setGlobalOrder(0);
    m_uiGroup.setGlobalOrder(0);
}
