/*
 * Runs the league's research and the donations that speed it up or fill the league's funds.
 * LeagueTechnology is shared and holds the levels and the one running study; DonationStanding
 * holds a player's cool-down and critical offers. An upgrade spends league money and sets the
 * study's end, donations pull that end closer, and finishIfDue raises the level once it is
 * reached, from the tick or straight after a donation. Times are stored as end points in server
 * seconds and sent as seconds left. Changes to the study or the funds go to the members online,
 * while cool-downs and critical offers go to the player alone.
 */
#include "Sandbox/server/features/LeagueTech.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueContribution.h"
#include "Sandbox/server/features/Lord.h"
#include "base/Saturate.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "net/messages/league.h"
#include "net/messages/leagueTech.h"
#include "net/messages/player.h"

#include <algorithm>

namespace sandbox {
namespace {

/// How long the study that runs when the sample league is first seen has left.
constexpr int64_t kSampleStudyLeft = 2'400;
/// Every this many donations to a technology offer a critical one.
constexpr int kDonationsPerCritical = 3;

// The study that the sample league begins with gets its end at the first call, 2,400 seconds
// ahead. `studyStarted` makes this happen once, so code here should reach the state through this
// function and not directly.
LeagueTechnology& technology(Server& server)
{
    LeagueTechnology& state = server.state<LeagueTechnology>();
    if (!state.studyStarted) {
        state.studyStarted = true;
        state.studyEnd = state.studyId != 0 ? Server::now() + kSampleStudyLeft : 0;
    }
    return state;
}

DonationStanding& standing(Player& player)
{
    return player.state<DonationStanding>();
}

// The row in the league's member map, or null for a player who has none. Applicants have rows as
// well, so a row alone does not prove membership. The pointer is into the map and must not be used
// after the row is erased.
SLeagueMemberSynInfo* member(Player& player)
{
    auto& members = player.server().state<SampleLeague>().members;
    const auto found = members.find(static_cast<uint64_t>(player.accountId()));
    return found != members.end() ? &found->second : nullptr;
}

// A technology that was never studied has no entry and counts as level 0.
uint16_t levelOf(const LeagueTechnology& state, uint16_t techId)
{
    const auto found = state.levels.find(techId);
    return found != state.levels.end() ? found->second : 0;
}

// A study whose end has come no longer counts as running, although its level rises only when
// finishIfDue handles it.
bool isStudying(const LeagueTechnology& state)
{
    return state.studyId != 0 && state.studyEnd > Server::now();
}

// Built anew for each player, because one outside the league gets an empty message. The study is
// included only while it runs, so the seconds left are above 0.
CMSG_LEAGUE_SCIENCE_INFO technologiesOf(Player& player)
{
    CMSG_LEAGUE_SCIENCE_INFO message;
    if (!isInSampleLeague(player))
        return message;
    const LeagueTechnology& state = technology(player.server());
    for (const auto& [id, level] : state.levels)
        message.levels.push_back({static_cast<int16_t>(id), static_cast<int16_t>(level)});
    if (isStudying(state)) {
        message.studyId = state.studyId;
        message.remainingSeconds = static_cast<int32_t>(state.studyEnd - Server::now());
    }
    return message;
}

void sendToMembers(Server& server, const auto& send)
{
    for (Player* online : server.playersOnline())
        if (isInSampleLeague(*online))
            send(*online);
}

// An end point in the past gives 0, never a negative number.
int64_t coolDownLeft(Player& player)
{
    return std::max<int64_t>(standing(player).coolDownEnd - Server::now(), 0);
}

void sendCoolDown(Player& player)
{
    setExtraAttribute(player, ExtraAttributeNumber::LeagueCoolDown, coolDownLeft(player));
}

void addCoolDown(Player& player, int seconds)
{
    // New seconds go on top of what is left: with 300 left, adding 600 gives an end 900 seconds
    // from now. After a cool-down has run out, the sum starts from now, so idle time is not
    // credited to the player.
    standing(player).coolDownEnd = Server::now() + coolDownLeft(player) + seconds;
}

// A running cool-down does not block donations by itself; it blocks them once it has built up to
// the table's total. If that total were 3,600, a player with 3,000 seconds left could donate once
// more, even if that took him past it.
bool isCoolingDown(Player& player)
{
    return coolDownLeft(player) >= CLeagueTechConfig::singleton()->getTotalDonateTime();
}

void sendFunds(Player& player)
{
    const int64_t money = player.server().state<SampleLeague>().info.money;
    sendToMembers(player.server(), [money](Player& member) {
        member.send(made<CMSG_SYNC_LEAGUE_NUMBER_VALUE>([money](auto& m) {
            m.type = ELeagueAttrType::Money;
            m.value = money;
        }));
    });
}

// Outside the league both critical flags are sent as false, whatever the standing holds. The
// cool-down is sent as it is, since it belongs to the player and not to the league.
void sendPlayerState(Player& player)
{
    player.send(technologiesOf(player));
    player.send(made<CMSG_LEAGUE_SCIENCE_PLAYER_INFO>(
        [&](auto& m) { m.critical = isInSampleLeague(player) && standing(player).techCritical; }));
    player.send(made<CMSG_SYNC_LEAGUE_DONATE_CRIT>(
        [&](auto& m) { m.critical = isInSampleLeague(player) && standing(player).leagueCritical; }));
    sendCoolDown(player);
}

/// Ends a study whose time has run out: the level rises, and every member online hears of it.
void finishIfDue(Server& server)
{
    LeagueTechnology& state = technology(server);
    // Makes the function cheap and harmless to call at any time: it does nothing without a study
    // or before its end.
    if (state.studyId == 0 || state.studyEnd > Server::now())
        return;
    const uint16_t techId = state.studyId;
    const auto level = static_cast<uint16_t>(levelOf(state, techId) + 1);
    state.levels[techId] = level;
    // The study is cleared before the broadcast, because technologiesOf reads this state and
    // should show the new level with no study running.
    state.studyId = 0;
    state.studyEnd = 0;
    sendToMembers(server, [&](Player& member) {
        member.send(made<CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_COMPLETE>([&](auto& m) {
            m.techId = techId;
            m.level = level;
        }));
        member.send(technologiesOf(member));
    });
}

// Starts a study with the league's money. The checks run from the player's rank through the
// technology's requirements to the funds, and nothing is spent or changed until all have passed.
void upgrade(Player& player, const CMSG_LEAGUE_SCIENCE_UPGRADE& request)
{
    const SLeagueMemberSynInfo* const me = member(player);
    // Both tests are needed: the first gives the row that the rank is read from, the second keeps
    // out applicants, who have a row too.
    if (!me || !isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    if (!LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::Research, me->rank))
        return refuse(player, "the player's rank may not start a study");
    LeagueTechnology& state = technology(player.server());
    if (isStudying(state)) {
        // The game tells the player that another member was quicker.
        player.send(made<CMSG_LEAGUE_SCIENCE_ERROR>([&](auto& m) {
            m.kind = CMSG_LEAGUE_SCIENCE_ERROR::Kind::AlreadyStarted;
            m.techId = state.studyId;
        }));
        return refuse(player, "the league studies a technology already");
    }
    const CLeagueTechConfig* const table = CLeagueTechConfig::singleton();
    // The row is that of the level the league has now; its cost and time apply to the step to the
    // next one. A row without a next one is the highest level.
    const TechInfo* const row = table->getTechInfo(request.techId, levelOf(state, request.techId));
    if (!row || !row->next)
        return refuse(player, "no such technology, or it is at its highest level");
    const bool prerequisitesMet =
        std::all_of(row->Previous.begin(), row->Previous.end(), [&](const PreviousTech& need) {
            return levelOf(state, static_cast<uint16_t>(need.id)) >= need.level;
        });
    if (!prerequisitesMet)
        return refuse(player, "the technologies before it are not far enough");
    const int type = static_cast<int>(row->Type);
    // A tab opens by the levels gained in the tab before it. For type 2, technologies of type 1 at
    // levels 3 and 4 give a total of 7, which must reach the limit for type 2. Type 0 has no tab
    // before it and skips the test.
    int totalBefore = 0;
    for (const auto& [id, level] : state.levels)
        if (const TechInfo* held = table->getTechInfo(id, level); held && static_cast<int>(held->Type) == type - 1)
            totalBefore += level;
    if (type >= 1 && totalBefore < table->getLimitByType(row->Type))
        return refuse(player, "the technology's tab is locked");
    SLeagueInfo& info = player.server().state<SampleLeague>().info;
    if (info.money < row->Resource.second)
        return refuse(player, "the league has too few funds");
    // The price is taken when the study starts, and the members get the new balance before they
    // hear of the study.
    info.money -= row->Resource.second;
    state.studyId = request.techId;
    state.studyEnd = Server::now() + row->Time;
    sendFunds(player);
    const std::string name = me->name;
    sendToMembers(player.server(), [&](Player& member) {
        member.send(made<CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_START>([&](auto& m) {
            m.playerName = name;
            m.techId = request.techId;
        }));
        member.send(technologiesOf(member));
    });
}

/// Seconds that a donation takes off the study: the embassy's factor times the donation's.
int reductionOf(Player& player, const LeagueDonateRule& rule)
{
    // A player without an embassy is treated as having one of level 1. If the table has no entry
    // for the level, the factor is 0 and the donation does not shorten the study. A factor of 60
    // with a multiplier of 1.5 takes off 90 seconds.
    const int level = std::max(buildingLevel(player, BuildingType::Embassy), 1);
    const EmbassyFunction* const embassy =
        CBuildingFunctionConfig::singleton()->getEmbassyFunction(BuildingType::Embassy, level);
    const float factor = embassy ? static_cast<float>(embassy->donate_cd) : 0.0f;
    return saturate<int>(factor * rule.ReduceCDMul);
}

// Pays resources to shorten the running study, and rewards the player with honour and
// contribution. The payment is the last check, so a refused donation costs nothing.
void donate(Player& player, const CMSG_LEAGUE_SCIENCE_DONATE& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    LeagueTechnology& state = technology(player.server());
    // The game may still show a study that has ended or been replaced, so the request names the
    // technology and must match the one that runs now.
    if (!isStudying(state) || state.studyId != request.techId) {
        player.send(made<CMSG_LEAGUE_SCIENCE_ERROR>([&](auto& m) {
            m.kind = CMSG_LEAGUE_SCIENCE_ERROR::Kind::AlreadyUpgraded;
            m.techId = request.techId;
        }));
        return refuse(player, "that technology is not being studied");
    }
    if (isCoolingDown(player))
        return refuse(player, "the player's donations are cooling down");
    const CLeagueTechConfig* const table = CLeagueTechConfig::singleton();
    const TechInfo* const row = table->getTechInfo(request.techId, levelOf(state, request.techId));
    if (!row)
        return refuse(player, "no such technology");
    DonationStanding& mine = standing(player);
    const bool critical = request.kind == eDonateType::Critical;
    if (critical && !mine.techCritical)
        return refuse(player, "no critical donation is on offer");
    // A critical donation has one price for all technologies; a normal one costs what the
    // technology's row says.
    const NumberValue cost = critical ? table->getCritResource() : row->DonateResource;
    if (!pay(player, static_cast<AttributeNumber>(cost.first), cost.second))
        return refuse(player, "too little of the donated resource");
    const LeagueDonateRule& rule = critical ? table->getCritDonate() : table->getNorDonate();
    state.studyEnd -= reductionOf(player, rule);
    addCoolDown(player, rule.AddCD);
    addAttribute(player, AttributeNumber::LeagueHonour, rule.Honor);
    addContribution(player, 0, rule.ContributionValue);
    // Using the critical offer clears it and does not count as a donation. A normal one raises the
    // count first: going from 2 to 3 makes the offer, and at 4 and 5 it stays through the last
    // operand until it is used.
    mine.techCritical = critical ? false : ++mine.donations % kDonationsPerCritical == 0 || mine.techCritical;
    sendToMembers(player.server(), [](Player& member) { member.send(technologiesOf(member)); });
    player.send(made<CMSG_LEAGUE_SCIENCE_PLAYER_INFO>([&](auto& m) { m.critical = mine.techCritical; }));
    sendCoolDown(player);
    // The donation may have moved the end to now or earlier; this completes the study at once
    // instead of at the next tick.
    finishIfDue(player.server());
}

void clearCoolDown(Player& player, const CMSG_LEAGUE_SCIENCE_CLEAR_CD&)
{
    // Refused before the payment, so that nobody pays for a cool-down that has already run out.
    if (coolDownLeft(player) == 0)
        return refuse(player, "no cool-down to clear");
    const NumberValue& cost = CLeagueTechConfig::singleton()->getClearCdCost();
    if (!pay(player, static_cast<AttributeNumber>(cost.first), cost.second))
        return refuse(player, "too little gold to clear the cool-down");
    standing(player).coolDownEnd = 0;
    sendCoolDown(player);
}

// Pays into the league's funds instead of shortening a study. It shares the cool-down with
// donations to a technology but has a critical offer of its own, so using one offer leaves the
// other.
void donateToLeague(Player& player, const CMSG_DO_LEAGUE_DONATE_CRIT& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    if (isCoolingDown(player))
        return refuse(player, "the player's donations are cooling down");
    const CLeagueTechConfig* const table = CLeagueTechConfig::singleton();
    const LeagueDonateData* const block = table->getLeagueDonateData(request.kind);
    if (!block)
        return refuse(player, "no such donation");
    DonationStanding& mine = standing(player);
    const bool critical = request.kind == ELeagueDonateType::E_LEAGUE_DONATE_THREE;
    if (critical && !mine.leagueCritical)
        return refuse(player, "no critical donation is on offer");
    if (!pay(player, static_cast<AttributeNumber>(block->Resource.first), block->Resource.second))
        return refuse(player, "too little of the donated resource");
    player.server().state<SampleLeague>().info.money += block->Get;
    addAttribute(player, AttributeNumber::LeagueHonour, block->Honor);
    addContribution(player, 0, block->ContributionValue);
    // All kinds of this donation, the critical one included, add the cool-down of a normal
    // technology donation.
    addCoolDown(player, table->getNorDonate().AddCD);
    if (critical)
        mine.leagueCritical = false;
    sendFunds(player);
    player.send(made<CMSG_SYNC_LEAGUE_DONATE_CRIT>([&](auto& m) { m.critical = mine.leagueCritical; }));
    sendCoolDown(player);
}

// The effect ids of the league's technologies at their present levels, leaving out rows whose id
// is 0. Installed as an effect source, it gives a player outside the league none.
std::vector<int> technologyEffects(Player& player)
{
    std::vector<int> ids;
    if (!isInSampleLeague(player))
        return ids;
    for (const auto& [id, level] : technology(player.server()).levels)
        if (const TechInfo* row = CLeagueTechConfig::singleton()->getTechInfo(id, level); row && row->EffectID != 0)
            ids.push_back(row->EffectID);
    return ids;
}

void install(Server& server)
{
    server.onLogin(PushOrder::League, sendPlayerState);
    // The tick passes a player but the study is the league's: the first call after its end
    // completes it, and later ones find no study and return.
    server.onTick([](Player& player) { finishIfDue(player.server()); });
    server.on<CMSG_LEAGUE_SCIENCE_UPGRADE>(kOwnAlone, upgrade);
    server.on<CMSG_LEAGUE_SCIENCE_DONATE>(kOwnAlone, donate);
    server.on<CMSG_LEAGUE_SCIENCE_CLEAR_CD>(kOwnAlone, clearCoolDown);
    server.on<CMSG_DO_LEAGUE_DONATE_CRIT>(Reach<CMSG_DO_LEAGUE_DONATE_CRIT>(kOwnAlone).seenByOthers(), donateToLeague);
    addEffectSource(server, technologyEffects);
}

const Feature kLeagueTech("leaguetech", install);

} // namespace

bool isDonationCoolingDown(Player& player)
{
    return isCoolingDown(player);
}

// Gives the cool-down, honour and contribution of a donation made elsewhere. It neither charges
// the player nor tests his cool-down, so the caller has to do both first; isDonationCoolingDown
// answers the second.
void creditDonation(Player& player, const LeagueDonateRule& rule)
{
    addCoolDown(player, rule.AddCD);
    addAttribute(player, AttributeNumber::LeagueHonour, rule.Honor);
    addContribution(player, 0, rule.ContributionValue);
    sendCoolDown(player);
}

// Reaches the members online, not just the player passed in, who serves to find the server.
void sendLeagueFunds(Player& player)
{
    sendFunds(player);
}

void sendLeagueTechnology(Player& player)
{
    sendPlayerState(player);
}

} // namespace sandbox
