/*
 * Swaps a holder's tagged effect; removal comes before the test of `show`, so false clears the old
 * one.
 */
#include "UI/hero/cells/HeroReadyEffects.h"

#include "UI/framework/effects/IEffect.h"

void replaceReadyEffect(engine::Node* holder, int effectId, bool show)
{
    if (!holder)
        return;
    holder->removeChildByTag(effectId);
    if (!show)
        return;
    if (IEffect* const effect = IEffect::createFromID(effectId))
        holder->addChild(effect, effectId, effectId);
}
