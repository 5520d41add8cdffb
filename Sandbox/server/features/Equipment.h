#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

namespace sandbox {

/// A player's equipment by key id. It starts as the sample: hero 1001 wears two pieces and hero 1006 one.
struct Armoury {
    static constexpr KeptName kKeptName{"armoury", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    Armoury();

    std::map<int, EquipData> pieces;
    int lastKeyId = 0;

    void fields(auto& io) { io(kept(pieces), lastKeyId); }
};

/// How many quality rolls a player has made: the forge and the quality raise draw by the odds that the client shows,
/// from a sequence of its own for each player, the same in every run.
struct QualityRolls {
    static constexpr KeptName kKeptName{"quality rolls", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    uint32_t made = 0;

    void fields(auto& io) { io(made); }
};

/// The `n`th roll, 0 to 99, of a player's sequence.
int qualityRoll(int64_t accountId, uint32_t n);

/// The slot of a piece; a piece without a table row counts as a weapon, as the client files it.
EquipType equipSlotOf(const EquipData& piece);

/// Puts a new piece into the warehouse, tells the client and answers its key id.
int giveEquipment(Player& player, int configId, int level = 1, std::vector<uint32_t> extraAttributes = {});

} // namespace sandbox
