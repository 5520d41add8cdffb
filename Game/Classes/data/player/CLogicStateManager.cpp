/*
 * Recomputes the player's bonuses from scratch whenever a source changes in game or a load
 * completes. synchronization() empties the old results, passes each source's effect ids through
 * apply(), and tells the listeners last. Lord effects end up as sums in PlayerUser, while heroes
 * and soldiers get lists of ids.
 */
#include "data/player/CLogicStateManager.h"

#include "app/load/CGameLoad.h"
#include "config/buff/CBuffEffect.h"
#include "data/player/PlayerUser.h"

void CLogicStateManager::init()
{
    CGameLoad::singleton()->RegListener(this, 0);
}

void CLogicStateManager::addLogicState(ILogicState* state)
{
    // The pointer is kept but not owned, so a state must be taken out before it is destroyed.
    // Adding or removing one changes no bonus until the next synchronization().
    if (state)
        m_states[state->getType()] = state;
}

void CLogicStateManager::delRegLogicState(const ILogicState* state)
{
    if (state)
        m_states.erase(state->getType());
}

void CLogicStateManager::regListener(const CallbackOwner* owner, std::function<void()> callback)
{
    if (callback)
        m_listeners.bind(owner, std::move(callback));
}

void CLogicStateManager::synchronization()
{
    // apply() adds to what is already there, so without this reset each run would count every
    // bonus again.
    GetMainPlayer()->clearEffectInfo();
    m_effectsByTarget.clear();
    for (const auto& [type, state] : m_states) {
        for (const int effectId : state->getVec())
            apply(effectId);
    }
    callListen();
}

void CLogicStateManager::apply(int effectId)
{
    const Buff_Effect_Data* effect = CBuffEffect::singleton()->getBuffEffectData(effectId);
    if (!effect)
        return;
    if (effect->Target == EffectTarget::Lord) {
        PlayerUser* player = GetMainPlayer();
        // Effects of one type add up: 500 from one source and 300 from another give 800.
        player->setEffectInfo(
            NumberValue{static_cast<int>(effect->Type), player->getEffectValue(effect->Type) + effect->Value});
    }
    // Effects on the enemy stay out of the lists for the player's own units. A lord effect has
    // been added above by then.
    if (effect->Range == EffectRange::EnemyMainUnits || effect->Range == EffectRange::EnemySide)
        return;
    // A lord effect goes into both lists as well as into the lord's sum.
    const bool reachesBoth = effect->Target == EffectTarget::Lord || effect->Target == EffectTarget::HeroesAndSoldiers;
    for (const EffectTarget target : {EffectTarget::Heroes, EffectTarget::Soldiers}) {
        if (reachesBoth || effect->Target == target)
            m_effectsByTarget[target].push_back(effectId);
    }
}

// The list belongs to this manager and is emptied by the next synchronization(), so fetch it again
// after each one.
const std::vector<int>* CLogicStateManager::getEffectListByTargetType(EffectTarget target) const
{
    return findRow(m_effectsByTarget, target);
}
