/*
 * Keeps hookers it does not own in one list per pass and draws them sorted by screen height. Each
 * drawing takes the cover boxes once, through getCoversNow(), and tests the plates of pass 0
 * against them; marking the boxes stale at the end makes the next drawing ask afresh. A hooker
 * must be removed before it dies, as the lists hold bare pointers.
 */
#include "map/world/NodeTreeOrderDrawer.h"

#include "map/model/NodeTreeOrderHooker.h"

#include <algorithm>

NodeTreeOrderDrawer::~NodeTreeOrderDrawer()
{
    // The hookers outlive the drawer's lists, so each is told to drop its pointer to the drawer.
    for (auto& pass : m_passes) {
        for (const Entry& entry : pass)
            entry.hooker->forgetDrawer();
        pass.clear();
    }
}

void NodeTreeOrderDrawer::order(std::vector<Entry>& entries)
{
    // Screen y grows upwards here. Heights 300, 120 and 300 with join numbers 5, 2 and 3 are drawn
    // as 3, 5, 2. The join number is needed because this sort does not keep equal elements in
    // place.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        const float ay = a.hooker->getScreenY();
        const float by = b.hooker->getScreenY();
        return ay != by ? ay > by : a.joined < b.joined;
    });
}

void NodeTreeOrderDrawer::draw(engine::Renderer& renderer, const engine::Mat4& world)
{
    // isPlateCovered() reads the stored boxes without refreshing them, so they must be current
    // before the first plate is tested. If a plate asked earlier in this drawing, this call does
    // nothing.
    getCoversNow();
    for (int pass = 0; pass < kPasses; ++pass) {
        order(m_passes[pass]);
        for (const Entry& entry : m_passes[pass]) {
            if (pass != 0 || (!isPlateCovered(*entry.hooker) && !entry.hooker->isBeyondTheEdge()))
                entry.hooker->draw(renderer, world);
        }
    }
    // The next drawing's plates ask again.
    m_coversStale = true;
}

const std::vector<engine::Rect>& NodeTreeOrderDrawer::getCoversNow()
{
    if (m_coversStale) {
        m_coverBoxes.clear();
        if (m_covers)
            m_covers(m_coverBoxes);
        m_coversStale = false;
    }
    return m_coverBoxes;
}

std::optional<float> NodeTreeOrderDrawer::slideClear(const engine::Rect& words, const std::vector<engine::Rect>& covers,
                                                     float reach, float screenWidth)
{
    // Clear of the cover's side by a little, so that no letter stands right at its edge.
    constexpr float kGap = 4;
    const auto meetsOne = [&](float shift) {
        engine::Rect moved = words;
        moved.origin.x += shift;
        return std::ranges::any_of(covers,
                                   [&](const engine::Rect& cover) { return !cover.intersected(moved).isEmpty(); });
    };
    // Words that meet no cover stay put, even if they stand partly outside the screen; the width
    // is checked only for a real move.
    if (!meetsOne(0))
        return 0.F;
    std::optional<float> best;
    for (const engine::Rect& cover : covers) {
        // A sideways move cannot bring the words to a cover at another height, so such covers
        // offer no candidates.
        if (cover.maxY() <= words.minY() || cover.minY() >= words.maxY())
            continue;
        // Words from x 100 to 180 under a cover from 150 to 250 give the moves +154 and -34; with
        // a reach of 60 only -34 remains, ending the words at 146, the gap short of the cover.
        // Each move is tested against all covers again, as clearing one may run into another. Of
        // two equally short moves the first found stays.
        for (const float shift : {cover.maxX() + kGap - words.minX(), cover.minX() - kGap - words.maxX()}) {
            const bool inside = words.minX() + shift >= 0 && words.maxX() + shift <= screenWidth;
            if (std::abs(shift) <= reach && inside && !meetsOne(shift) && (!best || std::abs(shift) < std::abs(*best)))
                best = shift;
        }
    }
    return best;
}

bool NodeTreeOrderDrawer::isPlateCovered(const NodeTreeOrderHooker& hooker) const
{
    // The words are what must not read through a control; an end of the plate's ground may lie under one.
    const engine::Rect& plate = hooker.getWordsBox();
    if (plate.isEmpty())
        return false;
    return std::ranges::any_of(m_coverBoxes,
                               [&](const engine::Rect& cover) { return !cover.intersected(plate).isEmpty(); });
}

void NodeTreeOrderDrawer::add(NodeTreeOrderHooker* hooker, int pass)
{
    // A pass out of range returns before the removal, so the hooker stays in the pass it had.
    if (pass < 0 || pass >= kPasses)
        return;
    remove(hooker);
    // Joining again takes a new number, which puts the hooker behind those of equal height that
    // were there before.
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
    // Sorting a copy leaves the stored list as the last drawing ordered it.
    std::vector<Entry> entries = m_passes[pass];
    order(entries);
    for (const Entry& entry : entries)
        hookers.push_back(entry.hooker);
    return hookers;
}
