/*
 * Keeps one list of territory holders for the whole server, together with a version number.
 * Players fetch the full list by query, while setDominionHolder replaces or adds one record,
 * raises the version and pushes that number alone.
 */
#include "Sandbox/server/features/Provinces.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/features/League.h"
#include "net/messages/league.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr uint64_t kStoneCrowsId = 7'002;
constexpr uint64_t kGreyRidersId = 7'003;

ProvinceHolders& holders(Server& server)
{
    auto& state = server.state<ProvinceHolders>();
    // An empty list is filled with the sample holders on first use. Queries and changes both come
    // through here; otherwise a first change would leave one record in the list and the samples
    // would never be added.
    if (state.holders.empty()) {
        const auto now = static_cast<int32_t>(Server::now());
        state.holders = {
            {static_cast<int32_t>(kSampleDominionId), 0, 0, kSampleLeagueId, "EMB", 3},
            {3, now - 600, 0, kStoneCrowsId, "STC", 2},
            {5, 0, 1, SDominionSimpleInfoBase::kNpcLeagueBase + 1, "", 0},
            {6, 0, 0, kGreyRidersId, "GRY", 5},
        };
    }
    return state;
}

void sendHolders(Player& player, const CMSG_QUERY_ALL_DOMINION_OCCUPY&)
{
    const ProvinceHolders& state = holders(player.server());
    CMSG_SYNC_ALL_DOMINION_OCCUPY reply;
    reply.infos = state.holders;
    reply.version = state.version;
    player.send(reply);
}

void install(Server& server)
{
    server.on<CMSG_QUERY_ALL_DOMINION_OCCUPY>(kOwnAlone, sendHolders);
}

const Feature kProvinces("provinces", install);

} // namespace

void setDominionHolder(Server& server, const SDominionSimpleInfoBase& record)
{
    ProvinceHolders& state = holders(server);
    const auto held = std::find_if(state.holders.begin(), state.holders.end(),
                                   [&](const auto& each) { return each.dominionId == record.dominionId; });
    if (held != state.holders.end())
        *held = record;
    else
        state.holders.push_back(record);
    // The version rises before the notice is built, so the first change to a fresh list announces
    // 2.
    ++state.version;
    CMSG_SYNC_DOMINION_OCCUPY_VERSION notice;
    notice.version = state.version;
    server.push(notice);
}

} // namespace sandbox
