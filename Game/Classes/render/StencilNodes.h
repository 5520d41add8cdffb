#pragma once

#include "Engine/scene/Node.h"

/// From this node to the next StenciCloseNode in drawing order, each pixel is drawn at most once,
/// so that half-transparent tiles do not darken where they overlap.
class StenciExclusiveNode : public engine::Node {
public:
    static StenciExclusiveNode* create() { return engine::create<StenciExclusiveNode>(); }

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
};

/// Ends what a StenciExclusiveNode began.
class StenciCloseNode : public engine::Node {
public:
    static StenciCloseNode* create() { return engine::create<StenciCloseNode>(); }

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
};
