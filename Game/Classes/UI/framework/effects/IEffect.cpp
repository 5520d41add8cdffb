#include "UI/framework/effects/IEffect.h"

#include "Engine/layout/Timeline.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Director.h"
#include "UI/framework/effects/CBulletEffect.h"
#include "UI/framework/reader/TimelineComponent.h"
#include "app/audio/AudioManager.h"
#include "config/display/EffectConfigManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

using namespace engine;

namespace {

/// Ended effects by row, each held only here.
std::unordered_map<int, std::vector<Ref<IEffect>>>& idleEffects()
{
    static std::unordered_map<int, std::vector<Ref<IEffect>>> idle;
    return idle;
}

/// How many idle effects a row may keep, for the rows that may keep more than most.
std::unordered_map<int, size_t>& idleLimits()
{
    static std::unordered_map<int, size_t> limits;
    return limits;
}

size_t idleLimitOf(int effectId)
{
    const auto found = idleLimits().find(effectId);
    return found != idleLimits().end() ? found->second : IEffect::kMostIdlePerEffect;
}

/// The idle effects of a row, with room for as many as may wait: an effect that ends mid-battle is kept without
/// growing the list.
std::vector<Ref<IEffect>>& idleOf(int effectId)
{
    std::vector<Ref<IEffect>>& idle = idleEffects()[effectId];
    idle.reserve(idleLimitOf(effectId));
    return idle;
}

} // namespace

IEffect* IEffect::createFromID(int effectId, Node* parent, const char* animation, DoneCallback onDone)
{
    const EffectConfig* row = EffectConfigManager::singleton()->getEffectConfig(effectId);
    if (!row)
        return nullptr;
    // Only an effect that starts on its own can be kept: one given a parent has taken its size.
    const bool keepable = !parent && row->Type != EffectKind::Flyer;
    if (IEffect* idle = keepable ? takeIdle(*row) : nullptr) {
        idle->doAutoPlay(animation, std::move(onDone));
        return idle;
    }
    return build(*row, parent, animation, std::move(onDone));
}

IEffect* IEffect::replaceOnParent(int effectId, Node& parent, const char* animation)
{
    clearOnParent(effectId, parent);
    return createFromID(effectId, &parent, animation);
}

void IEffect::clearOnParent(int effectId, Node& parent)
{
    std::vector<Ref<IEffect>> shown;
    for (const Ref<Node>& child : parent.getChildren()) {
        if (auto* effect = dynamic_cast<IEffect*>(child.get()); effect && effect->m_rowId == effectId)
            shown.emplace_back(effect);
    }
    for (const Ref<IEffect>& effect : shown)
        effect->removeFromParent();
}

IEffect* IEffect::build(const EffectConfig& row, Node* parent, const char* animation, DoneCallback onDone)
{
    IEffect* effect = start(create(), row, parent, animation, std::move(onDone));
    effect->m_soundId = row.sound;
    effect->m_rowId = row.ID;
    if (!parent && row.Type != EffectKind::Flyer) {
        effect->m_poolId = row.ID;
        effect->m_loadedAnchor = effect->getAnchorPoint();
    }
    return effect;
}

void IEffect::prepare(int effectId, size_t count, const Warm& warm)
{
    const EffectConfig* row = EffectConfigManager::singleton()->getEffectConfig(effectId);
    if (!row || row->Type == EffectKind::Flyer)
        return;
    std::vector<Ref<IEffect>>& idle = idleOf(row->ID);
    while (idle.size() < std::min(count, idleLimitOf(row->ID))) {
        IEffect* effect = build(*row, nullptr, nullptr, nullptr);
        // It waits as one that ended does: still, and hearing nothing.
        effect->StopAnimation();
        effect->setFrameCallbackFun(nullptr);
        if (Timeline* timeline = effect->m_reader.getTimeline())
            timeline->setLastFrameCallback(nullptr);
        idle.emplace_back(effect);
    }
    if (warm) {
        for (const Ref<IEffect>& effect : idle)
            warm(*effect);
    }
}

