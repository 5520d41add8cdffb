#pragma once

#include "Engine/actions/Action.h"
#include "Engine/core/Geometry.h"

/// Keeps a screen element over a node of a map that scrolls and zooms. It ends only when that node is gone.
class FullScreenFollow : public engine::Action {
public:
    FullScreenFollow(engine::Node* followed, const engine::Rect& bounds);

    /// With `bounds`, it moves its node as the engine's `follow` does instead. Null without a node to follow.
    static FullScreenFollow* create(engine::Node* followed, const engine::Rect& bounds = {});
    FullScreenFollow* clone() const { return create(m_followed, m_bounds); }

    void step(double dt) override;
    bool isDone() const override { return !m_followed; }

protected:
    void onStart() override;
    void onStop() override;

private:
    engine::WeakRef<engine::Node> m_followed;
    engine::Rect m_bounds;
    engine::Ref<engine::Action> m_boundedFollow;
};
