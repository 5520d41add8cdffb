/*
 * Builds sprites whose texture wraps and scrolls them by shifting the texture coordinates of the
 * quad's corners. Sprites built here go through makeRepeating, which sets the shader and the wrap
 * mode that lets coordinates leave 0 to 1. Entering the scene schedules update, which scrolls.
 */
#include "render/TexRepeateSprite.h"

#include "Engine/render/SpriteFrameCache.h"
#include "Engine/render/TextureCache.h"

#include <cmath>

TexRepeateSprite* TexRepeateSprite::create(const std::string& name)
{
    if (name.find('>') != std::string::npos)
        return createWithSpriteFrame(engine::SpriteFrameCache::instance().find(name));
    return createWithTexture(engine::TextureCache::instance().load(name));
}

TexRepeateSprite* TexRepeateSprite::createWithSpriteFrame(engine::SpriteFrame* frame)
{
    auto* sprite = engine::create<TexRepeateSprite>(frame);
    if (sprite)
        sprite->makeRepeating(frame->texture()->alphaTexture() ? ShaderMgr::kRepeatTexEtc : ShaderMgr::kRepeatTex);
    return sprite;
}

TexRepeateSprite* TexRepeateSprite::createWithTexture(engine::Texture* texture)
{
    auto* sprite = engine::create<TexRepeateSprite>(texture);
    if (sprite)
        sprite->makeRepeating(ShaderMgr::kRepeatTex);
    return sprite;
}

void TexRepeateSprite::setUVScale(float u, float v)
{
    m_uvScale = {u, v};
    for (engine::Vertex* corner : quad().corners())
        corner->uv = {corner->uv.x * u, corner->uv.y * v};
}

void TexRepeateSprite::onEnter()
{
    EffectSprite::onEnter();
    scheduleUpdate();
}

void TexRepeateSprite::update(float seconds)
{
    // Whole repeats are taken off, or the coordinates would grow until they lose their precision.
    const engine::Vec2 step = m_uvSpeed * seconds;
    // The bottom left corner decides the whole repeats for every corner, so their spacing stays: x
    // 0.1 less a step of 0.3 is -0.2, its floor -1, and the result 0.8.
    const engine::Vec2 moved = quad().bottomLeft.uv - step;
    const engine::Vec2 wholeRepeats(std::floor(moved.x), std::floor(moved.y));
    for (engine::Vertex* corner : quad().corners())
        corner->uv = corner->uv - step - wholeRepeats;
}

void TexRepeateSprite::makeRepeating(const std::string& program)
{
    initShader(program);
    // The alpha texture may be null; where there is one, it must wrap as the colour does to stay
    // aligned.
    for (engine::Texture* texture : {getTexture(), getTexture()->alphaTexture()}) {
        if (texture) {
            texture->setFilter(engine::Texture::Filter::Linear);
            texture->setWrap(engine::Texture::Wrap::Repeat);
        }
    }
}
