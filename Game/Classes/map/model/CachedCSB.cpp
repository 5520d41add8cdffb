#include "map/model/CachedCSB.h"

#include "Engine/layout/LayoutLoader.h"
#include "UI/framework/reader/LayoutTexts.h"

CachedCSB& CachedCSB::getInstance()
{
    static CachedCSB instance;
    return instance;
}

engine::Node* CachedCSB::getCached(const std::string& path)
{
    if (const auto found = m_trees.find(path); found != m_trees.end())
        return found->second;
    // Map layouts carry text ids in their labels, which take their texts once, in the kept tree.
    const engine::LayoutObservers observers{[](engine::Node& node) { localiseLayoutText(node); }};
    engine::Node* tree = engine::LayoutLoader::instance().createNode(path, observers);
    if (!tree)
        return nullptr;
    m_trees.emplace(path, tree);
    return tree;
}

engine::Node* CachedCSB::createNode(const std::string& path, const NodeCallback& onNode, const NodeCallback&)
{
    engine::Node* cached = getCached(path);
    if (!cached)
        return nullptr;
    engine::Node* clone = cached->clone();
    if (clone && onNode)
        walk(*clone, onNode);
    return clone;
}

void CachedCSB::walk(engine::Node& root, const NodeCallback& onNode)
{
    onNode(root);
    // A callback may move what it is handed; walk what the node held when it was reached.
    const engine::Node::Children children = root.getChildren();
    for (const auto& child : children)
        walk(*child, onNode);
}
