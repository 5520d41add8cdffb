#pragma once

#include "Sandbox/server/Player.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

namespace sandbox {

/// A player's equipment by key id. It starts as the sample: hero 1001 wears two pieces and hero 1006 one.
struct Armoury {
    Armoury();

    std::map<int, EquipData> pieces;
    int lastKeyId = 0;

    void fields(auto& io) { io(kept(pieces), lastKeyId); }
};

/// The slot of a piece; a piece without a table row counts as a weapon, as the client files it.
EquipType equipSlotOf(const EquipData& piece);

/// Puts a new piece into the warehouse, tells the client and answers its key id.
int giveEquipment(Player& player, int configId, int level = 1, std::vector<uint32_t> extraAttributes = {});

} // namespace sandbox
