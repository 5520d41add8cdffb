/*
 * Answers two questions about a realm's edges from its row of MapNeighbourConfig: where one arrow
 * leads, and which sides lead to an open realm. Nothing is kept between calls, so each one looks
 * the row up anew. A neighbour number of 0 stands for a side that leads nowhere.
 */
#include "map/world/MapEdgeArrows.h"

#include "config/map/MapNeighbourConfig.h"
#include "net/messages/player.h"

const char* MapEdgeArrows::imageKey(int arrow)
{
    static constexpr const char* kKeys[kArrows] = {"map_edge_arrow_1", "map_edge_arrow_2", "map_edge_arrow_3",
                                                   "map_edge_arrow_4"};
    return arrow >= 1 && arrow <= kArrows ? kKeys[arrow - 1] : "";
}

std::optional<MapEdgeArrows::Entry> MapEdgeArrows::entryFor(int arrow, int serverId, engine::Vec2 centre)
{
    const MapNeighbourConfig::Info* row = MapNeighbourConfig::getInstance()->getInfo(serverId);
    if (!row)
        return std::nullopt;
    Entry entry;
    switch (arrow) {
    case 1:
        // The left neighbour is entered at its far column: from a centre of (500, 300) the tile is
        // (1199, 300).
        entry = {row->left, {kLastTile, centre.y}};
        break;
    case 2:
        entry = {row->right, {0, centre.y}};
        break;
    case 3:
        entry = {row->below, {centre.x, 0}};
        break;
    case 4:
        entry = {row->above, {centre.x, kLastTile}};
        break;
    default:
        return std::nullopt;
    }
    if (entry.serverId == 0)
        return std::nullopt;
    return entry;
}

std::array<bool, MapEdgeArrows::kArrows>
MapEdgeArrows::openArrows(int serverId, const std::unordered_map<int32_t, SServerInfo>& realms)
{
    const MapNeighbourConfig::Info* row = MapNeighbourConfig::getInstance()->getInfo(serverId);
    // Without a row all four numbers are 0 and each entry stays false; a neighbour that is not
    // among the realms counts as closed too.
    const int neighbours[kArrows] = {row ? row->left : 0, row ? row->above : 0, row ? row->below : 0,
                                     row ? row->right : 0};
    std::array<bool, kArrows> open{};
    for (size_t arrow = 0; arrow < kArrows; ++arrow) {
        const auto realm = realms.find(neighbours[arrow]);
        open[arrow] = neighbours[arrow] > 0 && realm != realms.end() && realm->second.closed == 0;
    }
    return open;
}
