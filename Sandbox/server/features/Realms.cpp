/*
 * Keeps the list of kingdoms that the whole server shares, lets a king change his own, and moves
 * players between kingdoms. The right to rename or to change a banner comes from reignOf, which
 * ties an account to the kingdom it lives in. Requests are checked in full before anything is
 * paid, and the change follows the payment. Whatever alters a kingdom ends in pushKingdoms, so
 * that everyone online sees the new list.
 */
#include "Sandbox/server/features/Realms.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Names.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/WorldMap.h"
#include "config/display/BannerInfoConfig.h"
#include "config/map/CClientMapConfig.h"
#include "net/messages/map.h"
#include "net/messages/serverMap.h"
#include "net/messages/session.h"

namespace sandbox {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
/// The realm's migration pass.
constexpr int kMigrationItem = 411;
constexpr uint8_t kMigrationRefused = 1;
// Both bounds are allowed: sizes 4 and 24 pass, 3 and 25 are refused.
constexpr size_t kShortestName = 4;
constexpr size_t kLongestName = 24;

} // namespace

std::map<int32_t, SServerInfo> sampleKingdoms()
{
    // Opening times are counted back from the moment of the call, so a kingdom that is 3 days old
    // opened 259'200 seconds before it.
    const int64_t now = Server::now();
    struct Sample {
        const char* name;
        const char* king;
        uint8_t banner;
        int64_t daysOpen;
    };
    // The sample player is the king of the first kingdom; the second and the last are still protected from
    // newcomers.
    static constexpr Sample kSamples[kKingdomCount] = {
        {"Eastmarch", "Aldric", 1, 30}, {"Highmoor", "", 2, 3},
        {"Saltmere", "Corwin", 3, 400}, {"", "", 4, 380},
        {"Duskvale", "Maelis", 5, 300}, {"Thornwall", "Garrick", 6, 260},
        {"", "Wendeline", 1, 220},      {"Frostholm", "", 2, 180},
        {"Emberfell", "Osric", 3, 140}, {"", "", 4, 1},
    };
    std::map<int32_t, SServerInfo> kingdoms;
    // The number comes from the place in the table, counted from 1, so a change of order renumbers
    // the kingdoms. The table needs all kKingdomCount rows written out: one left out would hold
    // null pointers in place of its texts.
    for (int32_t id = 1; const Sample& sample : kSamples) {
        kingdoms[id] = {id, 0, sample.banner, sample.name, sample.king, now - sample.daysOpen * kSecondsPerDay};
        ++id;
    }
    return kingdoms;
}

