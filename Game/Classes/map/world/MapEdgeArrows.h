#pragma once

#include "Engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

/// Where the four arrows at the edges of the world map lead: into the neighbouring realm, at the tile of its edge
/// that faces the one left, in line with the view's centre.
struct SServerInfo;

class MapEdgeArrows {
public:
    static constexpr int kArrows = 4;
    /// The last tile of a realm's side.
    static constexpr float kLastTile = 1199;

    struct Entry {
        int serverId = 0;
        engine::Vec2 tile;
    };

    /// The image of an arrow, 1 to 4, in the image-path table.
    static const char* imageKey(int arrow);
    /// For arrow 1 to 4, from the realm `serverId` seen at `centre`; nothing for another arrow, a realm the
    /// neighbour table does not know, or a side without a neighbour.
    static std::optional<Entry> entryFor(int arrow, int serverId, engine::Vec2 centre);
    /// Which arrows of a realm lead somewhere: to a neighbour that exists among the realms and is open.
    static std::array<bool, kArrows> openArrows(int serverId, const std::unordered_map<int32_t, SServerInfo>& realms);
};
