#pragma once

#include "app/load/IGameLoadListener.h"
#include "base/CallbackList.h"
#include "config/enums/EffectType.h"
#include "data/Manager.h"
#include "data/player/ILogicState.h"

#include <map>

/// Folds the bonuses of every source into the main player's lord effects, and into the lists for heroes and soldiers.
class CLogicStateManager : public Manager<CLogicStateManager>, public IGameLoadListener {
public:
    /// One state per type: a second replaces the first. Null is ignored.
    void addLogicState(ILogicState* state);
    void delRegLogicState(const ILogicState* state);

    /// Called after each synchronisation.
    void regListener(const CallbackOwner* owner, std::function<void()> callback);
    void unRegListener(const CallbackOwner* owner) { m_listeners.unbind(owner); }
    void callListen() const { m_listeners.notify(); }

    void synchronization();
    /// The buff-effect ids that reach heroes, or soldiers; null when there are none.
    const std::vector<int>* getEffectListByTargetType(EffectTarget target) const;

    void onComplete() override { synchronization(); }

private:
    void init() override;
    void apply(int effectId);

    std::map<LogicStateType, ILogicState*> m_states;
    std::map<EffectTarget, std::vector<int>> m_effectsByTarget;
    CallbackList<> m_listeners;
};
