#pragma once

#include "Engine/scene/Node.h"

#include <set>

/// A node that carries a virtual parent and a factor for its owner. Neither enters its transform.
class CIgnoreScaleNode : public engine::Node {
public:
    static CIgnoreScaleNode* create() { return engine::create<CIgnoreScaleNode>(); }

    CIgnoreScaleNode();
    ~CIgnoreScaleNode() override;

    /// The node is not kept alive.
    void setVirtualParentNode(engine::Node* node, float factor);
    engine::Node* getVirtualParentNode() const { return m_virtualParent; }
    float getFactor() const { return m_factor; }

private:
    engine::WeakRef<engine::Node> m_virtualParent;
    float m_factor = 1;
};

/// Every CIgnoreScaleNode that is alive.
extern std::set<CIgnoreScaleNode*>& g_allIgnoreScaleNodes;
