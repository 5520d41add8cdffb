#include "playback/EffectPreparation.h"

#include "Engine/render/SpriteFrameCache.h"
#include "Engine/scene/Director.h"
#include "UI/framework/effects/IEffect.h"
#include "battle/effects/CSkillEffect.h"
#include "battle/fight/CBattle.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightUnit.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/skill/VedioSkillConfig.h"

#include <set>
#include <vector>

namespace playback {
namespace {

/// How many of each effect may be on the stage at once: a skill's effects play on one caster or target at a time
/// and overlap the next cast's; pop-ups come several to a hit.
constexpr size_t kSkillEffectsAtOnce = 2;
constexpr size_t kPopUpsAtOnce = 8;

} // namespace

void prepareEffects(const battle::CBattle& battle, const BattleInterface::Snapshot& snapshot)
{
    // Without a running scene nothing is shown, and nothing need be ready.
    if (engine::Director::instance().getRunningScene() == nullptr)
        return;
    const VedioSkillConfig& shows = *VedioSkillConfig::singleton();
    std::set<int> effects;
    const auto addSkill = [&](uint32_t skillId, uint32_t level) {
        const SkillExpression* const row = shows.getSkillExpression(::SkillHashKey(skillId, level));
        if (row == nullptr)
            return;
        for (const int effect : {row->UpEffect, row->DownEffect, row->pre.effect, row->casting.effect, row->hit.effect,
                                 row->allHit.effect})
            effects.insert(effect);
    };
    const auto addBuff = [&](int ruleId) {
        const BuffExpression* const row = shows.getBuffExpression(ruleId);
        if (row == nullptr)
            return;
        effects.insert(row->UpEffect);
        effects.insert(row->DownEffect);
        for (const std::vector<int>* list : {&row->bufferEffect, &row->AddbufferEffect, &row->allBufferEffect})
            effects.insert(list->begin(), list->end());
    };
    // A plain attack is shown as the skill 0 at the level of the unit's attack effect, whose rule is that effect.
    const auto attackEffectOf = [&snapshot](const battle::CFightUnit& unit) {
        const auto& table =
            unit.getRoleType() == battle::RoleType::Hero ? snapshot.heroAttackEffect : snapshot.soldierAttackEffect;
        const auto found = table.find(unit.getId());
        return found != table.end() ? found->second : 0;
    };
    for (const auto* side : {battle.getSideOne().get(), battle.getSideTwo().get()}) {
        if (side == nullptr)
            continue;
        for (const battle::UnitPtr& unit : side->getUnits()) {
            if (!unit)
                continue;
            std::vector<battle::CSkillEffect> skills;
            unit->getSkillEffects(skills);
            for (const battle::CSkillEffect& skill : skills) {
                addSkill(skill.getSkillId(), skill.getSkillLevel());
                addBuff(static_cast<int>(skill.getId()));
            }
            if (const int attack = attackEffectOf(*unit); attack != 0) {
                addSkill(0, static_cast<uint32_t>(attack));
                addBuff(attack);
            }
        }
    }
    effects.erase(0);
    for (const int effect : effects)
        IEffect::prepare(effect, kSkillEffectsAtOnce);
    const CClientGlobalConfig& client = *CClientGlobalConfig::singleton();
    for (const auto& [kind, row] : client.getCardNumbers()) {
        if (row.Effect != 0)
            IEffect::prepare(row.Effect, kPopUpsAtOnce);
        // A pop-up shows its kind's icon, read once here; one that is missing is reported when a pop-up asks for it.
        engine::SpriteFrameCache::instance().tryFind(row.icon);
    }
    IEffect::prepare(client.CardMoveAtt.PreFightEffect, 1);
}

} // namespace playback
