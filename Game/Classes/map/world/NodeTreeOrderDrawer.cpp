#include "map/world/NodeTreeOrderDrawer.h"

#include "map/model/NodeTreeOrderHooker.h"

#include <algorithm>

NodeTreeOrderDrawer::~NodeTreeOrderDrawer()
{
    for (auto& pass : m_passes) {
        for (const Entry& entry : pass)
            entry.hooker->forgetDrawer();
        pass.clear();
    }
}

void NodeTreeOrderDrawer::order(std::vector<Entry>& entries)
{
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        const float ay = a.hooker->getScreenY();
        const float by = b.hooker->getScreenY();
        return ay != by ? ay > by : a.joined < b.joined;
    });
}

void NodeTreeOrderDrawer::draw(engine::Renderer& renderer, const engine::Mat4& world)
{
    m_coverBoxes.clear();
    if (m_covers)
        m_covers(m_coverBoxes);
    for (int pass = 0; pass < kPasses; ++pass) {
        order(m_passes[pass]);
        for (const Entry& entry : m_passes[pass]) {
            if (pass != 0 || (!isPlateCovered(*entry.hooker) && !entry.hooker->isBeyondTheEdge()))
                entry.hooker->draw(renderer, world);
        }
    }
}

bool NodeTreeOrderDrawer::isPlateCovered(const NodeTreeOrderHooker& hooker) const
{
    const engine::Rect& plate = hooker.getScreenBox();
    if (plate.isEmpty())
        return false;
    return std::ranges::any_of(m_coverBoxes,
                               [&](const engine::Rect& cover) { return !cover.intersected(plate).isEmpty(); });
}

void NodeTreeOrderDrawer::add(NodeTreeOrderHooker* hooker, int pass)
{
    if (pass < 0 || pass >= kPasses)
        return;
    remove(hooker);
    m_passes[pass].push_back({hooker, m_joined++});
}

void NodeTreeOrderDrawer::remove(NodeTreeOrderHooker* hooker)
{
    for (auto& pass : m_passes)
        std::erase_if(pass, [hooker](const Entry& entry) { return entry.hooker == hooker; });
}

std::vector<NodeTreeOrderHooker*> NodeTreeOrderDrawer::getPass(int pass) const
{
    std::vector<NodeTreeOrderHooker*> hookers;
    if (pass < 0 || pass >= kPasses)
        return hookers;
    std::vector<Entry> entries = m_passes[pass];
    order(entries);
    for (const Entry& entry : entries)
        hookers.push_back(entry.hooker);
    return hookers;
}
