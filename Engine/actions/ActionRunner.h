#pragma once

#include "Engine/core/Object.h"

#include <vector>

namespace engine {

class Action;
class Node;

/// Steps the actions of all nodes that have some. Nodes enter and leave it by themselves.
class ActionRunner {
public:
    static ActionRunner& instance();

    void add(Node& node);
    void remove(Node& node);
    /// An action started meanwhile waits for the next frame.
    void tick(double dt);

private:
    void closeGaps();

    /// Null where a node has left since the last frame.
    std::vector<Node*> m_nodes;
    /// The actions being stepped; a member so that a frame allocates nothing.
    std::vector<Ref<Action>> m_batch;
};

} // namespace engine
