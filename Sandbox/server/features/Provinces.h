#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Server.h"
#include "net/messages/dominion.h"

#include <vector>

namespace sandbox {

/// Who holds the kingdom's territories, as the province map shows them. Every change makes a new version.
struct ProvinceHolders {
    static constexpr KeptName kKeptName{"province holders", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    std::vector<SDominionSimpleInfoBase> holders;
    uint32_t version = 1;

    void fields(auto& io) { io(kept(holders), version); }
};

/// Gives a territory a new holder record and tells every player online that the list has a new version.
void setDominionHolder(Server& server, const SDominionSimpleInfoBase& record);

} // namespace sandbox
