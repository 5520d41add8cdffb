#pragma once

#include "UI/framework/effects/IEffect.h"

/// The effect that buttons show where they are pressed. It plays again each time it enters the scene.
class CClickEffect : public IEffect {
public:
    /// Like IEffect::createFromID, but without the row's sound.
    static IEffect* create(int effectId, engine::Node* parent = nullptr, const char* animation = nullptr,
                           DoneCallback onDone = nullptr);

    void onEnter() override;
};
