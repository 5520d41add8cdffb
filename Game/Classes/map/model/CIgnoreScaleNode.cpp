#include "map/model/CIgnoreScaleNode.h"

// Never destroyed: nodes that other statics hold may die after this file's would.
std::set<CIgnoreScaleNode*>& g_allIgnoreScaleNodes = *new std::set<CIgnoreScaleNode*>;

CIgnoreScaleNode::CIgnoreScaleNode()
{
    g_allIgnoreScaleNodes.insert(this);
}

CIgnoreScaleNode::~CIgnoreScaleNode()
{
    g_allIgnoreScaleNodes.erase(this);
}

void CIgnoreScaleNode::setVirtualParentNode(engine::Node* node, float factor)
{
    m_virtualParent = node;
    m_factor = factor;
}
