/*
 * Loads a layout and turns its animation names into a table from action to directions, which
 * applyAnimationInfo later uses to choose what to play. While the layout is created, the observers
 * collect its named nodes and the timelines of included layouts, and readActions then fills the
 * table from the layout's own timeline. Included layouts are not in that table: playSubTimeline
 * searches their animation names on each change. A clone copies the table and creates a timeline
 * of its own, but has to walk its cloned tree to find the named nodes again.
 */
#include "map/model/CModelCSB.h"

#include "Engine/layout/LayoutLoader.h"
#include "Engine/layout/Timeline.h"
#include "base/Logging.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

using engine::LayoutLoader;
using engine::Timeline;

namespace {

constexpr const char* kAutoplay = "autoplay_autoplay";
constexpr const char* kIdleAction = "idle";
/// The one action that does not loop.
constexpr const char* kDieAction = "die";
// Bounds the table, because addAnimation resizes a vector to the number read from an animation
// name.
constexpr size_t kMostDirections = 360;

/// Runs the timeline unless it runs already. A clean-up of the node will have stopped it.
void keepRunning(engine::Node& node, Timeline& timeline)
{
    if (timeline.getTarget() != &node)
        node.runAction(&timeline);
}

/// From 0.9 to 1.1, so that the soldiers of a squad do not move in step.
float randomSpeed()
{
    // lrand48 gives 0 to 2^31 - 1, so a draw of 1073741824 is half the range and gives a speed of
    // 1.0.
    constexpr double kRandomRange = 2147483648.0;
    return static_cast<float>(0.9 + 0.2 * static_cast<double>(lrand48()) / kRandomRange);
}

// The direction must be within the entries, which applyAnimationInfo checks first. If only "run_3"
// exists, directions 0 to 2 are gaps with an empty name and all of them give the entry of "run_3".
const CModel::DirInfo& entryFor(const std::vector<CModel::DirInfo>& entries, int direction)
{
    const auto exists = [](const CModel::DirInfo& entry) { return !entry.animation.empty(); };
    if (exists(entries[direction]))
        return entries[direction];
    const auto first = std::find_if(entries.begin(), entries.end(), exists);
    return first == entries.end() ? entries.back() : *first;
}

} // namespace

bool CModelCSB::initFromFile(const std::string& file)
{
    m_filePath = file;
    const engine::LayoutObservers observers{[this](engine::Node& node) { noteNode(node); },
                                            [this](Timeline& timeline) { noteNestedTimeline(timeline); }};
    m_root = LayoutLoader::instance().createNode(file, observers);
    if (!m_root)
        return false;

    // A layout without a timeline still counts as loaded; it just has no actions of its own.
    m_timeline = LayoutLoader::instance().createTimeline(file);
    if (m_timeline)
        readActions();
    addChild(m_root);
    return true;
}

void CModelCSB::setClickEvent(ClickCallback callback)
{
    // Before a layout is loaded the cast of the null root gives null, and the callback is dropped.
    if (auto* root = dynamic_cast<Widget*>(m_root.get())) {
        root->setClickCallback(std::move(callback));
        root->setTouchEnabled(true);
    }
}

engine::Node* CModelCSB::getNodeByName(const std::string& name) const
{
    const auto entry = m_nodes.find(name);
    return entry == m_nodes.end() ? nullptr : entry->second.get();
}

void CModelCSB::setTimeSpeed(float speed)
{
    if (m_timeline)
        m_timeline->setTimeSpeed(speed);
    // This replaces the random speeds of the included layouts until playSubTimeline next draws new
    // ones.
    for (const SubTimeline& sub : m_subTimelines)
        sub.timeline->setTimeSpeed(speed);
}

void CModelCSB::setFrameEventListener(FrameEventCallback callback)
{
    if (m_timeline)
        m_timeline->setFrameEventCallback(std::move(callback));
}