IEffect* IEffect::takeIdle(const EffectConfig& row)
{
    const auto found = idleEffects().find(row.ID);
    if (found == idleEffects().end())
        return nullptr;
    std::vector<Ref<IEffect>>& idle = found->second;
    // Free once the pool alone holds it: the removal that ended it keeps it to the end of that frame, and an owner
    // who kept a handle or looks at it still has it.
    const auto ready = std::find_if(idle.begin(), idle.end(), [](const Ref<IEffect>& effect) {
        return effect->getReferenceCount() == 1 && !effect->getParent() && !effect->isWatched();
    });
    if (ready == idle.end())
        return nullptr;
    const Ref<IEffect> effect = std::move(*ready);
    idle.erase(ready);
    ReleasePool::add(effect.get());
    // What the last owner may have changed on the effect itself goes back to what a new one has.
    effect->setPosition(0, 0);
    effect->setRotation(0);
    effect->setScale(row.Scale);
    effect->setAnchorPoint(effect->m_loadedAnchor);
    effect->setOpacity(255);
    effect->setColor(kWhite);
    effect->setVisible(true);
    effect->setLocalZOrder(0);
    effect->setTag(Node::kNoTag);
    effect->setUserObject(nullptr);
    effect->m_bAutoRemove = true;
    effect->forEachDescendant([](Node& descendant) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(&descendant)) {
            particles->setReferenceNode(nullptr);
            particles->restart();
        }
    });
    return effect.get();
}

void IEffect::recycle()
{
    if (m_poolId == 0 || getParent())
        return;
    std::vector<Ref<IEffect>>& idle = idleOf(m_poolId);
    const size_t most = idleLimitOf(m_poolId);
    if (idle.size() >= most) {
        // Make room by letting go of those that others still hold.
        std::erase_if(idle, [](const Ref<IEffect>& effect) { return effect->getReferenceCount() > 1; });
        if (idle.size() >= most)
            return;
    }
    // Nothing that the last owner gave it may wait in the pool: a promise held there would be kept from reporting.
    setFrameCallbackFun(nullptr);
    if (Timeline* timeline = m_reader.getTimeline())
        timeline->setLastFrameCallback(nullptr);
    idle.emplace_back(this);
}

size_t IEffect::idleCount(int effectId)
{
    const auto found = idleEffects().find(effectId);
    return found == idleEffects().end() ? 0 : found->second.size();
}

void IEffect::keepUpTo(int effectId, size_t most)
{
    if (most <= idleLimitOf(effectId))
        return;
    idleLimits()[effectId] = most;
    idleOf(effectId);
}

void IEffect::clearIdle()
{
    idleEffects().clear();
    idleLimits().clear();
}

IEffect* IEffect::create(const EffectConfig*)
{
    return engine::create<IEffect>();
}

IEffect* IEffect::start(IEffect* plain, const EffectConfig& row, Node* parent, const char* animation,
                        DoneCallback onDone)
{
    IEffect* effect = row.Type == EffectKind::Flyer ? engine::create<CBulletEffect>(row) : plain;
    effect->initFromFile(row.File, parent);
    effect->doAutoPlay(animation, std::move(onDone));
    effect->setScale(row.Scale);
    return effect;
}

void IEffect::doAutoPlay(const char* animation, DoneCallback onDone)
{
    if (m_reader.getAnimationGroups().empty())
        return;
    const std::string name = animation ? animation : kAutoplayGroup;
    if (checkLoopAnimation(name))
        return PlayAnimation(name);

    PlayAnimation(name, [onDone = std::move(onDone)](IEffect* effect) {
        const Ref<IEffect> keepAlive(effect);
        if (onDone)
            onDone(effect);
        if (effect->m_bAutoRemove) {
            effect->removeFromParent();
            effect->recycle();
        }
    });
}

void IEffect::PlayAnimation(const std::string& animation, DoneCallback onDone)
{
    m_reader.PlayAnimation(animation, [this, onDone = std::move(onDone)] {
        if (onDone)
            onDone(this);
    });
}

bool IEffect::checkLoopAnimation(const std::string& animation) const
{
    // A chain that goes on longer than there are groups has come back to one of them.
    const SimpleCSReader::AnimationGroups& groups = m_reader.getAnimationGroups();
    size_t links = 0;
    for (auto group = groups.find(animation); group != groups.end(); group = groups.find(group->second)) {
        if (++links > groups.size())
            return true;
    }
    return false;
}

void IEffect::playEffectSound() const
{
    AudioManager::singleton()->PlayEffect(static_cast<uint16_t>(m_soundId), false);
}

void IEffect::setFrameCallbackFun(FrameCallback callback)
{
    if (Timeline* timeline = m_reader.getTimeline())
        timeline->setFrameEventCallback(std::move(callback));
}

void IEffect::setParticleReferNode(Node* node)
{
    forEachDescendant([node](Node& descendant) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(&descendant))
            particles->setReferenceNode(node);
    });
}
