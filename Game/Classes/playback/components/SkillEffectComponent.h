#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/InlineFunction.h"
#include "Engine/core/SmallBlocks.h"
#include "base/core/Component.h"
#include "base/core/DancerID.h"
#include "config/skill/SkillHashKey.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/events/ShowReport.h"
#include "playback/stage/PlaybackRegistry.h"

#include <functional>
#include <list>
#include <vector>

class IEffect;
namespace engine {
class Node;
}

/// Shows on one actor what skills and status effects do to it: a banner naming the skill, the skill's hit effect,
/// the buff effect itself, and the numbers it carries as pop-ups, which also update the actor's soldiers and the
/// scene's power bars. An effect announced with its caster waits until that caster's hit lands.
class SkillEffectComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::SkillEffect;
    /// How many hits a value may be split over.
    static constexpr size_t kHitWeights = 50;

    /// Which half of a buff's presentation plays: the one for an effect added directly, or the one carried by a hit.
    enum addFlag : int { kByHit = 0, kDirect = 1 };

    /// One announced effect.
    struct AddEffectInfo {
        /// One number carried by an effect, with the target's soldiers and both sides' powers after it.
        using AnmountStr = playback::AmountRecord;

        Core::DancerID caster;
        SkillHashKey skill;
        int32_t buffId = 0;
        /// Copied into each stage of the show, so kept in pooled blocks.
        std::vector<AnmountStr, engine::BlockAllocator<AnmountStr>> amounts;
        ShowReport report;
        /// 2 marks a skill shown over a whole side.
        int32_t skillKind = 0;
        /// For such a skill, the first target's camp type.
        int32_t targetCamp = 0;
    };
    using AnmountStr = AddEffectInfo::AnmountStr;

    static Core::Component* create(Core::Dancer* dancer) { return new SkillEffectComponent(dancer); }
    explicit SkillEffectComponent(Core::Dancer* dancer);
    ~SkillEffectComponent() override;

    void initialize() override;

    void addSkillEffect(const playback::EffectActivePayload& effect);
    void addSkillEffectInTrump(const playback::SideBannerPayload& banner);
    void addSkillEffectHaveCaster(const playback::SkillEffectPayload& effect);
    /// A hit shown at once passes its stream on to the hurt.
    void onHit(const playback::HitPayload& hit, Core::DataStream* payload);
    void onHurt(const playback::HitPayload& hit);
    void effectActive(Core::DataStream* /*payload*/) {}

    void _playAddEffectPreEffect(const AddEffectInfo& info, int addFlag);
    void _addEffect(const AddEffectInfo& info, int addFlag);

    // The numbers, whole or split over the hits of a buff effect.

    using Callback = engine::InlineFunction<void()>;
    void _showAllValues(const AddEffectInfo& info, engine::Vec2 position);
    void _showHurtValueEffectID(const AnmountStr& amount, const AddEffectInfo& info, const Callback& callback,
                                engine::Vec2 position, engine::Node* node);
    void _showValue(unsigned count, unsigned index, int kind, int value, const AddEffectInfo& info,
                    const Callback& callback, engine::Vec2 position, engine::Node* node);

    /// The number a pop-up shows for a value: percentage kinds are stored a hundred times larger.
    static int shownNumber(int kind, int value);
    /// The part of `value` shown at hit `index` of `count`, split by the first `count` weights. The last hit shows what
    /// the others left, so that a positive value adds up.
    static int hitShare(unsigned count, unsigned index, int value, const std::vector<int>& weights);
    /// Whether an effect of that kind changes a card's soldiers.
    static bool isTroopKind(int kind);
    const std::vector<int>& hitWeights() const { return m_weights; }
    size_t pendingEffects() const { return m_pending.size(); }

private:
    /// The node that the actor's effects and numbers are placed on.
    engine::Node* targetNode(const AddEffectInfo& info) const;
    /// Calls the step on this actor's component later, if the actor is still on the stage.
    template <class Step>
    static void later(const Core::DancerID& self, const Step& step);
    struct BuffShow;
    void onBuffFrame(BuffShow& show, const std::string& frameEvent);
    void writeTroops(const AnmountStr& amount) const;
    void sendPower(const AnmountStr& amount) const;
    void sendSideBuff(const AddEffectInfo& info) const;

    std::list<AddEffectInfo> m_pending;
    std::vector<int> m_weights;
};
