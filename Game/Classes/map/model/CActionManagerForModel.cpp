/*
 * Steps a list of actions from the engine's scheduler, scaling the time by the speed ratio. An
 * entry whose target is empty is dead, whether the node died, the action finished or it was
 * removed. Dead entries are erased only at the end of update, so indexes stay valid while actions
 * are stepped.
 */
#include "map/model/CActionManagerForModel.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Scheduler.h"

namespace {

constexpr float kSlowestRatio = 0.001f;

} // namespace

CActionManagerForModel::CActionManagerForModel()
{
    engine::Scheduler::instance().schedule(this, "update", 0, [this](float seconds) { update(seconds); });
}

CActionManagerForModel* CActionManagerForModel::singleton()
{
    static auto* instance = new CActionManagerForModel;
    return instance;
}

void CActionManagerForModel::addAction(engine::Action* action, engine::Node* target)
{
    if (!action || !target)
        return;
    m_entries.push_back({action, target});
    action->start(target);
}

void CActionManagerForModel::removeAllActionsFromTarget(const engine::Node* target)
{
    for (Entry& entry : m_entries) {
        // Without the null check, a null argument would match the entries whose nodes have died.
        if (target && entry.target.get() == target) {
            entry.target = nullptr;
            entry.action->stop();
        }
    }
}

void CActionManagerForModel::update(float seconds)
{
    if (m_speedRatio < kSlowestRatio)
        return;

    // By index, since a step may add actions; those wait for the next frame.
    for (size_t index = 0, count = m_entries.size(); index < count; ++index) {
        // Strong references keep both objects alive through the step, and being copies they
        // survive a reallocation of the list when the step adds an action.
        const engine::Ref<engine::Node> target = m_entries[index].target.get();
        const engine::Ref<engine::Action> action = m_entries[index].action;
        if (!target)
            continue;
        action->step(seconds * m_speedRatio);
        // The step may itself have removed this entry, which already stopped the action; looking
        // at the target again avoids a second stop.
        if (m_entries[index].target && action->isDone()) {
            m_entries[index].target = nullptr;
            action->stop();
        }
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.target; });
}
