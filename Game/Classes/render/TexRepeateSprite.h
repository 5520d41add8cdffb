#pragma once

#include "render/EffectSprite.h"

/// A sprite whose texture repeats across it and scrolls; march lines are drawn with it.
class TexRepeateSprite : public EffectSprite {
public:
    /// `name` is a picture file or "sheet>frame". Each of these is null when there is no picture.
    static TexRepeateSprite* create(const std::string& name);
    static TexRepeateSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static TexRepeateSprite* createWithTexture(engine::Texture* texture);

    /// Multiplies the present texture coordinates, so a second call multiplies again.
    void setUVScale(float u, float v);
    engine::Vec2 getUVScale() const { return m_uvScale; }
    /// In repeats a second.
    void setUVSpeed(float u, float v) { m_uvSpeed = {u, v}; }

    void onEnter() override;
    void update(float seconds) override;

private:
    void makeRepeating(const std::string& program);

    engine::Vec2 m_uvScale;
    engine::Vec2 m_uvSpeed;
};
