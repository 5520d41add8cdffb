#pragma once

#include "Engine/core/InlineFunction.h"
#include "base/core/Component.h"
#include "base/core/DancerID.h"
#include "config/skill/SkillHashKey.h"
#include "playback/events/ShowReport.h"
#include "playback/stage/PlaybackRegistry.h"

#include <list>
#include <vector>

class IEffect;
struct SkillExpression;

/// Plays the skills that a card or a cast trump casts, one after another: a banner naming the skill, a pre-cast
/// effect and a casting effect on the caster, effects flying to each target, and at the end the hit that tells the
/// targets to show what the skill did to them. The skill's presentation row says which stages there are.
class CastSkillComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::CastSkill;

    /// One cast, queued or being shown.
    struct SkillInfoStruct {
        enum Stage : int { kQueued = 0, kPreEffect = 1, kPreCast = 2, kCasting = 3, kMission = 4, kEnded = 5 };

        int stage = kQueued;
        SkillHashKey skill;
        std::vector<Core::DancerID> targets;
        /// Further actors told of the hit.
        std::vector<Core::DancerID> guarded;
        /// The caster's card, and its camp type; the battle's unit is read only while the cast arrives.
        Core::DancerID caster;
        uint32_t casterCamp = 0;
        ShowReport report;
        /// Kept, not used here.
        int showType = 0;
        /// Tells this cast from the next, for stage events that arrive late.
        unsigned serial = 0;
    };

    static Core::Component* create(Core::Dancer* dancer) { return new CastSkillComponent(dancer); }
    explicit CastSkillComponent(Core::Dancer* dancer);
    ~CastSkillComponent() override;

    void initialize() override;

    void onCastSkill(const playback::CastSkillPayload& cast);
    // The stages of the current cast, which it sends to itself.
    void onPreEffect();
    void onPreCast();
    void onCasting();
    void onMissionActive();
    void runAnimation(const playback::RunAnimationPayload& run);

    void _nextSkillCast();
    void _currentSkillCastEnd();
    void _activeAnimation(int animId);
    void _stopAnimation() {}

    size_t queuedCasts() const { return m_casts.size(); }
    const SkillInfoStruct* currentCast() const { return m_current; }

private:
    /// The presentation row of the current cast, or null.
    const SkillExpression* currentRow() const;
    /// Moves the current cast on to a stage, straight away.
    void sendOwn(uint32_t eventId) const;
    /// The same later, from a timer or an effect: only while this actor is on the stage and still shows that cast.
    static void sendLater(const Core::DancerID& self, unsigned serial, uint32_t eventId);
    /// What the later step of a stage does, now or from an effect's end, frames or a timer.
    using Step = engine::InlineFunction<void()>;
    Step laterStage(uint32_t eventId) const;
    /// Sends the hit to every target and every guarded target.
    static void sendHit(const SkillInfoStruct& cast);
    /// Places an effect of the current cast on the caster, or null when it cannot be shown.
    IEffect* placeOnCaster(int effectId, int rotationOffset, const Step& onEnd) const;

    std::list<SkillInfoStruct> m_casts;
    SkillInfoStruct* m_current = nullptr;
    unsigned m_serial = 0;
};
