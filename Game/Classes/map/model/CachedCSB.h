#pragma once

#include "Engine/core/Object.h"
#include "Engine/scene/Node.h"

#include <functional>
#include <string>
#include <unordered_map>

/// Layout trees loaded once per path and kept for the run; callers only ever get deep clones of them.
class CachedCSB {
public:
    using NodeCallback = std::function<void(engine::Node& node)>;

    static CachedCSB& getInstance();

    /// A new clone of the layout, after `onNode` ran on each of its nodes: the clone first, then each child's
    /// subtree in child order. Null when the layout does not load.
    engine::Node* createNode(const std::string& path, const NodeCallback& onNode, const NodeCallback& unused = {});
    /// The cached tree itself, loading it on first use; never hand it out.
    engine::Node* getCached(const std::string& path);

    /// Calls `onNode` on a tree in the walk order of `createNode`.
    static void walk(engine::Node& root, const NodeCallback& onNode);

private:
    std::unordered_map<std::string, engine::Ref<engine::Node>> m_trees;
};
