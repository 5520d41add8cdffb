#pragma once

#include "Engine/widgets/Widget.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

/// A figure whose animation is chosen by an action, such as "idle", "run" or "die", and a facing direction.
/// Of N directions, number 0 faces up and to the right, and the others follow clockwise.
class CModel : public engine::Widget {
public:
    using FrameEventCallback = std::function<void(const std::string& event)>;
    using NodeTable = std::unordered_map<std::string, engine::WeakRef<engine::Node>>;

    struct DirInfo {
        /// Empty for a direction that the model lacks.
        std::string animation;
        bool loop = false;
    };

    /// Null unless `file` is a layout (".csb") that loads. `parent` may be null; `angle` is in radians.
    static CModel* create(engine::Node* parent, const std::string& file, const std::string& action, float angle,
                          FrameEventCallback onFrameEvent = {});

    /// An empty action, or a negative direction, keeps the present one.
    void changeFace(const std::string& action, int direction = -1);
    /// Turns to the direction nearest to an angle, in radians anticlockwise from the x axis.
    void setDirection(float angle);

    const std::string& getFilePath() const { return m_filePath; }
    const std::string& getActionName() const { return m_action; }
    bool hasAction(const std::string& action) const { return m_actionTable.contains(action); }
    int getDirection() const { return m_direction; }
    /// What the main timeline was last told to play, or null.
    const DirInfo* getCurrentEntry() const { return m_currentEntry; }

    virtual engine::Node* getNodeByName(const std::string& name) const = 0;
    virtual void setTimeSpeed(float /*speed*/) {}
    virtual const NodeTable& getAllNodes() const = 0;
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the models that hear events keep the callback
    virtual void setFrameEventListener(FrameEventCallback /*callback*/) {}
    virtual bool isClonable() const { return true; }
    /// Plays what the action and the direction select; false if it cannot.
    virtual bool applyAnimationInfo() = 0;

protected:
    const DirInfo* m_currentEntry = nullptr;
    /// Each action's entries by direction.
    std::map<std::string, std::vector<DirInfo>> m_actionTable;
    std::string m_filePath;
    std::string m_action;
    int m_direction = 0;
};
