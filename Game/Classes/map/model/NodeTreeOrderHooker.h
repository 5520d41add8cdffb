#pragma once

#include "Engine/render/Renderer.h"
#include "Engine/scene/DrawnInPlace.h"
#include "Engine/scene/Node.h"

class NodeTreeOrderDrawer;

/// Hands one sub-node of a model (a name plate, an effect) to a `NodeTreeOrderDrawer`: the hooker's own visit draws
/// the otherwise hidden target into a group, and the drawer submits that group in its pass.
class NodeTreeOrderHooker : public engine::Node, public engine::DrawnInPlace {
public:
    /// Joins the drawer's pass when both `target` and `drawer` are given.
    NodeTreeOrderHooker(engine::Node* target, NodeTreeOrderDrawer* drawer, int pass);
    ~NodeTreeOrderHooker() override;

    /// Made, added beside the target and the target hidden, as every model does it.
    static NodeTreeOrderHooker* attach(engine::Node* target, NodeTreeOrderDrawer* drawer, int pass);

    void visit(engine::Renderer& renderer, const engine::Mat4& parentToWorld) override;
    /// Submits what the last visit collected; only the drawer calls it.
    void draw(engine::Renderer& renderer, const engine::Mat4& world) override;

    engine::Node* getTarget() const { return m_target; }
    engine::Node* getDrawnInPlace() const override { return m_target; }
    NodeTreeOrderDrawer* getDrawer() const { return m_drawer; }
    /// Where the last visit placed the target on screen, up from the bottom.
    float getScreenY() const { return m_screenY; }
    /// The target's box on screen at the last visit.
    const engine::Rect& getScreenBox() const { return m_screenBox; }
    /// Where a name plate's words stood on screen at the last visit: the letters of every text shown on it, its name
    /// and a shield's time alike. The target's own box when it shows none.
    const engine::Rect& getWordsBox() const { return m_wordsBox; }
    /// A name plate (pass 0) that the screen's left or right edge would cut slides in along it by up to half its
    /// width, so that its words read whole; one that stands farther out is left out of the drawing. Whether the
    /// last visit found it so far out.
    bool isBeyondTheEdge() const { return m_beyondTheEdge; }
    /// A plate whose words a box over the map would cover slides sideways clear of it by up to this share of its
    /// width, as one at the screen's side does, so that a castle in the middle of the view keeps its name beside the
    /// rows of troops out; one that cannot get clear so is left out by the drawer.
    static constexpr float kCoverSlideShare = 0.25F;
    /// The drawer went first.
    void forgetDrawer() { m_drawer = nullptr; }

private:
    engine::WeakRef<engine::Node> m_target;
    NodeTreeOrderDrawer* m_drawer = nullptr;
    bool m_plate = false;
    engine::RenderGroup m_group;
    /// Where the target's model put it, and where the last slide left it: a target found elsewhere was moved since.
    engine::Vec2 m_home;
    engine::Vec2 m_slidTo;
    bool m_slid = false;
    bool m_beyondTheEdge = false;
    float m_screenY = 0;
    engine::Rect m_screenBox;
    engine::Rect m_wordsBox;
};
