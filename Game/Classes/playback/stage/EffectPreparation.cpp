#include "playback/stage/EffectPreparation.h"

#include "Engine/render/SpriteFrameCache.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/ImageView.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/text/NumberText.h"
#include "battle/effects/CSkillEffect.h"
#include "battle/fight/CBattle.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightUnit.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/skill/VedioSkillConfig.h"
#include "playback/components/SceneCSBComponent.h"

#include <algorithm>
#include <map>
#include <vector>

namespace playback {
namespace {

/// How many of each effect may be on the stage at once: what a skill shows on its caster plays once a cast and
/// overlaps the next cast's; what it shows on its targets, and a buff, plays on each of a side's units at once; pop-ups
/// come several to a hit, and one on each unit of a side that a buff reaches.
constexpr size_t kSkillEffectsAtOnce = 2;
constexpr size_t kPopUpsAtOnce = 8;

/// A number as wide as a pop-up shows, so that the text that a warmed pop-up keeps has room for any that follows.
constexpr int kWidestNumber = -1'000'000'000;

} // namespace

void prepareEffects(const battle::CBattle& battle, const BattleInterface::Snapshot& snapshot)
{
    // Without a running scene nothing is shown, and nothing need be ready.
    if (engine::Director::instance().getRunningScene() == nullptr)
        return;
    const VedioSkillConfig& shows = *VedioSkillConfig::singleton();
    size_t sideUnits = 0;
    for (const auto* side : {battle.getSideOne().get(), battle.getSideTwo().get()})
        sideUnits = std::max(sideUnits, side != nullptr ? side->getUnits().size() : 0);
    const size_t onTargets = std::max(kSkillEffectsAtOnce, sideUnits);
    // Each effect with the most of it that can play at once.
    std::map<int, size_t> effects;
    const auto add = [&effects](int effect, size_t atOnce) {
        size_t& count = effects[effect];
        count = std::max(count, atOnce);
    };
    const auto addSkill = [&](uint32_t skillId, uint32_t level) {
        const SkillExpression* const row = shows.getSkillExpression(::SkillHashKey(skillId, level));
        if (row == nullptr)
            return;
        for (const int effect : {row->UpEffect, row->DownEffect, row->pre.effect, row->casting.effect})
            add(effect, kSkillEffectsAtOnce);
        for (const int effect : {row->missionEffect, row->hit.effect, row->allHit.effect})
            add(effect, onTargets);
    };
    const auto addBuff = [&](int ruleId) {
        const BuffExpression* const row = shows.getBuffExpression(ruleId);
        if (row == nullptr)
            return;
        add(row->UpEffect, onTargets);
        add(row->DownEffect, onTargets);
        for (const std::vector<int>* list : {&row->bufferEffect, &row->AddbufferEffect, &row->allBufferEffect}) {
            for (const int effect : *list)
                add(effect, onTargets);
        }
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
                // The icon that the side's buff bar shows for the skill, read once here rather than in the frame
                // that the buff starts in.
                if (const SkillCfgInfo* const info =
                        SkillConfig::singleton()->getSkillInfo(static_cast<int>(skill.getSkillId())))
                    engine::SpriteFrameCache::instance().tryFind(info->Icon);
            }
            if (const int attack = attackEffectOf(*unit); attack != 0) {
                addSkill(0, static_cast<uint32_t>(attack));
                addBuff(attack);
            }
        }
    }
    effects.erase(0);
    for (const auto& [effect, count] : effects)
        IEffect::prepare(effect, count);
    const CClientGlobalConfig& client = *CClientGlobalConfig::singleton();
    for (const auto& [kind, row] : client.getCardNumbers()) {
        // A pop-up shows its kind's icon, read once here; one that is missing is reported when a pop-up asks for it.
        engine::SpriteFrameCache::instance().tryFind(row.icon);
        if (row.Effect == 0)
            continue;
        // A buff that reaches a whole side shows a pop-up over each of its units at once, more than an effect keeps
        // waiting: this one keeps as many as the largest side, which the record's limits bound. Each waiting pop-up
        // is written once with each text of each kind that it shows, so that its text keeps the entry and the room
        // that a round's pop-ups need.
        IEffect::keepUpTo(row.Effect, sideUnits);
        IEffect::prepare(row.Effect, std::max(kPopUpsAtOnce, sideUnits), [&row = row](IEffect& popUp) {
            writePopUp(popUp, row, row.minus_tid, kWidestNumber);
            writePopUp(popUp, row, row.plus_tid, -kWidestNumber);
        });
    }
    IEffect::prepare(client.CardMoveAtt.PreFightEffect, 1);
    // The scene's banners: the fight's start, and each round's.
    IEffect::prepare(SceneCSBComponent::kFightStartEffect, 1);
    IEffect::prepare(SceneCSBComponent::kRoundStartEffect, 1);
}

void writePopUp(IEffect& popUp, const CardNum& row, const std::string& textId, int number)
{
    setNumberText(popUp.findController<engine::Node>("Text_1"), textId, number);
    // Straight to the view, which keeps a picture that it shows already: pop-ups are reused and often show the same.
    if (auto* const image = popUp.findController<engine::ImageView>("Image_1"))
        image->setPicture(row.icon);
}

} // namespace playback
