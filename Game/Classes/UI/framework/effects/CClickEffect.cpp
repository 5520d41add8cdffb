/*
 * Makes a press effect through IEffect::start, which leaves the sound, row and pool ids at 0, so
 * one that ends is not kept as idle.
 */
#include "UI/framework/effects/CClickEffect.h"

#include "config/display/EffectConfigManager.h"

IEffect* CClickEffect::create(int effectId, engine::Node* parent, const char* animation, DoneCallback onDone)
{
    const EffectConfig* row = EffectConfigManager::singleton()->getEffectConfig(effectId);
    return row ? start(engine::create<CClickEffect>(), *row, parent, animation, std::move(onDone)) : nullptr;
}

void CClickEffect::onEnter()
{
    IEffect::onEnter();
    doAutoPlay("animation0");
}
