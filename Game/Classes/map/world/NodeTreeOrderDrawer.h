#pragma once

#include "Engine/scene/Node.h"

#include <set>

class NodeTreeOrderHooker;

/// Draws, at its own place in the object layer, what map models handed it through their hookers: all of pass 0 (name
/// plates), then all of pass 1 (effects), above every model drawn before it.
class NodeTreeOrderDrawer : public engine::Node {
public:
    static constexpr int kPasses = 2;

    ~NodeTreeOrderDrawer() override;

    void draw(engine::Renderer& renderer, const engine::Mat4& world) override;

    /// A hooker is in one pass at most; these are for `NodeTreeOrderHooker` alone.
    void add(NodeTreeOrderHooker* hooker, int pass);
    void remove(NodeTreeOrderHooker* hooker);
    const std::set<NodeTreeOrderHooker*>& getPass(int pass) const { return m_passes[pass]; }

private:
    std::set<NodeTreeOrderHooker*> m_passes[kPasses];
};
