/*
 * Queues a sprite's effects around its own meshes, inside the render group that beforeDraw opens
 * and EndDraw3DMesh closes.
 */
#include "render/EasySprite3D.h"

#include "render/RenderMgr.h"

#include <algorithm>

void EasySprite3D::addEffect(Effect3D* effect, int order)
{
    if (!effect)
        return;
    const auto later = [order](const EffectEntry& entry) { return entry.order > order; };
    // Inserting before the first larger order keeps the list sorted, and equal orders stay in the
    // order they were added: adding 1 to -1, 1, 2 puts it just before 2.
    m_effects.insert(std::find_if(m_effects.begin(), m_effects.end(), later), {effect, order});
    effect->setTarget(this);
}

void EasySprite3D::draw(engine::Renderer& renderer, const engine::Mat4& transform)
{
    beforeDraw(renderer);
    m_effectTransform = transform;
    for (const EffectEntry& entry : m_effects) {
        if (entry.order < 0)
            queueEffect(renderer, entry.effect);
    }

    if (m_drawMeshes)
        Sprite3D::draw(renderer, transform);
    else
        updateBoneTransforms();

    for (const EffectEntry& entry : m_effects) {
        if (entry.order > 0)
            queueEffect(renderer, entry.effect);
    }
    RenderMgr::singleton()->EndDraw3DMesh(renderer);
}

void EasySprite3D::beforeDraw(engine::Renderer& renderer)
{
    RenderMgr::singleton()->BeginDraw3DMesh(renderer);
}

void EasySprite3D::queueEffect(engine::Renderer& renderer, Effect3D* effect)
{
    // The callback reads m_effectTransform when the renderer runs it and holds plain pointers, so
    // the sprite and the effect must still exist then.
    renderer.drawCustom([this, effect] { effect->draw(m_effectTransform); });
}

void EasyUISprite3D::beforeDraw(engine::Renderer& renderer)
{
    RenderMgr::singleton()->BeginDraw3DUIMesh(renderer);
}
