#include "Sandbox/server/features/League.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "config/Table.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueQuest.h"
#include "net/messages/leagueTech.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr uint64_t kRallyId = 9'001;
/// The heroes that a league mate's castle takes as reinforcement.
constexpr uint16_t kReinforcementPlaces = 3;
constexpr uint64_t kBattleId = 9'002;
/// A rally across servers, whose two sides come apart.
constexpr uint64_t kFarRallyId = 9'003;
constexpr uint32_t kMarching = 1;
constexpr int32_t kQuestListVersion = 3;
constexpr int32_t kQuestRewardVersion = 2;
constexpr int kStudySeconds = 1'800;

SampleLeague& league(Player& player)
{
    return player.server().state<SampleLeague>();
}

SLeagueMemberSynInfo* memberOf(Player& player)
{
    return findRow(league(player).members, static_cast<uint64_t>(player.accountId()));
}

SLeagueBattlePlayerInfo fighter(uint64_t id, const char* name, uint8_t head, uint32_t heroId)
{
    return {id, name, head, {{heroId, 3, 12, 2, 800, 1'000, 6'400}}};
}

CMSG_NOTIFY_OWNER_LEAGUE_INFO ownLeague(Player& player)
{
    CMSG_NOTIFY_OWNER_LEAGUE_INFO message;
    message.league = league(player).info;
    for (const auto& [id, member] : league(player).members)
        message.members.push_back(member);
    return message;
}

void sendHelp(Player& player)
{
    CMSG_SYNC_LEAGUE_HELP requests;
    CMSG_SYNC_LEAGUE_HELP_UNDEALT undealt;
    CMSG_SYNC_OWNER_LEAGUE_HELP own;
    if (isInSampleLeague(player)) {
        requests.requests = league(player).requests;
        undealt.count = player.state<LeagueStanding>().undealtHelps;
        own.requests = player.state<LeagueStanding>().ownRequests;
    }
    player.send(requests);
    player.send(undealt);
    player.send(own);

    CMSG_SYNC_LEAGUE_HELP_FLAG flags;
    if (isInSampleLeague(player))
        flags.flags = {{EHelpType::Building, 21, 7}, {EHelpType::Research, 0, 1}};
    player.send(flags);
}

CMSG_LEAGUE_SCIENCE_INFO technologiesOf(Player& player)
{
    CMSG_LEAGUE_SCIENCE_INFO technologies;
    if (isInSampleLeague(player)) {
        technologies.levels = {{1, 2}, {2, 1}};
        if (const int64_t left = league(player).studyEnd - Server::now(); left > 0) {
            technologies.studyId = league(player).studyId;
            technologies.remainingSeconds = static_cast<int32_t>(left);
        }
    }
    return technologies;
}

void sendTechnology(Player& player)
{
    player.send(technologiesOf(player));
    player.send(made<CMSG_LEAGUE_SCIENCE_PLAYER_INFO>([&](auto& m) { m.critical = isInSampleLeague(player); }));
    player.send(made<CMSG_SYNC_LEAGUE_DONATE_CRIT>([&](auto& m) { m.critical = false; }));
}

