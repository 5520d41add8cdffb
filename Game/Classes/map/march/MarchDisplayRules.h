#pragma once

#include "config/enums/MapEnums.h"
#include "map/march/MarchKinds.h"

#include <cstdint>
#include <functional>
#include <string>

// The rules by which the world map draws a march: the colour of its line and how far its start and target points sit
// from the tiles' corners, by the row of its type (`marchKindOf`), which also says what happens when it arrives.

/// What stands on a tile, as far as the march's points depend on it. Sizes are in tiles; 0 means none stands there.
struct MarchTileFacts {
    std::function<bool(int x, int y)> harborAt;
    std::function<int(int x, int y)> dominionSizeAt;
    std::function<int(int x, int y)> npcCastleSizeAt;
    std::function<bool(int x, int y)> castleAt;
    /// Of the dominion with that id.
    std::function<int(uint32_t dominionId)> dominionSize;

    /// Harbors, dominions and computer castles from the tables; castles from `castleAt`.
    static MarchTileFacts fromTables(std::function<bool(int x, int y)> castleAt);
};

/// Who owns the march's target, read from the march's text: a player or league below the NPC range, a dominion
/// from the top range on.
struct MarchTarget {
    uint64_t ownerId = 0;

    static MarchTarget parse(const std::string& text);
    bool isDominion() const;
    uint32_t dominionId() const;
};

/// The colour of a march's line: the player's own, a league mate's, one against the player or his league, or other.
eMapMarchType marchLineKind(uint64_t ownerId, MarchTarget target, uint64_t selfId,
                            const std::function<bool(uint64_t playerId)>& isLeagueMember,
                            const std::function<bool(uint32_t dominionId)>& isOwnedDominion);

/// How far, in tiles, both coordinates of the start and target points of a march of that type are shifted.
float marchStartShift(int type, int x, int y, MarchTarget target, const MarchTileFacts& facts);
float marchTargetShift(int type, int x, int y, MarchTarget target, const MarchTileFacts& facts);

/// Marches shown at once: the own, all while the tutorial runs, and others while at most this many are shown.
inline constexpr size_t kMostMarchesShownAtOnce = 15;
bool presentsMarchAtOnce(eMapMarchType kind, bool tutorial, size_t marchesShown);

/// Where on its way a march stands now, as the share of the way, and the seconds that are left. A march that does
/// not move, or has no way to go, stands at its end with no time left.
struct MarchTiming {
    float doneShare = 1;
    float secondsLeft = 0;
};
MarchTiming marchTiming(float distance, uint16_t extraDistance, int32_t speed, uint32_t progress);
