/*
 * Runs the newcomer events: top-up tiers, an investment plan, sign-in days and flower windows. A
 * player's progress in them sits in one Newcomer state, while prices, limits and reward rows are
 * read from CNewBieMainConfig. The handlers that collect a tier, an investment row or a sign-in
 * day look up the row, refuse when it is missing or not due, then record the collection, pay it
 * out and answer. The send functions only report the state, save that the first top-up request
 * also starts that event's clock. New accounts other than the sample player have the starting
 * values wiped before they play.
 */
#include "Sandbox/server/features/Newcomers.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "config/event/CNewBieMainConfig.h"
#include "net/messages/newbie.h"

#include <set>

namespace sandbox {
namespace {

// 6 * 86'400 is 518'400 seconds, six days.
constexpr uint32_t kTopUpSeconds = 6 * 86'400;

/// A player's newcomer events. They start as the sample player has played them for a few days.
struct Newcomer {
    static constexpr KeptName kKeptName{"newcomer", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    std::set<int32_t> topUpsCollected = {1};
    bool invested = true;
    std::set<int32_t> investmentsCollected = {1};
    uint8_t signsDone = 2;
    bool canSignToday = true;
    uint8_t flowersToday = 1;
    uint16_t flowerStage = 1;
    std::set<int32_t> windowsCollected = {1};
    // Zero means that the clock has not started; sendTopUp sets the end at the player's first
    // request, and later requests count down to that same moment.
    int64_t topUpEnd = 0;

    void fields(auto& io)
    {
        io(kept(topUpsCollected), invested, kept(investmentsCollected), signsDone, canSignToday, flowersToday,
           flowerStage, kept(windowsCollected), topUpEnd);
    }
};

const CNewBieMainConfig& table()
{
    return *CNewBieMainConfig::singleton();
}

// Turns the config's id and count pairs into item rewards and hands them to giveRewards in a
// single call.
void giveAll(Player& player, const std::vector<IDValue>& rewards)
{
    std::vector<RewardThing64> things;
    things.reserve(rewards.size());
    for (const auto& [id, count] : rewards)
        things.push_back({RewardThing64::kItem, id, count});
    giveRewards(player, things);
}

void sendTopUp(Player& player, const CMSG_REQ_NEWBIE_CHARGE&)
{
    Newcomer& state = player.state<Newcomer>();
    if (state.topUpEnd == 0)
        state.topUpEnd = Server::now() + kTopUpSeconds;
    CMSG_SYN_NEWBIE_CHARGE info;
    // The floor of 0 must come before the cast: ten seconds past the end, -10 would turn into
    // 4'294'967'286 as an unsigned number.
    info.secondsLeft = static_cast<uint32_t>(std::max<int64_t>(state.topUpEnd - Server::now(), 0));
    info.collected.assign(state.topUpsCollected.begin(), state.topUpsCollected.end());
    player.send(info);
}

void collectTopUp(Player& player, const CMSG_REQ_NEWBIE_CHARGE_REWARD& request)
{
    Newcomer& state = player.state<Newcomer>();
    const RechargeData* const tier = table().getCharge(request.tierId);
    // The null check stands first because the last condition reads the tier. The gold charged is
    // only compared with the tier's value, not spent, so one total can open several tiers.
    if (!tier || state.topUpsCollected.contains(request.tierId) ||
        attribute(player, AttributeNumber::GoldCharged) < tier->Value)
        return refuse(player, "no such tier, collected already, or too little gold charged");
    state.topUpsCollected.insert(request.tierId);
    giveAll(player, tier->Reward);
    CMSG_NEWBIE_CHARGE_REWARDED reply;
    reply.tierId = request.tierId;
    player.send(reply);
}

void sendInvestment(Player& player, const CMSG_REQ_NEWBIE_INVEST&)
{
    const Newcomer& state = player.state<Newcomer>();
    CMSG_SYN_NEWBIE_INVEST info;
    info.joined = state.invested;
    info.collected.assign(state.investmentsCollected.begin(), state.investmentsCollected.end());
    player.send(info);
}

void joinInvestment(Player& player, const CMSG_REQ_BUY_NEWBIE_INVEST&)
{
    // The order of the conditions below matters: pay takes the gold, so it comes last and runs
    // only once the player is known not to have invested and to have charged enough.
    Newcomer& state = player.state<Newcomer>();
    // The plan is sold only to a player who has bought the gold of its limit, as the game says.
    if (state.invested || attribute(player, AttributeNumber::GoldCharged) < table().getInvestRechargeLimit() ||
        !pay(player, AttributeNumber::Gold, table().getInvestPrice()))
        return refuse(player, "invested already, too little gold bought, or too little gold");
    state.invested = true;
    CMSG_NEWBIE_INVEST_JOINED reply;
    reply.joined = true;
    player.send(reply);
}

void collectInvestment(Player& player, const CMSG_REQ_NEWBIE_INVEST_REWARD& request)
{
    Newcomer& state = player.state<Newcomer>();
    const InvestData* const row = table().getInvest(request.rowId);
    // A missing row ends the test before it is dereferenced. The town hall's level is read at the
    // moment of the claim, so a row refused now can be claimed after an upgrade.
    if (!row || !isInvestmentDue(*row, state.invested, state.investmentsCollected.contains(request.rowId),
                                 buildingLevel(player, BuildingType::TownHall)))
        return refuse(player, "no such row, not invested, collected already, or the town hall too low");
    state.investmentsCollected.insert(request.rowId);
    addAttribute(player, AttributeNumber::Gold, row->Value);
    CMSG_NEWBIE_INVEST_REWARDED reply;
    reply.rowId = request.rowId;
    player.send(reply);
}

void sendSignIn(Player& player)
{
    const Newcomer& state = player.state<Newcomer>();
    CMSG_SYN_NEWBIE_SIGN info;
    info.signsDone = state.signsDone;
    info.canSignToday = state.canSignToday;
    player.send(info);
}

void signIn(Player& player, const CMSG_REQ_NEWBIE_SIGN_REWARD&)
{
    Newcomer& state = player.state<Newcomer>();
    // Sign-in rows are looked up by the number of the next sign: with 2 signs done, row 3 is due.
    // Past the last row the lookup gives null and the request is refused.
    const NewBieSignData* const day = table().getSign(state.signsDone + 1);
    if (!state.canSignToday || !day)
        return refuse(player, "no sign-in due today");
    // Both fields change before sendSignIn runs, so that its message carries the new state: from 2
    // signs done it reports 3, and false for today.
    ++state.signsDone;
    state.canSignToday = false;
    giveAll(player, day->Reward);
    sendSignIn(player);
}

void sendFlowers(Player& player)
{
    const Newcomer& state = player.state<Newcomer>();
    CMSG_SYN_NEWBIE_FLOWER info;
    info.today = state.flowersToday;
    info.stage = state.flowerStage;
    info.collectedWindows.assign(state.windowsCollected.begin(), state.windowsCollected.end());
    player.send(info);
}

void collectFlower(Player& player, const CMSG_REQ_NEWBIE_FLOWER_REWARD&)
{
    Newcomer& state = player.state<Newcomer>();
    // The remainder is the second within the day, the measure the windows are compared in: 90'000
    // gives 3'600.
    const int64_t now = Server::now() % 86'400;
    for (const auto& [id, window] : table().getFlowerWindows()) {
        // Both ends count as open: a window starting at 43'200 and lasting 7'200 runs through
        // second 50'400.
        const bool open = window.Start_Time <= now && now <= window.Start_Time + window.Duration_Time;
        if (!open || state.windowsCollected.contains(id) || state.flowersToday >= table().getFlowerCount())
            continue;
        state.windowsCollected.insert(id);
        ++state.flowersToday;
        ++state.flowerStage;
        // One request takes one window at most, even where two overlap. When none can be taken the
        // state is sent unchanged, without a refusal.
        break;
    }
    sendFlowers(player);
}

} // namespace

void undoInvestment(Player& player)
{
    Newcomer& state = player.state<Newcomer>();
    state.invested = false;
    state.investmentsCollected.clear();
    // The state is changed for an offline player too; only the message is held back. The empty
    // request merely fills a parameter that sendInvestment does not read.
    if (player.isOnline())
        sendInvestment(player, {});
}

namespace {

/// A new player has collected, bought and signed nothing of them yet.
void startWithNothingDone(Player& player)
{
    // The sample player keeps the progress given by the field initializers, which the lines below
    // wipe for everyone else.
    if (player.accountId() == kSampleAccountId)
        return;
    Newcomer& state = player.state<Newcomer>();
    state.topUpsCollected.clear();
    state.invested = false;
    state.investmentsCollected.clear();
    state.signsDone = 0;
    state.canSignToday = true;
    state.flowersToday = 0;
    state.flowerStage = 0;
    state.windowsCollected.clear();
}

void install(Server& server)
{
    server.onNewPlayer(startWithNothingDone);
    server.on<CMSG_REQ_NEWBIE_CHARGE>(kOwnAlone, sendTopUp);
    server.on<CMSG_REQ_NEWBIE_CHARGE_REWARD>(kOwnAlone, collectTopUp);
    server.on<CMSG_REQ_NEWBIE_INVEST>(kOwnAlone, sendInvestment);
    server.on<CMSG_REQ_BUY_NEWBIE_INVEST>(kOwnAlone, joinInvestment);
    server.on<CMSG_REQ_NEWBIE_INVEST_REWARD>(kOwnAlone, collectInvestment);
    server.on<CMSG_REQ_NEWBIE_SIGN>(kOwnAlone, [](Player& player, const CMSG_REQ_NEWBIE_SIGN&) { sendSignIn(player); });
    server.on<CMSG_REQ_NEWBIE_SIGN_REWARD>(kOwnAlone, signIn);
    server.on<CMSG_REQ_NEWBIE_FLOWER>(kOwnAlone,
                                      [](Player& player, const CMSG_REQ_NEWBIE_FLOWER&) { sendFlowers(player); });
    server.on<CMSG_REQ_NEWBIE_FLOWER_REWARD>(kOwnAlone, collectFlower);
}

const Feature kNewcomers("newcomers", install);

} // namespace
} // namespace sandbox
