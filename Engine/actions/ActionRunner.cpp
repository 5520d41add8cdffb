/*
 * Steps the actions of the registered nodes once per tick. Each node knows its slot in the list,
 * so it leaves without a search: the slot turns null, and the next tick closes the gaps and
 * renumbers. The actions are copied into a batch first, since a step may start or stop others and
 * change the lists being walked.
 */
#include "Engine/actions/ActionRunner.h"

#include "Engine/actions/Action.h"
#include "Engine/scene/Node.h"

namespace engine {
namespace {

constexpr int kNoSlot = -1;

} // namespace

ActionRunner& ActionRunner::instance()
{
    static auto* runner = new ActionRunner();
    return *runner;
}

void ActionRunner::add(Node& node)
{
    if (node.m_actionSlot != kNoSlot)
        return;
    node.m_actionSlot = static_cast<int>(m_nodes.size());
    m_nodes.push_back(&node);
}

void ActionRunner::remove(Node& node)
{
    if (node.m_actionSlot != kNoSlot)
        m_nodes[std::exchange(node.m_actionSlot, kNoSlot)] = nullptr;
}

void ActionRunner::closeGaps()
{
    if (std::erase(m_nodes, nullptr) == 0)
        return;
    int slot = 0;
    for (Node* node : m_nodes)
        node->m_actionSlot = slot++;
}

void ActionRunner::tick(double dt)
{
    closeGaps();
    for (const Node* node : m_nodes)
        m_batch.insert(m_batch.end(), node->m_actions.begin(), node->m_actions.end());

    for (const auto& action : m_batch) {
        // Holds the node in case the action drops it. An action stopped earlier in this batch has
        // no target and is skipped.
        const Ref<Node> node = action->getTarget();
        if (!node || !node->isActive())
            continue;
        action->step(dt);
        if (action->isDone())
            node->stopAction(action);
    }
    m_batch.clear();
}

} // namespace engine
