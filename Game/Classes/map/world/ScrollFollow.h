#pragma once

#include "Engine/actions/Action.h"
#include "Engine/core/Geometry.h"
#include "Engine/scene/Node.h"

#include <cstdint>
#include <functional>

/// Keeps a node, a march on the map, in the middle of the window, or at a point set aside from it, by moving the
/// action's target, the map's scroll container, a share of the remaining distance each frame. It ends when the
/// followed node leaves the scene.
class ScrollFollow : public engine::Action {
public:
    /// The tag the map runs it with.
    static constexpr int kTag = 15732995;

    ScrollFollow(engine::Node* followed, std::function<void()> afterStep, float factor);
    ~ScrollFollow() override;

    static ScrollFollow* create(engine::Node* followed, std::function<void()> afterStep, float factor);

    void step(double dt) override;
    bool isDone() const override;
    /// The same node and share, with no callback and no march id.
    ScrollFollow* clone() const;
    /// Following has no direction: the same as `clone`.
    ScrollFollow* reverse() const { return clone(); }

    engine::Node* getFollowed() const { return m_followed; }
    float getFactor() const { return m_factor; }
    uint64_t getMarchId() const { return m_marchId; }
    void setMarchId(uint64_t marchId) { m_marchId = marchId; }
    /// Where it keeps the node, from the middle of the window.
    void setAside(engine::Vec2 aside) { m_aside = aside; }
    engine::Vec2 getAside() const { return m_aside; }

protected:
    void onStop() override;

private:
    engine::Ref<engine::Node> m_followed;
    engine::Vec2 m_halfWindow;
    engine::Vec2 m_aside;
    std::function<void()> m_afterStep;
    float m_factor = 0;
    uint64_t m_marchId = 0;
};
