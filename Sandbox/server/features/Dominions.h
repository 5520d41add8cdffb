#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/features/League.h"

#include <cstdint>
#include <map>

namespace sandbox {

class Server;

/// The sample league's territory as every screen has it: the league's lists, its detail, the map's seat and the
/// world trend all read this one record.
struct SampleDominion {
    static constexpr KeptName kKeptName{"sample dominion", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    int16_t level = 2;
    /// Server time; 0 or past while the territory has no shield.
    uint32_t shieldEnd = 0;
    /// When the running upgrade of the keep ends; 0 while none runs.
    uint32_t buildEnd = 0;
    /// By office; the sample player holds the first.
    std::map<uint32_t, uint64_t> holders = {{kSampleOfficeId, 1'001}};
    std::map<uint32_t, uint32_t> coolDowns;

    void fields(auto& io) { io(level, shieldEnd, kept(holders), kept(coolDowns), buildEnd); }
};

/// The territory as it stands now: an upgrade whose time has run is over, and the keep stands a level higher.
SampleDominion& sampleDominion(Server& server);
/// How many heroes the sample territory's garrison takes, by its keep's level.
uint32_t garrisonHeroLimit(Server& server);

} // namespace sandbox
