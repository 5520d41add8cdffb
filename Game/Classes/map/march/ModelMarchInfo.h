#pragma once

#include "net/messages/marchArmy.h"

#include <cstdint>
#include <string>
#include <vector>

struct SMarchSyncInfo;
struct SMarchArmyInfoGroup;

/// One march as the world map keeps it: where it goes, how fast, how far it had come when the server said so, and
/// whose heroes it carries. Speeds are thousandths of a tile per second, distances covered thousandths of a tile.
struct ModelMarchInfo {
    /// The heroes of one player in the march; the first group is the march's own.
    struct GroupInfo {
        uint64_t playerId = 0;
        std::vector<SMarchArmyInfo> armies;
        std::string name;
    };

    uint64_t marchId = 0;
    uint64_t ownerId = 0;
    /// From 100 on a way home.
    uint8_t marchType = 0;
    int32_t speed = 0;
    /// Tiles, x in the low half.
    uint32_t startTile = 0;
    uint32_t targetTile = 0;
    uint32_t progress = 0;
    /// Whole tiles on top of the straight way.
    uint16_t extraDistance = 0;
    /// The local second clock when the record arrived.
    int arrivalSecond = 0;
    /// The decimal id of the target's owner.
    std::string targetOwner;
    std::string ownerName;
    std::string ownerLeagueShortName;
    std::vector<GroupInfo> groups;
    /// Set while the view is asked for again; a march still set when the answer ends is gone.
    bool dirty = false;

    /// A march of the sync message with its armies and further players, arrived now.
    static ModelMarchInfo fromSync(const SMarchSyncInfo& march, const std::vector<SMarchArmyInfo>& armies,
                                   const std::vector<SMarchArmyInfoGroup>& groups);

    static uint32_t tileOf(uint16_t x, uint16_t y) { return x | static_cast<uint32_t>(y) << 16; }
    uint16_t startX() const { return static_cast<uint16_t>(startTile); }
    uint16_t startY() const { return static_cast<uint16_t>(startTile >> 16); }
    uint16_t targetX() const { return static_cast<uint16_t>(targetTile); }
    uint16_t targetY() const { return static_cast<uint16_t>(targetTile >> 16); }

    /// The straight way in tiles.
    float getDistance() const;
    /// Seconds; each is 0 for a march that does not move, and none is negative.
    float getTotalTime() const;
    float getPastTime() const;
    float getRemainTime() const;
};