void sendQuests(Player& player)
{
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO own;
    if (isInSampleLeague(player)) {
        own.points = 320;
        own.usedTries = 1;
        own.allowedTries = 3;
        own.questId = 1;
        own.progress = 2;
        own.endTime = static_cast<int32_t>(Server::now() + 3'600);
        own.targetIndex = 1;
    }
    player.send(own);
    player.send(made<CMSG_SYNC_LEAGUE_QUEST_VERSION>([&](auto& m) { m.version = kQuestListVersion; }));
    player.send(made<CMSG_SYNC_LEAGUE_QUEST_AWARD_VERSION>([&](auto& m) { m.version = kQuestRewardVersion; }));
}

void sendBattleStatuses(Player& player)
{
    CMSG_SYNC_LEAGUE_BATTLE_COUNT statuses;
    if (isInSampleLeague(player)) {
        statuses.battles = {{kRallyId, kMarching}, {kBattleId, kMarching}, {kFarRallyId, kMarching}};
        statuses.isAttacked = true;
    }
    player.send(statuses);
}

void sendLeague(Player& player)
{
    if (isInSampleLeague(player)) {
        player.send(ownLeague(player));
        CMSG_NOTIFY_LEAGUE_MEMBER_LEVEL_NAME titles;
        titles.titles = {{1, "Recruit"}, {2, ""}, {5, "Warden"}};
        player.send(titles);
    }
    sendBattleStatuses(player);
    sendHelp(player);
    sendTechnology(player);
    sendQuests(player);
}

void answerBattles(Player& player, const CMSG_QUERY_LEAGUE_BATTLE& query)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    const auto asked = [&query](uint64_t id) {
        return std::find(query.battleIds.begin(), query.battleIds.end(), id) != query.battleIds.end();
    };
    const int32_t now = static_cast<int32_t>(Server::now());

    CMSG_SYNC_LEAGUE_BATTLE_INFO whole;
    if (asked(kRallyId)) {
        SLeagueBuildupBattleSyncInfo& rally = whole.rallies.emplace_back();
        rally.kind = EDefendType::Dominion;
        rally.battleId = kRallyId;
        rally.gatherChoice = 1;
        rally.gatherEnd = now + 300;
        rally.arrivalTime = now + 900;
        rally.attackerX = 562;
        rally.attackerY = 561;
        rally.attackerHeroLimit = 10;
        rally.defenderHeroLimit = 8;
        rally.defenderPosition = 560 | (560U << 16);
        rally.extension = "EMB;;1;-1;184200;12480;0;0;2;0;" + std::to_string(kMarching) + ";0;0";
        rally.attackers = {fighter(1'001, "Aldric", 1, 1001), fighter(5'002, "Brenna", 2, 1002)};
        rally.defenders = {fighter(1'000'000'000'000'000'001ULL, "", 0, 1003)};
    }
    if (asked(kBattleId)) {
        SLeagueNormalBattleSyncInfo& battle = whole.battles.emplace_back();
        battle.kind = 1;
        battle.battleId = kBattleId;
        battle.arrivalTime = now + 600;
        battle.attacker = {3'100, "Morwen", 5, 600, 602};
        battle.defender = {5'003, "Cedric", 3, 571, 566};
        battle.extension =
            "IRN;EMB;1;1;99000;51300;0;0;3;2;" + std::to_string(now - 60) + ";" + std::to_string(kMarching) + ";0;0";
    }
    if (!whole.rallies.empty() || !whole.battles.empty())
        player.send(whole);

    if (asked(kFarRallyId)) {
        CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO halves;
        halves.serial = query.serial;
        SLeagueBuildupBattleHalfAtkSyncInfo& attacker = halves.rallyAttackers.emplace_back();
        attacker.kind = EDefendType::Castle;
        attacker.battleId = kFarRallyId;
        attacker.gatherEnd = now + 120;
        attacker.arrivalTime = now + 1'200;
        attacker.x = 300;
        attacker.y = 310;
        attacker.heroLimit = 12;
        attacker.serverId = 2;
        attacker.extension = "FRS;2;77000;40000;1;" + std::to_string(kMarching) + ";0;0;0";
        attacker.players = {fighter(5'100, "Ysolde", 6, 1004)};
        SLeagueBuildupBattleHalfDefSyncInfo& defender = halves.rallyDefenders.emplace_back();
        defender.kind = EDefendType::Castle;
        defender.battleId = kFarRallyId;
        defender.x = 570;
        defender.y = 566;
        defender.heroLimit = 8;
        defender.serverId = 1;
        defender.extension = "EMB;1;184200;96400;2;" + std::to_string(kMarching) + ";0";
        defender.players = {fighter(5'002, "Brenna", 2, 1002)};
        player.send(halves);
    }
}

void changeNumber(Player& player, const CMSG_MODIFY_LEAGUE_NUMBER_VALUE& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    SLeagueInfo& info = league(player).info;
    switch (request.type) {
    case ELeagueAttrType::Language:
        info.language = static_cast<uint32_t>(request.value);
        break;
    case ELeagueAttrType::Banner:
        info.banner = static_cast<uint32_t>(request.value);
        break;
    case ELeagueAttrType::AutoEnter:
        info.autoEnter = static_cast<uint8_t>(request.value);
        break;
    case ELeagueAttrType::ProtectPermission:
        info.protectPermission = static_cast<uint8_t>(request.value);
        break;
    case ELeagueAttrType::MinBattlePower:
        info.minBattlePower = request.value;
        break;
    case ELeagueAttrType::Closed:
        info.closed = static_cast<uint8_t>(request.value);
        break;
    default:
        return refuse(player, "no such league number");
    }
    player.send(made<CMSG_SYNC_LEAGUE_NUMBER_VALUE>([&](auto& m) {
        m.type = request.type;
        m.value = request.value;
    }));
}

void changeText(Player& player, const CMSG_MODIFY_LEAGUE_STRING_VALUE& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    SLeagueInfo& info = league(player).info;
    if (request.value.empty() || request.value.size() > 200) {
        player.send(made<CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT>([&](auto& m) {
            m.type = request.type;
            m.result = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result::Invalid;
        }));
        return refuse(player, "an empty or too long text");
    }
    switch (request.type) {
    case ELeagueAttrType::Name:
        info.name = request.value;
        break;
    case ELeagueAttrType::ShortName:
        info.shortName = request.value;
        break;
    case ELeagueAttrType::Declaration:
        info.declaration = request.value;
        break;
    case ELeagueAttrType::Notice:
        info.notice = request.value;
        break;
    default:
        return refuse(player, "no such league text");
    }
    player.send(made<CMSG_SYNC_LEAGUE_STRING_VALUE>([&](auto& m) {
        m.type = request.type;
        m.value = request.value;
    }));
}

void leave(Player& player, const CMSG_EXIT_LEAGUE&)
{
    league(player).members.erase(static_cast<uint64_t>(player.accountId()));
    league(player).info.memberCount = 0;
}

void answerInvite(Player& player, const CMSG_HANDLE_INVITE_ENTER_LEAGUE& request)
{
    if (!request.accept || request.leagueId != kSampleLeagueId || isInSampleLeague(player))
        return refuse(player, "no invitation of the sample league to accept");
    league(player).members[static_cast<uint64_t>(player.accountId())] = {
        static_cast<uint64_t>(player.accountId()), "Newcomer", 1'000, 1, 1, kLeagueRank1, 0, 0, 0, 0, 0};
    player.send(ownLeague(player));
}

void help(Player& player, const CMSG_HAND_LEAGUE_HELP& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    auto& requests = league(player).requests;
    if (request.request == LeagueHelpData{}) {
        requests.clear();
    } else {
        std::erase_if(requests, [&request](const SLeagueHelpInfo& held) {
            return held.requesterId == request.request.requesterId && held.job.type == request.request.job.type &&
                   held.job.targetKind == request.request.job.targetKind &&
                   static_cast<uint8_t>(held.job.targetId) == static_cast<uint8_t>(request.request.job.targetId);
        });
    }
    int& undealt = player.state<LeagueStanding>().undealtHelps;
    undealt = static_cast<int>(requests.size());
    player.send(made<CMSG_SYNC_LEAGUE_HELP_UNDEALT>([&](auto& m) { m.count = undealt; }));
}

void askForHelp(Player& player, EHelpType type, uint16_t kind, uint16_t target)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    auto& own = player.state<LeagueStanding>().ownRequests;
    own.push_back(
        {static_cast<uint64_t>(player.accountId()), memberOf(player)->name, 1, {type, kind, target}, 1, 10, 0});
    player.send(made<CMSG_SYNC_OWNER_LEAGUE_HELP>([&](auto& m) { m.requests = own; }));
}

void upgradeTechnology(Player& player, const CMSG_LEAGUE_SCIENCE_UPGRADE& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    SampleLeague& shared = league(player);
    if (shared.studyEnd > Server::now()) {
        // The game tells the player that another member was quicker.
        player.send(made<CMSG_LEAGUE_SCIENCE_ERROR>([&](auto& m) {
            m.kind = CMSG_LEAGUE_SCIENCE_ERROR::Kind::AlreadyStarted;
            m.techId = request.techId;
        }));
        return refuse(player, "the league studies a technology already");
    }
    shared.studyId = request.techId;
    shared.studyEnd = Server::now() + kStudySeconds;
    player.send(technologiesOf(player));
}

void sendQuestList(Player& player, const CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO&)
{
    CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO list;
    list.endTime = static_cast<int32_t>(Server::now() + 3'600);
    list.version = kQuestListVersion;
    list.quests = {{1, "", 1}, {2, "Cedric", 2}, {3, "", 1}};
    player.send(list);
}

void sendQuestRewards(Player& player, const CMSG_REQUEST_LEAGUE_QUEST_AWARD_INFO&)
{
    CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO rewards;
    rewards.version = kQuestRewardVersion;
    rewards.lists[0] = {{0, 100, {{1001, 2}}}, {100, 500, {{1002, 1}}}};
    rewards.lists[1] = {{1, 1, {{1004, 3}}}};
    player.send(rewards);
}

/// How many more heroes a league mate's castle takes: nobody reinforces the sample members yet.
void answerReinforcementPlaces(Player& player, const CMSG_QUERY_DEFEND_HERO_INFO& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    const SampleLeague& league = player.server().state<SampleLeague>();
    if (request.playerId == static_cast<uint64_t>(player.accountId()) || !league.members.contains(request.playerId))
        return refuse(player, "the castle is not a league mate's");
    player.send(made<CMSG_SYNC_DEFEND_HERO_INFO>([&](auto& m) {
        m.playerId = request.playerId;
        m.heroPlaces = kReinforcementPlaces;
    }));
}

void install(Server& server)
{
    server.onLogin(PushOrder::League, sendLeague);
    server.on<CMSG_QUERY_DEFEND_HERO_INFO>(answerReinforcementPlaces);
    server.on<CMSG_QUERY_LEAGUE_BATTLE>(answerBattles);
    server.on<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>(changeNumber);
    server.on<CMSG_MODIFY_LEAGUE_STRING_VALUE>(changeText);
    server.on<CMSG_EXIT_LEAGUE>(leave);
    server.on<CMSG_HANDLE_INVITE_ENTER_LEAGUE>(answerInvite);
    server.ignore<CMSG_READ_LEAGUE_INVITE>();
    server.ignore<CMSG_QUERY_OTHER_LEAGUE_INFO>();
    server.on<CMSG_HAND_LEAGUE_HELP>(help);
    server.on<CMSG_QUERY_LEAGUE_HELP>([](Player& player, const CMSG_QUERY_LEAGUE_HELP&) { sendHelp(player); });
    server.on<CMSG_BUILDING_HELP_REQUEST>([](Player& player, const CMSG_BUILDING_HELP_REQUEST& request) {
        askForHelp(player, EHelpType::Building, 0, request.slot);
    });
    server.on<CMSG_SCIENCE_HELP_REQUEST>(
        [](Player& player, const CMSG_SCIENCE_HELP_REQUEST&) { askForHelp(player, EHelpType::Research, 0, 0); });
    server.on<CMSG_CURE_FAIRY_HELP_REQUEST>(
        [](Player& player, const CMSG_CURE_FAIRY_HELP_REQUEST&) { askForHelp(player, EHelpType::Healing, 0, 0); });
    server.on<CMSG_LEAGUE_SCIENCE_UPGRADE>(upgradeTechnology);
    server.on<CMSG_LEAGUE_SCIENCE_DONATE>([](Player& player, const CMSG_LEAGUE_SCIENCE_DONATE&) {
        player.send(made<CMSG_LEAGUE_SCIENCE_PLAYER_INFO>([&](auto& m) { m.critical = false; }));
    });
    server.ignore<CMSG_LEAGUE_SCIENCE_CLEAR_CD>();
    server.on<CMSG_DO_LEAGUE_DONATE_CRIT>([](Player& player, const CMSG_DO_LEAGUE_DONATE_CRIT&) {
        player.send(made<CMSG_SYNC_LEAGUE_DONATE_CRIT>([&](auto& m) { m.critical = false; }));
    });
    server.on<CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO>(sendQuestList);
    server.on<CMSG_REQUEST_LEAGUE_QUEST_AWARD_INFO>(sendQuestRewards);
}

const Feature kLeague("league", install);

} // namespace

bool isInSampleLeague(Player& player)
{
    const SLeagueMemberSynInfo* const member = memberOf(player);
    return member && member->rank >= kLeagueRank1;
}

} // namespace sandbox
