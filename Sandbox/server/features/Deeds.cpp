#include "Sandbox/server/features/Deeds.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/DailyTasks.h"
#include "Sandbox/server/features/Lord.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

constexpr int64_t kDay = 86'400;
/// The sample lord has trained a first batch, the one the training quest's first level asks for.
constexpr int64_t kSampleSoldiersTrained = 20;

struct Deeds {

    static constexpr KeptName kKeptName{"deeds", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    int64_t soldiersTrained = kSampleSoldiersTrained;
    int64_t secondsOnline = 0;
    int64_t secondsOnlineToday = 0;
    /// The day, in whole days of server time, that the seconds of today belong to.
    int64_t onlineDay = 0;

    void fields(auto& io) { io(soldiersTrained, secondsOnline, secondsOnlineToday, onlineDay); }
};

/// Up to when the time online has been counted in this run of the server.
struct OnlineClock {
    static constexpr bool kKept = false;
    int64_t countedUntil = 0;
};

Deeds& deedsOf(Player& player)
{
    Deeds& deeds = player.state<Deeds>();
    // A new day starts today's count again.
    if (const int64_t today = Server::now() / kDay; deeds.onlineDay != today) {
        deeds.onlineDay = today;
        deeds.secondsOnlineToday = 0;
    }
    return deeds;
}

void countTimeOnline(Player& player)
{
    const int64_t now = Server::now();
    const int64_t since = std::exchange(player.state<OnlineClock>().countedUntil, now);
    // The quiet tick before a login settles the time the player was away, which is no time online.
    if (player.isSettlingQuietly() || since == 0)
        return;
    const int64_t online = Server::secondsSince(since);
    Deeds& deeds = deedsOf(player);
    deeds.secondsOnline += online;
    deeds.secondsOnlineToday += std::min(online, now % kDay);
}

/// Only the sample lord has trained soldiers before: a new one has trained none.
void startWithNoneTrained(Player& player)
{
    if (player.accountId() != kSampleAccountId)
        deedsOf(player).soldiersTrained = 0;
}

void install(Server& server)
{
    server.onNewPlayer(startWithNoneTrained);
    server.onTick(countTimeOnline);
}

const Feature kDeeds("deeds", install);

} // namespace

void countSoldiersTrained(Player& player, int64_t soldiers)
{
    deedsOf(player).soldiersTrained += std::max<int64_t>(soldiers, 0);
}

int64_t soldiersTrained(Player& player)
{
    return deedsOf(player).soldiersTrained;
}

int64_t secondsOnline(Player& player)
{
    return deedsOf(player).secondsOnline;
}

int64_t secondsOnlineToday(Player& player)
{
    return deedsOf(player).secondsOnlineToday;
}

void countHunt(Player& player, bool won)
{
    LordRecord& record = player.state<LordRecord>();
    ++(won ? record.attacksWon : record.attacksLost);
    if (won) {
        ++record.monstersSlain;
        countDailyDeed(player, DailyDeed::FightWonOnTheMap);
    }
}

void countScouting(Player& player)
{
    ++player.state<LordRecord>().scoutings;
}

void countGathered(Player& player, int64_t amount)
{
    player.state<LordRecord>().resourcesGathered += std::max<int64_t>(amount, 0);
}

void countHelpGiven(Player& player, int64_t helps)
{
    player.state<LordRecord>().helpsGiven += std::max<int64_t>(helps, 0);
}

void countSoldiersKilled(Player& player, int64_t soldiers)
{
    player.state<LordRecord>().soldiersKilled += std::max<int64_t>(soldiers, 0);
}

void countSoldiersLost(Player& player, int64_t soldiers)
{
    player.state<LordRecord>().soldiersLost += std::max<int64_t>(soldiers, 0);
}

const LordRecord& lordRecord(Player& player)
{
    return player.state<LordRecord>();
}

} // namespace sandbox
