#pragma once

#include <cstdint>
#include <span>

namespace sandbox {

/// A sample player of the kingdom as every screen shows him: the sample league's members and the lords who speak in
/// its chat. The league, the map, the chat, the lords' cards and the rankings all read this one table, so that a
/// player has one portrait, one level, one league and one shield wherever he is met.
struct SamplePerson {
    uint64_t id = 0;
    const char* name = "";
    uint8_t head = 0;
    /// The level of the castle's Town Hall, which the lord's level is, as a player's is.
    uint8_t townHall = 0;
    uint8_t vipLevel = 0;
    int64_t power = 0;
    /// The league the person belongs to, 0 and empty names for none; a league of another kingdom has no id here.
    uint64_t leagueId = 0;
    const char* leagueName = "";
    const char* leagueShortName = "";
    /// Where the castle stands on the home map; both 0 where it is not known.
    int16_t x = 0;
    int16_t y = 0;
    bool shielded = false;
    /// How long ago the person went offline; 0 while online.
    uint32_t awayMinutes = 0;
};

std::span<const SamplePerson> samplePeople();
/// Null for an id that the table does not hold.
const SamplePerson* samplePerson(uint64_t id);
/// The level of a sample lord's Town Hall, and so his lord's level: the table's, or one made up from his power for a
/// lord it does not hold.
uint8_t sampleTownHall(uint64_t id, int64_t power);
/// The VIP level of a lord of the sample: the table's, or one made up from the id for a lord it does not hold.
uint8_t sampleVipLevel(uint64_t id);
/// When a lord of the sample went offline, as his member record carries it: `now` less the table's time away, 0
/// while he is online, and a time made up from the id for a lord the table does not hold.
uint32_t sampleOfflineSince(uint64_t id, int64_t now);

} // namespace sandbox
