#pragma once

#include "map/model/CModel.h"

namespace engine {
class Timeline;
}

/// A model loaded from a layout whose animations are named "action_direction", such as "run_3".
/// The timelines of included layouts follow the same action, each at a slightly different speed.
class CModelCSB : public CModel {
public:
    /// False when the layout cannot be loaded.
    bool initFromFile(const std::string& file);

    /// Makes the layout's root, if it is a widget, report taps.
    void setClickEvent(ClickCallback callback);

    engine::Node* getNodeByName(const std::string& name) const override;
    const NodeTable& getAllNodes() const override { return m_nodes; }
    void setTimeSpeed(float speed) override;
    void setFrameEventListener(FrameEventCallback callback) override;
    /// False when an included layout plays by itself, which it would not do in a clone.
    bool isClonable() const override { return m_clonable; }
    bool applyAnimationInfo() override;

protected:
    /// The loaded layout's root; null before a layout was loaded.
    engine::Node* getRoot() const { return m_root.get(); }
    /// A clone has no action, no direction and no timelines of included layouts.
    engine::Node* createBlank() const override;
    void copyFrom(const engine::Node& source) override;
    /// The clone builds its own tree.
    void cloneChildrenFrom(const engine::Node& /*source*/) override {}

private:
    struct SubTimeline {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Timeline> timeline;
    };

    void noteNode(engine::Node& node);
    void noteNestedTimeline(engine::Timeline& timeline);
    void readActions();
    void addAnimation(const std::string& name);
    void playSubTimeline(const SubTimeline& sub) const;

    engine::Ref<engine::Timeline> m_timeline;
    engine::Ref<engine::Node> m_root;
    NodeTable m_nodes;
    std::vector<SubTimeline> m_subTimelines;
    bool m_clonable = true;
};
