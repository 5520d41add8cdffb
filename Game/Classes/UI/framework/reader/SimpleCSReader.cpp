/*
 * Loads a layout and makes its nodes and animations reachable by name. Observers called during
 * loading index the nodes, localise texts and note sound nodes and nested timelines, whose own
 * set-up waits until the tree is built. `PlayAnimation` then moves from a group to its successor
 * through the timeline's last-frame callback. Controls and root are held weakly, so the reader
 * does not keep the tree alive, while the timeline is held by a strong reference.
 */
#include "UI/framework/reader/SimpleCSReader.h"

#include "Engine/layout/AudioComponent.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/layout/Timeline.h"
#include "Engine/widgets/Button.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "UI/framework/reader/NodeReaders.h"
#include "UI/framework/reader/TimelineComponent.h"
#include "UI/framework/reader/TouchSounds.h"

using namespace engine;

SimpleCSReader::~SimpleCSReader()
{
    Clear();
}

Node* SimpleCSReader::Read(const std::string& path, Timeline** timeline)
{
    _initObjectFactory();
    // `Clear` leaves the path alone, so `getFilePath` names the requested file even when loading
    // fails.
    m_filePath = path;
    Clear();

    std::vector<Node*> soundNodes;
    std::vector<Timeline*> nestedTimelines;
    LayoutObservers observers;
    observers.onNode = [&](Node& node) {
        addCtrl(&node);
        localiseLayoutText(node);
        // A sound node is known by an audio component stored under the node's own name.
        if (!node.getName().empty() && dynamic_cast<AudioComponent*>(node.getComponent(node.getName())))
            soundNodes.push_back(&node);
    };
    observers.onNestedTimeline = [&](Timeline& nested) { nestedTimelines.push_back(&nested); };
    Node* root = LayoutLoader::instance().createNode(path, observers);
    if (!root)
        return nullptr;
    m_root = root;

    m_timeline = LayoutLoader::instance().createTimeline(path);
    if (m_timeline) {
        if (timeline)
            *timeline = m_timeline;
        for (const TimelineAnimation& animation : m_timeline->getAnimations()) {
            const AnimationName name(animation.name);
            // "chip_idle" records "idle" under "chip"; "fade" records an empty successor, which
            // still makes the group known to `IsAnimationInfoExists`.
            m_groups[name.group] += name.successor;
        }
        if (IsAnimationInfoExists(kAutoplayGroup))
            PlayAnimation(kAutoplayGroup);
    }
    for (Timeline* nested : nestedTimelines)
        TimelineComponent::attachAndAutoplay(*nested);
    // `bindLayoutSound` reads the parent and its touch callback, so it runs once the tree is
    // complete.
    for (Node* node : soundNodes)
        bindLayoutSound(*node);
    return root;
}

void SimpleCSReader::Clear()
{
    m_controls.clear();
    m_groups.clear();
    m_root = nullptr;
    // A chained callback holds this reader and a pointer into `m_groups`, and the root may still
    // be running the timeline after the reader lets go of it.
    if (m_timeline)
        m_timeline->setLastFrameCallback(nullptr);
    m_timeline.reset();
}

void SimpleCSReader::adoptClone(const SimpleCSReader& model, Node* root)
{
    // `model` must be another reader, since this would empty it before it is copied. The cloned
    // timeline is not started here.
    Clear();
    m_root = root;
    initFrom(root);
    m_filePath = model.m_filePath;
    m_groups = model.m_groups;
    if (model.m_timeline)
        m_timeline = model.m_timeline->clone();
}

void SimpleCSReader::addCtrl(Node* node)
{
    if (node && !node->getName().empty())
        m_controls.insert_or_assign(node->getName(), node);
}

void SimpleCSReader::initFrom(Node* node)
{
    if (!node)
        return;
    addCtrl(node);
    node->forEachDescendant([this](Node& descendant) { addCtrl(&descendant); });
}

Node* SimpleCSReader::FindController(const std::string& name) const
{
    const auto found = m_controls.find(name);
    Node* node = found == m_controls.end() ? nullptr : found->second.get();
    // A sound that `Read` bound from the layout is a touch callback too, so the lookup does not
    // replace it.
    if (auto* button = dynamic_cast<Button*>(node); button && !button->getTouchCallback())
        setTouchSound(*button, kButtonClickSound);
    return node;
}

Widget* SimpleCSReader::FindWidget(const std::string& name) const
{
    return dynamic_cast<Widget*>(FindController(name));
}

bool SimpleCSReader::BindClickEventByName(const std::string& name, Callback callback) const
{
    return BindClickEventByPtr(FindWidget(name), std::move(callback));
}

bool SimpleCSReader::BindClickEventByPtr(Widget* widget, Callback callback)
{
    // An empty callback is replaced by one that does nothing, so `onClick` is not handed an empty
    // function.
    if (widget)
        widget->onClick(callback ? std::move(callback) : [] {});
    return widget != nullptr;
}

bool SimpleCSReader::BindClickEventRawCallback(const std::string& name, Widget::ClickCallback callback) const
{
    Widget* widget = FindWidget(name);
    if (!widget)
        return false;
    widget->setTouchEnabled(true);
    widget->setClickCallback(std::move(callback));
    return true;
}

void SimpleCSReader::PlayAnimation(const std::string& group, EndCallback onEnd)
{
    if (!m_timeline || !m_root)
        return;
    // This also takes off the timeline that an earlier call ran on the root, before it is run
    // again below.
    m_root->stopAllActions();
    const auto found = m_groups.find(group);
    if (found == m_groups.end())
        return;

    // Both names live in the groups, which are cleared only together with the timeline that holds the callback.
    const std::string& successor = found->second;
    // With "chip_idle" and "idle_idle", playing "chip" finds the other group "idle", so the
    // callback switches to it and passes the caller's `onEnd` along. In "idle" the successor is
    // the group itself, so `onEnd` is used unwrapped.
    const bool loops = !successor.empty() && m_groups.contains(successor);
    if (loops && successor != group)
        onEnd = [this, next = &successor, onEnd = std::move(onEnd)] { PlayAnimation(*next, onEnd); };

    m_root->runAction(m_timeline);
    m_timeline->setLastFrameCallback(std::move(onEnd));
    // Joins again what `AnimationName` split: "chip" and "idle" give "chip_idle", while "fade" has
    // no successor and gets no underscore.
    m_playing.assign(group);
    if (!successor.empty())
        m_playing.append(1, '_').append(successor);
    m_timeline->play(m_playing, loops);
}

void SimpleCSReader::StopAnimation()
{
    if (m_timeline)
        m_timeline->pause();
}