namespace {

/// The land battles between kingdoms run in cycles, so that some are always under way.
struct LandBattle {
    int from;
    int to;
    // The length of the cycle, by which the clock is divided, so it must not be 0.
    uint16_t totalSeconds;
};
// Kingdom 1 attacks twice and defends twice, so both kinds of query have something to show there.
constexpr LandBattle kLandBattles[] = {
    {1, 4, 1'200}, {1, 6, 900}, {5, 1, 600}, {3, 1, 1'500}, {2, 7, 800}, {9, 2, 700},
};

void answerLandBattles(Player& player, const CMSG_QUERY_LAND_BATTLE& request)
{
    // Past this test, whatever is not an attack is treated as a defence.
    if (request.type > CMSG_QUERY_LAND_BATTLE::kDefences)
        return refuse(player, "no such kind of land battle");
    const int own = kingdomOf(player);
    CMSG_SYNC_LAND_BATTLE reply;
    reply.type = request.type;
    for (const LandBattle& battle : kLandBattles) {
        const bool attack = request.type == CMSG_QUERY_LAND_BATTLE::kAttacks;
        if ((attack ? battle.from : battle.to) != own)
            continue;
        // The phase comes from the clock alone, so all players see the same battle at the same
        // point without any stored state. At time 2'000 a battle of 900 seconds has run for 200
        // and has 700 left; what is left goes from the full length down to 1 and never reaches 0.
        const auto elapsed = static_cast<uint16_t>(Server::now() % battle.totalSeconds);
        // Names the opponent, which is the other side of the pair from the player's own.
        reply.battles.push_back({attack ? battle.to : battle.from, battle.totalSeconds,
                                 static_cast<uint16_t>(battle.totalSeconds - elapsed)});
    }
    player.send(reply);
}

/// Who reigns each kingdom, by account: a name that a king gives up is no crown for whoever takes it. The sample
/// player reigns the first kingdom; the other kings are the sample's own, whom no account plays.
struct Reigns {
    static constexpr KeptName kKeptName{"reigns", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    // From the kingdom's number to the account id of its king.
    std::map<int32_t, int64_t> kings = sampleKings();

    // Built out of line: the optimiser, inlining a list of pairs into each of the state's copies, takes the list for
    // uninitialised.
    [[gnu::noinline]] static std::map<int32_t, int64_t> sampleKings() { return {{kHomeKingdom, kSampleAccountId}}; }

    void fields(auto& io) { io(kept(kings)); }
};

/// The kingdom whose king the player is, or null.
SServerInfo* reignOf(Player& player)
{
    // The search starts from where the player lives, so a king who has moved away does not act for
    // the kingdom he left. The pointer handed back leads into the shared list: a write through it
    // changes the kingdom for everyone and needs pushKingdoms after it.
    const int kingdom = kingdomOf(player);
    const auto& kings = player.server().state<Reigns>().kings;
    const auto king = kings.find(kingdom);
    if (king == kings.end() || king->second != player.accountId())
        return nullptr;
    Kingdoms& kingdoms = kingdomsOf(player.server());
    const auto found = kingdoms.byId.find(kingdom);
    return found == kingdoms.byId.end() ? nullptr : &found->second;
}

void renameKingdom(Player& player, const CMSG_CHANGE_SERVER_NAME_REQUEST& request)
{
    SServerInfo* kingdom = reignOf(player);
    if (!kingdom)
        return refuse(player, "only the king renames his kingdom");
    if (request.name.size() < kShortestName || request.name.size() > kLongestName)
        return refuse(player, "a kingdom name of the wrong length");
    if (!isPresentableName(request.name))
        return refuse(player, "a kingdom name that cannot be shown as it is");
    // The king's own kingdom is skipped, so he may choose a name close to the present one.
    for (const auto& [id, other] : kingdomsOf(player.server()).byId) {
        if (&other != kingdom && looksAlike(other.serverName, request.name))
            return refuse(player, "the name, or one that looks like it, is another kingdom's");
    }
    // Payment is the last test, so a name that is refused costs nothing.
    if (!pay(player, AttributeNumber::Gold, BannerInfoConfig::singleton()->getChangeCountryNameCost()))
        return refuse(player, "too little gold");
    kingdom->serverName = request.name;
    pushKingdoms(player.server());
}

void changeBanner(Player& player, const CMSG_CHANGE_SERVER_FLAG_REQUEST& request)
{
    SServerInfo* kingdom = reignOf(player);
    if (!kingdom)
        return refuse(player, "only the king changes his kingdom's banner");
    const Stu_Banner_Info_Cfg* banner = BannerInfoConfig::singleton()->getBannerInfoCfg(request.bannerId);
    // The kingdom holds its banner in 8 bits, so a larger id must stop here: cast below, 257 would
    // become 1. The banner already flown is refused before it is paid for.
    if (!banner || banner->Id > UINT8_MAX || banner->Id == kingdom->bannerId)
        return refuse(player, "no such banner, or the kingdom's own");
    if (!pay(player, AttributeNumber::Gold, banner->CostBanner))
        return refuse(player, "too little gold");
    kingdom->bannerId = static_cast<uint8_t>(banner->Id);
    pushKingdoms(player.server());
}

/// A kingdom is protected from newcomers for its first days, as the client's map table says.
bool takesNewcomers(const SServerInfo& kingdom)
{
    // Widened to 64 bits before the days are multiplied into seconds. If protection lasted 7 days,
    // a kingdom opened 3 days ago would open to newcomers in 4.
    const int64_t protectionEnd =
        kingdom.openTime + static_cast<int64_t>(CClientMapConfig::singleton()->ProtectionDay) * kSecondsPerDay;
    return protectionEnd < Server::now();
}

/// One pass per tier of might: a stronger city costs more to move.
int32_t mightTier(Player& player)
{
    // A power of 49'999 gives 1 pass, 50'000 gives 2 and 120'000 gives 3.
    return static_cast<int32_t>(1 + attribute(player, AttributeNumber::BattlePower) / 50'000);
}

void answerMigrationCost(Player& player, const CMSG_MIGRATE_ITEM_COST_REQUEST& request)
{
    if (!isKingdomOfRealm(request.serverId) || request.serverId == kingdomOf(player))
        return refuse(player, "no such kingdom, or the player's own");
    CMSG_MIGRATE_ITEM_COST_RETURN reply;
    // The same tier that migrate takes, so the price told is the price paid unless the lord's
    // power changes in between.
    reply.itemCount = mightTier(player);
    reply.promptValue = mightTier(player);
    player.send(reply);
}

} // namespace

Kingdoms& kingdomsOf(Server& server)
{
    return server.state<Kingdoms>();
}

void sendKingdoms(Player& player)
{
    CMSG_SYNC_SERVER_INFO_LIST list;
    for (const auto& [id, kingdom] : kingdomsOf(player.server()).byId)
        list.servers.push_back(kingdom);
    player.send(list);
}

void pushKingdoms(Server& server)
{
    for (Player* player : server.playersOnline())
        sendKingdoms(*player);
}

void kingdomFollowsLord(Player& player)
{
    // To be called once the lord's state has the new name. For anyone but a king, or when the name
    // is the same, nothing is sent.
    SServerInfo* kingdom = reignOf(player);
    if (!kingdom || kingdom->kingName == player.state<Lord>().name)
        return;
    kingdom->kingName = player.state<Lord>().name;
    pushKingdoms(player.server());
}

bool isAnotherKingsName(Player& player, const std::string& name)
{
    // Null for a player who is no king, and then no kingdom is skipped. Thrones without a king
    // have an empty name and are left out of the comparison.
    const SServerInfo* own = reignOf(player);
    for (const auto& [id, kingdom] : kingdomsOf(player.server()).byId) {
        if (&kingdom != own && !kingdom.kingName.empty() && looksAlike(kingdom.kingName, name))
            return true;
    }
    return false;
}

void migrate(Player& player, const CMSG_MOVE_CASTLE& request)
{
    // The answer ends the client's wait, which has no time-out, so a refusal answers too.
    const auto refuseMove = [&player](std::string_view why) {
        CMSG_PLAYER_MIGRATE_RESULT answer;
        answer.result = kMigrationRefused;
        player.send(answer);
        refuse(player, why);
    };
    // The target is the kingdom whose map the player has open; the request does not name it.
    const MapView& view = player.state<MapView>();
    const Kingdoms& kingdoms = kingdomsOf(player.server());
    const auto target = kingdoms.byId.find(view.serverId);
    if (!view.open || target == kingdoms.byId.end() || view.serverId == kingdomOf(player))
        return refuseMove("the player looks at no other kingdom");
    if (!takesNewcomers(target->second))
        return refuseMove("the kingdom takes no newcomers any more");
    // An item id of 0 is accepted as well as the pass itself; either way it is passes that are
    // taken.
    if (request.buy != 0 || (request.id != 0 && request.id != kMigrationItem))
        return refuseMove("a move is paid with migration passes");
    if (!queuesOut(player).empty())
        return refuseMove("marches are out");
    // Stands last among the tests, so that no refusal costs any passes.
    if (!takeItem(player, kMigrationItem, mightTier(player)))
        return refuseMove("too few migration passes");
    // The view refers to the state that is reset two steps below, so its kingdom must be read
    // before that. Homeland changes before the castle is placed, so that kingdomOf already answers
    // with the new kingdom.
    player.state<Homeland>().serverId = view.serverId;
    placeCastleAnew(player);
    player.state<MapView>() = {};
    CMSG_PLAYER_MIGRATE_RESULT answer;
    answer.result = CMSG_PLAYER_MIGRATE_RESULT::kMoved;
    player.send(answer);
}

namespace {

void install(Server& server)
{
    server.onLogin(PushOrder::Lord, sendKingdoms);
    server.on<CMSG_QUERY_LAND_BATTLE>(kOwnAlone, answerLandBattles);
    server.on<CMSG_CHANGE_SERVER_NAME_REQUEST>(kOwnAlone, renameKingdom);
    server.on<CMSG_CHANGE_SERVER_FLAG_REQUEST>(kOwnAlone, changeBanner);
    server.on<CMSG_MIGRATE_ITEM_COST_REQUEST>(kOwnAlone, answerMigrationCost);
}

const Feature kRealms("realms", install);

} // namespace
} // namespace sandbox