bool CModelCSB::applyAnimationInfo()
{
    if (m_action.empty())
        return false;

    // An action missing from the table is no failure: the included layouts may still have
    // animations for it.
    if (const auto action = m_actionTable.find(m_action); action != m_actionTable.end() && m_timeline) {
        const std::vector<DirInfo>& entries = action->second;
        const auto count = static_cast<int>(entries.size());
        if (m_direction < 0 || m_direction >= count) {
            LOG_WARNING("model action '%s' out of direction(%d/%d) of %s", m_action.c_str(), m_direction + 1, count,
                        m_filePath.c_str());
            return false;
        }

        keepRunning(*m_root, *m_timeline);
        const DirInfo& entry = entryFor(entries, m_direction);
        // Compares addresses, so turning between two gaps that fall back to the same entry does
        // not restart the animation. The included layouts are left as they are too.
        if (&entry == m_currentEntry)
            return true;
        m_currentEntry = &entry;
        m_timeline->play(entry.animation, entry.loop);
        // A speed given through setTimeSpeed lasts only until the entry changes.
        m_timeline->setTimeSpeed(1);
    }

    for (const SubTimeline& sub : m_subTimelines)
        playSubTimeline(sub);
    return true;
}

engine::Node* CModelCSB::createBlank() const
{
    return engine::create<CModelCSB>();
}

void CModelCSB::copyFrom(const engine::Node& source)
{
    CModel::copyFrom(source);
    const auto& original = static_cast<const CModelCSB&>(source);
    m_filePath = original.m_filePath;
    m_actionTable = original.m_actionTable;
    // No direction is valid yet, so an action from the table is refused until one is set.
    m_direction = -1;
    if (!original.m_root)
        return;

    m_root = original.m_root->clone();
    addChild(m_root);
    noteNode(*m_root);
    m_root->forEachDescendant([this](engine::Node& node) { noteNode(node); });

    m_timeline = LayoutLoader::instance().createTimeline(m_filePath);
    if (m_timeline) {
        m_root->runAction(m_timeline);
        m_timeline->play(kAutoplay, true);
    }
}

void CModelCSB::noteNode(engine::Node& node)
{
    if (!node.getName().empty())
        m_nodes[node.getName()] = &node;
}

void CModelCSB::noteNestedTimeline(Timeline& timeline)
{
    // Success means that the included layout loops by itself from now on. Otherwise its timeline
    // is kept, to follow the model's actions.
    if (timeline.play(kAutoplay, true))
        m_clonable = false;
    else
        m_subTimelines.push_back({timeline.getTarget(), &timeline});
}

void CModelCSB::readActions()
{
    for (const engine::TimelineAnimation& animation : m_timeline->getAnimations()) {
        if (animation.name == kAutoplay) {
            m_timeline->play(kAutoplay, true);
            m_root->runAction(m_timeline);
            // Animations listed after this one are not read. If no idle animation came before it,
            // the entry is direction 0 and the only one for idle.
            m_actionTable[kIdleAction].push_back({kAutoplay, true});
            return;
        }
        addAnimation(animation.name);
    }
}

// "run_3" becomes action "run", direction 3, and the entries grow to four. A name without an
// underscore, or without a number right after the first one, keeps direction 0.
void CModelCSB::addAnimation(const std::string& name)
{
    const size_t mark = name.find('_');
    const std::string action = name.substr(0, mark);
    size_t direction = 0;
    if (mark != std::string::npos)
        std::from_chars(name.data() + mark + 1, name.data() + name.size(), direction);
    if (direction >= kMostDirections)
        return;

    std::vector<DirInfo>& entries = m_actionTable[action];
    entries.resize(std::max(entries.size(), direction + 1));
    entries[direction] = {name, action != kDieAction};
}

void CModelCSB::playSubTimeline(const SubTimeline& sub) const
{
    keepRunning(*sub.node, *sub.timeline);

    std::vector<std::string_view> names;
    for (const engine::TimelineAnimation& animation : sub.timeline->getAnimations()) {
        if (animation.name.starts_with(m_action))
            names.push_back(animation.name);
    }
    if (names.empty())
        return;

    // The direction serves as an index into the sorted names: with three of them, direction 5 is
    // clamped to the last and -1 to the first. The list must not be empty here, or the upper bound
    // would fall below the lower.
    std::sort(names.begin(), names.end());
    sub.timeline->play(names[std::clamp(m_direction, 0, static_cast<int>(names.size()) - 1)], m_action != kDieAction);
    sub.timeline->setTimeSpeed(randomSpeed());
}
