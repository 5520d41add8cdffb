/*
 * Draws a node out of its usual turn, by recording it into a render group that is submitted later.
 * attach hides the target and puts a hooker beside it; visit then measures the target, slides a
 * plate back onto the screen or clear of covers, and records it, and draw submits the recorded
 * group. The boxes and the position measured in visit belong to the current frame, so visit has to
 * run before draw.
 */
#include "map/model/NodeTreeOrderHooker.h"

#include "Engine/render/Label.h"
#include "Engine/scene/Director.h"
#include "map/world/NodeTreeOrderDrawer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// The screen box of a rectangle in the space that `toScreen` maps from.
engine::Rect onScreen(const engine::Rect& local, const engine::Mat4& toScreen)
{
    const engine::Vec2 corner = toScreen.transformPoint(local.origin);
    const engine::Vec2 opposite = toScreen.transformPoint({local.maxX(), local.maxY()});
    // The two mapped corners are put in order with min and abs, so a mapping that flips an axis
    // still gives a box with a positive size.
    return {{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
            {std::abs(opposite.x - corner.x), std::abs(opposite.y - corner.y)}};
}

/// Adds to `words` the screen boxes of the letters of the shown labels among the node's children and parts, the
/// node itself mapped to the screen by `toScreen`.
void addWordsBelow(const engine::Node& node, const engine::Mat4& toScreen, engine::Rect& words)
{
    const auto visit = [&](const engine::Node& child) {
        // A hidden child ends the walk for its whole subtree, so labels below it don't count
        // either.
        if (!child.isVisible())
            return;
        const engine::Mat4 childToScreen = toScreen * child.getNodeToParentTransform();
        if (const auto* label = dynamic_cast<const engine::Label*>(&child)) {
            // Labels without letters are left out, and the first real box replaces the empty one;
            // uniting with an empty box could stretch the result towards its origin.
            if (const engine::Rect letters = label->getLettersBox(); !letters.isEmpty()) {
                const engine::Rect shown = onScreen(letters, childToScreen);
                words = words.isEmpty() ? shown : words.united(shown);
            }
        }
        addWordsBelow(child, childToScreen, words);
    };
    for (const engine::Ref<engine::Node>& child : node.getChildren())
        visit(*child);
    for (const engine::Ref<engine::Node>& part : node.getInternalChildren())
        visit(*part);
}

} // namespace

NodeTreeOrderHooker::NodeTreeOrderHooker(engine::Node* target, NodeTreeOrderDrawer* drawer, int pass)
    : m_target(target), m_drawer(drawer), m_plate(pass == 0)
{
    if (target && drawer)
        drawer->add(this, pass);
}

// Leaves the drawer's list, so the drawer doesn't go on to use a hooker that is gone.
NodeTreeOrderHooker::~NodeTreeOrderHooker()
{
    if (m_drawer)
        m_drawer->remove(this);
}

NodeTreeOrderHooker* NodeTreeOrderHooker::attach(engine::Node* target, NodeTreeOrderDrawer* drawer, int pass)
{
    auto* hooker = engine::create<NodeTreeOrderHooker>(target, drawer, pass);
    if (target) {
        if (engine::Node* parent = target->getParent())
            parent->addChild(hooker);
        target->setVisible(false);
    }
    return hooker;
}

void NodeTreeOrderHooker::visit(engine::Renderer& renderer, const engine::Mat4& parentToWorld)
{
    engine::Node* target = m_target;
    if (!isVisible() || !target)
        return;
    // The hooker stands beside its target, so the target is drawn where it stands, but into the group that the
    // drawer submits later.
    if (m_slid && target->getPosition() == m_slidTo)
        target->setPosition(m_home);
    else
        m_home = target->getPosition();
    m_slid = false;
    m_beyondTheEdge = false;
    const auto measure = [&] {
        m_screenBox = onScreen(target->getBoundingBox(), parentToWorld);
        m_wordsBox = {};
        if (m_plate)
            addWordsBelow(*target, parentToWorld * target->getNodeToParentTransform(), m_wordsBox);
        // Without any letters, and for everything that isn't a plate, the whole box stands in for
        // the words.
        if (m_wordsBox.isEmpty())
            m_wordsBox = m_screenBox;
    };
    measure();
    float shift = 0;
    if (const float width = engine::winSize().width; m_plate && m_screenBox.size.width < width) {
        // On a screen 800 wide, a left edge at -20 gives a shift of 20 and a right edge at 830
        // gives -30. A plate that would have to move more than half its width is marked as beyond
        // the edge and stays put.
        shift = m_screenBox.minX() < 0       ? -m_screenBox.minX()
                : m_screenBox.maxX() > width ? width - m_screenBox.maxX()
                                             : 0;
        if (std::abs(shift) > m_screenBox.size.width / 2) {
            m_beyondTheEdge = true;
            shift = 0;
        } else if (m_drawer) {
            // The words are moved by the edge shift first, so the search for a place clear of the
            // covers starts from where the plate will stand.
            engine::Rect words = m_wordsBox;
            words.origin.x += shift;
            const float reach = m_screenBox.size.width * kCoverSlideShare;
            if (const std::optional<float> clear =
                    NodeTreeOrderDrawer::slideClear(words, m_drawer->getCoversNow(), reach, width))
                shift += *clear;
        }
    }
    if (shift != 0) {
        // The shift is in screen units but the position is in the parent's space, so two screen
        // points are mapped back and their difference is used. Under a parent scaled by 2, a shift
        // of 20 moves the target by 10.
        const engine::Vec2 from = parentToWorld.untransformPoint(m_screenBox.center());
        const engine::Vec2 to = parentToWorld.untransformPoint(m_screenBox.center() + engine::Vec2(shift, 0));
        target->setPosition(m_home + (to - from));
        // Read back from the target, so that the next visit's equality test compares with exactly
        // what the node holds.
        m_slidTo = target->getPosition();
        m_slid = true;
        measure();
    }
    // Taken from the home position, so the slide has no part in it.
    m_screenY = parentToWorld.transformPoint(m_home).y;
    // The target is visible only while it is recorded; left visible, it would also be drawn in its
    // parent's normal walk.
    target->setVisible(true);
    renderer.pushGroup(m_group);
    target->visit(renderer, parentToWorld);
    renderer.popGroup();
    target->setVisible(false);
}

void NodeTreeOrderHooker::draw(engine::Renderer& renderer, const engine::Mat4& /*world*/)
{
    renderer.drawGroup(m_group);
}
