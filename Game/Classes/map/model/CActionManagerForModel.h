#pragma once

#include "Engine/actions/Action.h"

#include <vector>

/// Runs actions on a clock of its own, which can be slowed, hastened and stopped.
class CActionManagerForModel {
public:
    static CActionManagerForModel* singleton();

    /// The action runs until it is done or removed, or its target dies.
    void addAction(engine::Action* action, engine::Node* target);
    void removeAllActionsFromTarget(const engine::Node* target);

    /// A ratio below 0.001 pauses every action.
    void setSpeedRatio(float ratio) { m_speedRatio = ratio; }
    float getSpeedRatio() const { return m_speedRatio; }

    void update(float seconds);

private:
    struct Entry {
        engine::Ref<engine::Action> action;
        engine::WeakRef<engine::Node> target;
    };

    CActionManagerForModel();

    std::vector<Entry> m_entries;
    float m_speedRatio = 1;
};
