#pragma once

#include "Engine/render/Sprite.h"
#include "render/ShaderMgr.h"

/// A sprite drawn with one of ShaderMgr's programs.
class EffectSprite : public engine::Sprite {
public:
    void initShader(const std::string& program)
    {
        setProgramState(ShaderMgr::singleton()->createProgramState(program));
    }
};
