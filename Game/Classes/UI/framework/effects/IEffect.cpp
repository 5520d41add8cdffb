#include "UI/framework/effects/IEffect.h"

#include "Engine/layout/Timeline.h"
#include "Engine/render/ParticleSystem.h"
#include "UI/framework/effects/CBulletEffect.h"
#include "UI/framework/reader/TimelineComponent.h"
#include "app/audio/AudioManager.h"
#include "config/display/EffectConfigManager.h"

#include <set>

using namespace engine;

IEffect* IEffect::createFromID(int effectId, Node* parent, const char* animation, DoneCallback onDone)
{
    const EffectConfig* row = EffectConfigManager::singleton()->getEffectConfig(effectId);
    if (!row)
        return nullptr;
    IEffect* effect = start(create(), *row, parent, animation, std::move(onDone));
    effect->m_soundId = row->sound;
    return effect;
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
        if (effect->m_bAutoRemove)
            effect->removeFromParent();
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
    const SimpleCSReader::AnimationGroups& groups = m_reader.getAnimationGroups();
    std::set<std::string> visited;
    for (auto group = groups.find(animation); group != groups.end(); group = groups.find(group->second)) {
        if (!visited.insert(group->first).second)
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
