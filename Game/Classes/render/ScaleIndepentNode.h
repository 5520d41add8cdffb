#pragma once

#include "Engine/scene/Node.h"

/// Keeps its children at a constant size on screen while its parents zoom.
/// Children of z-order 0 and above still sit where the zoom would have put them.
class ScaleIndepentNode : public engine::Node {
public:
    static ScaleIndepentNode* create() { return engine::create<ScaleIndepentNode>(); }

    /// The node's transform for drawing, with the parents' scale cancelled.
    engine::Mat4 transform(const engine::Mat4& parentToWorld) const;

    void visit(engine::Renderer& renderer, const engine::Mat4& parentToWorld) override;
};
