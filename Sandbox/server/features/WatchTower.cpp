#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"
#include "net/messages/defence.h"
#include "net/messages/worldTrend.h"

namespace sandbox {
namespace {

/// The league's fights that the war log lists, newest first.
struct WarLog {
    std::vector<FightRecordInfo> records = {
        {.isWin = 1,
         .isAttack = 1,
         .recordType = 1,
         .fightTime = 1'767'000'000,
         .attackerName = "Aldric",
         .defenderName = "Morwen",
         .attackerLeague = "Oak",
         .defenderLeague = "Ash"},
        {.isWin = 0,
         .isAttack = 0,
         .recordType = 1,
         .fightTime = 1'766'990'000,
         .attackerName = "Brannoc",
         .defenderName = "Aldric",
         .attackerLeague = "Elm",
         .defenderLeague = "Oak"},
    };

    void fields(auto& io) { io(kept(records)); }
};

/// How many fights the world trend dialog has to show.
struct WorldTrend {
    uint16_t count = 2;

    void fields(auto& io) { io(count); }
};

void sendWarLog(Player& player, const CMSG_FIGHT_RECORD_REQUEST&)
{
    CMSG_SYN_FIGHT_RECORD reply;
    reply.records = player.state<WarLog>().records;
    player.send(reply);
}

void sendTrendCount(Player& player)
{
    CMSG_SYN_WORLD_TREND_COUNT count;
    count.count = player.state<WorldTrend>().count;
    player.send(count);
}

void install(Server& server)
{
    server.on<CMSG_FIGHT_RECORD_REQUEST>(sendWarLog);
    server.onLogin(PushOrder::Other, sendTrendCount);
}

const Feature kWatchTower("watch-tower", install);

} // namespace
} // namespace sandbox
