#pragma once

#include "config/enums/MarchType.h"

#include <cstdint>

/// Where a march's line starts or ends on its tile, by what stands there. A harbor on the tile comes first whatever
/// the row says: its point is the tile's low corner.
enum class MarchEnd : uint8_t {
    /// The tile's own point.
    Plain,
    /// Half a tile below and left of it: a tile's low corner.
    LowCorner,
    /// Half a tile above and right of it: beside a castle.
    HighCorner,
    /// On a dominion's tile its middle (half a tile back for an odd size), else beside a castle.
    DominionElseHigh,
    /// On a dominion's tile its middle, else the tile's own point.
    DominionElsePlain,
    /// The middle of the computer's stronghold on the tile.
    Stronghold,
    /// The middle of the dominion that the target names; else beside a castle on the tile, or its own point.
    NamedDominionElseCastle,
    /// The middle of the dominion that the target names; else that of a dominion on the tile, else beside a castle on
    /// the tile, or its own point.
    NamedDominionElseDominionElseCastle,
};

/// What the model does when it gets there.
struct MarchArrival {
    enum Kind : uint8_t { Default, Attack, MonsterAttack };
    Kind kind = Default;
    /// The model walks on past the target and fades out.
    bool fadesOut = false;
    /// An attack's target is a dominion's seat, pictured from the dominions' table; else a castle, from its level.
    bool atSeat = false;
    /// An attack lasts a dominion's battle time, else a castle's.
    bool dominionBattle = false;

    /// A fight awaits the model: it holds a check that keeps it after the server's removal until the fight is over.
    bool holdsEndCheck() const { return kind != Default; }
};

/// What the world map shows and does for one march type: where its line starts and ends and what its model does on
/// arrival. Every named type and its way home is a row of `marchKinds`; a type without a row ends plainly.
struct MarchKind {
    EMarchType type;
    MarchEnd start;
    MarchEnd target;
    MarchArrival arrival;
};

/// The row of a march type, as the server numbers it; a plain row for a type the map does nothing special with.
const MarchKind& marchKindOf(int type);
