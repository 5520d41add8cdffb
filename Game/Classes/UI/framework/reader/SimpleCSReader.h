#pragma once

#include "Engine/core/InlineFunction.h"
#include "Engine/widgets/Widget.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Timeline;
}

/// Turns a layout file into a live tree that can be used by name: its controls, its texts in the player's language,
/// its touch sounds and its animations.
///
/// Animations are played by group. A name's first piece is its group and its second the successor: "fade" plays
/// once, "idle_idle" loops, and "chip_idle" hands over to the group "idle". The group "autoplay" starts by itself.
class SimpleCSReader {
public:
    using Callback = std::function<void()>;
    /// From a group to its successor.
    using AnimationGroups = std::map<std::string, std::string>;

    SimpleCSReader() = default;
    SimpleCSReader(const SimpleCSReader&) = delete;
    SimpleCSReader& operator=(const SimpleCSReader&) = delete;
    ~SimpleCSReader();

    /// Replaces whatever was read before. The caller adds the root, null on failure, to a tree.
    engine::Node* Read(const std::string& path, engine::Timeline** timeline = nullptr);
    void Clear();
    /// Serves `root`, a clone of the tree that `model` read.
    void adoptClone(const SimpleCSReader& model, engine::Node* root);

    engine::Node* getRootNode() const { return m_root; }
    engine::Timeline* getTimeline() const { return m_timeline; }
    const std::string& getFilePath() const { return m_filePath; }

    /// Null, and nothing is recorded, if no node has the name. A button without a touch callback gets the click sound.
    engine::Node* FindController(const std::string& name) const;
    engine::Widget* FindWidget(const std::string& name) const;
    /// Offers every named control that still exists, in no particular order.
    template <class Visit>
    void forEachController(const Visit& visit) const
    {
        for (const auto& [name, control] : m_controls)
            if (control)
                visit(name, control.get());
    }

    /// These switch touch on, and answer false if there is no such widget.
    bool BindClickEventByName(const std::string& name, Callback callback) const;
    static bool BindClickEventByPtr(engine::Widget* widget, Callback callback);
    bool BindClickEventRawCallback(const std::string& name, engine::Widget::ClickCallback callback) const;

    /// Stops the root's actions, even if there is no such group. `onEnd` is called at the end of the chain's last link.
    using EndCallback = engine::InlineFunction<void()>;
    void PlayAnimation(const std::string& group, EndCallback onEnd = nullptr);
    void StopAnimation();
    bool IsAnimationInfoExists(const std::string& group) const { return m_groups.contains(group); }
    const AnimationGroups& getAnimationGroups() const { return m_groups; }

    /// Registers a node under its name, in place of an earlier one.
    void addCtrl(engine::Node* node);
    /// Registers a node and all its descendants.
    void initFrom(engine::Node* node);

private:
    std::unordered_map<std::string, engine::WeakRef<engine::Node>> m_controls;
    engine::WeakRef<engine::Node> m_root;
    engine::Ref<engine::Timeline> m_timeline;
    AnimationGroups m_groups;
    /// The name of the animation last played, kept so that playing one builds no new string.
    std::string m_playing;
    std::string m_filePath;
};
