#include "map/model/NodeTreeOrderHooker.h"

#include "Engine/scene/Director.h"
#include "map/world/NodeTreeOrderDrawer.h"

#include <algorithm>
#include <cmath>

NodeTreeOrderHooker::NodeTreeOrderHooker(engine::Node* target, NodeTreeOrderDrawer* drawer, int pass)
    : m_target(target), m_drawer(drawer), m_plate(pass == 0)
{
    if (target && drawer)
        drawer->add(this, pass);
}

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
        const engine::Rect local = target->getBoundingBox();
        const engine::Vec2 corner = parentToWorld.transformPoint(local.origin);
        const engine::Vec2 opposite = parentToWorld.transformPoint({local.maxX(), local.maxY()});
        m_screenBox = {{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
                       {std::abs(opposite.x - corner.x), std::abs(opposite.y - corner.y)}};
    };
    measure();
    if (const float width = engine::winSize().width; m_plate && m_screenBox.size.width < width) {
        const float shift = m_screenBox.minX() < 0       ? -m_screenBox.minX()
                            : m_screenBox.maxX() > width ? width - m_screenBox.maxX()
                                                         : 0;
        if (std::abs(shift) > m_screenBox.size.width / 2) {
            m_beyondTheEdge = true;
        } else if (shift != 0) {
            const engine::Vec2 from = parentToWorld.untransformPoint(m_screenBox.center());
            const engine::Vec2 to = parentToWorld.untransformPoint(m_screenBox.center() + engine::Vec2(shift, 0));
            target->setPosition(m_home + (to - from));
            m_slidTo = target->getPosition();
            m_slid = true;
            measure();
        }
    }
    m_screenY = parentToWorld.transformPoint(m_home).y;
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
