/*
 * Loads the harbours, indexes them by id and by packed map position, and measures expedition
 * routes through them. A lookup by position goes through the id, so both indexes must be filled
 * together.
 */
#include "config/map/CHarborConfig.h"

#include "base/Saturate.h"
#include "config/TableReader.h"
#include "config/map/MapPosition.h"

#include <cmath>

namespace {

constexpr const char* HARBOR_CONFIG_PATH = "resource/xml/harbor.xml";
// The starting value of the nearest-harbour search; only a harbour closer than this can be chosen.
constexpr float kNoHarborDistance = 9999;

float distanceTo(const HarborInfo& harbor, int x, int y)
{
    const float dx = harbor.x - static_cast<float>(x);
    const float dy = harbor.y - static_cast<float>(y);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

void CHarborConfig::loadConfig()
{
    const TableFile file(HARBOR_CONFIG_PATH);
    file.root().read("PassRange", m_passRange);
    int id = 0; // A row without an id updates the harbour before it.
    for (const TableRow row : file.rows()) {
        row.read("ID", id);
        const std::vector<int> position = row.integers("Pos", ':');
        if (position.size() < 2) {
            // The row adds no harbour, but its id has been read and still applies to a following
            // row without one.
            continue;
        }
        HarborInfo& harbor = m_harbors[id];
        harbor.ID = id;
        harbor.x = static_cast<float>(position[0]);
        harbor.y = static_cast<float>(position[1]);
        row.read("Model", harbor.Model);
        m_idsByPosition[packMapPosition(position[0], position[1])] = id;
    }
}

const HarborInfo* CHarborConfig::getConfigByPos(uint16_t x, uint16_t y) const
{
    const int* id = findRow(m_idsByPosition, packMapPosition(x, y));
    return id ? getConfig(*id) : nullptr;
}

int CHarborConfig::getExpeditionDistance(int startX, int startY, int targetX, int targetY) const
{
    HarborInfo nearest;
    float toNearest = kNoHarborDistance;
    for (const auto& [id, harbor] : m_harbors) {
        const float distance = distanceTo(harbor, startX, startY);
        // The strict comparison keeps the first of equally near harbours, which is the one with
        // the lowest id.
        if (distance < toNearest) {
            toNearest = distance;
            nearest = harbor;
        }
    }
    // From 0, 0 through a harbour at 3, 4 to 3, 10 is 5 + 6; with a pass range of 20 the result is
    // 31.
    return m_passRange + saturate<int>(toNearest + distanceTo(nearest, targetX, targetY));
}
