#include "map/world/NodeTreeOrderDrawer.h"

#include "map/model/NodeTreeOrderHooker.h"

NodeTreeOrderDrawer::~NodeTreeOrderDrawer()
{
    for (auto& pass : m_passes) {
        for (NodeTreeOrderHooker* hooker : pass)
            hooker->forgetDrawer();
        pass.clear();
    }
}

void NodeTreeOrderDrawer::draw(engine::Renderer& renderer, const engine::Mat4& world)
{
    for (const auto& pass : m_passes) {
        for (NodeTreeOrderHooker* hooker : pass)
            hooker->draw(renderer, world);
    }
}

void NodeTreeOrderDrawer::add(NodeTreeOrderHooker* hooker, int pass)
{
    if (pass >= 0 && pass < kPasses)
        m_passes[pass].insert(hooker);
}

void NodeTreeOrderDrawer::remove(NodeTreeOrderHooker* hooker)
{
    for (auto& pass : m_passes)
        pass.erase(hooker);
}
