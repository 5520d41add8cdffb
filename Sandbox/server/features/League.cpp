#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Rankings.h"
#include "Sandbox/server/features/SamplePeople.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Names.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Chat.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/LeagueContribution.h"
#include "Sandbox/server/features/LeagueQuests.h"
#include "Sandbox/server/features/LeagueTech.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Research.h"
#include "Sandbox/server/features/Troops.h"
#include "Sandbox/server/features/WorldMap.h"
#include "config/Table.h"
#include "config/enums/LeagueEnums.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueMembers.h"
#include "net/messages/rank.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace sandbox {

std::string foundedTag(const std::string& name)
{
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    std::string initials;
    std::string firstLetters;
    bool inWord = false;
    for (char c : name) {
        const bool letter = isLetter(c);
        if (letter && !inWord && initials.size() < 3)
            initials += upper(c);
        if (letter && initials.size() == 1 && firstLetters.size() < 3)
            firstLetters += upper(c);
        inWord = letter || (inWord && c != ' ');
    }
    if (initials.size() >= 2)
        return initials;
    return firstLetters.empty() ? "NEW" : firstLetters;
}

namespace {

/// The heroes that a league mate's castle takes as reinforcement.
constexpr uint16_t kReinforcementPlaces = 3;

/// Leagues found by a search come in pages of this many.
constexpr size_t kLeaguePage = 8;
constexpr size_t kLonerPage = 8;
constexpr uint32_t kTopRanks = 5;

SampleLeague& league(Player& player)
{
    return player.server().state<SampleLeague>();
}

SLeagueMemberSynInfo memberRecord(uint64_t id, const char* name, int64_t power, uint8_t head, uint32_t rank)
{
    return {id, name, power, head, sampleTownHall(id, power), rank, 0, 0, 0, 0, 0};
}

/// The player's own row in a league joined or founded: its name, power, portrait, level and castle as they stand.
SLeagueMemberSynInfo ownRecord(Player& player, uint32_t rank)
{
    const CastleTile& castle = player.state<CastleTile>();
    SLeagueMemberSynInfo me = memberRecord(static_cast<uint64_t>(player.accountId()), player.state<Lord>().name.c_str(),
                                           attribute(player, AttributeNumber::BattlePower),
                                           static_cast<uint8_t>(attribute(player, AttributeNumber::HeadId)), rank);
    me.level = static_cast<uint8_t>(attribute(player, AttributeNumber::LordLevel));
    me.x = static_cast<int16_t>(castle.x);
    me.y = static_cast<int16_t>(castle.y);
    me.offlineSince = 0;
    return me;
}

/// A line of the event log in its own words, as the sample league's first tells its founding.
constexpr uint32_t kLogSaid = 0;
/// The kinds of the event log that tell of a member who came or went.
constexpr uint32_t kLogJoined = 1;
constexpr uint32_t kLogLeft = 2;

void noteMember(Player& player, uint64_t leagueId, uint32_t kind)
{
    Json::Value content(Json::objectValue);
    content["name"] = player.state<Lord>().name;
    noteLeagueEvent(player, leagueId, kind, Json::FastWriter().write(content));
}

/// A league of the directory with its leader and two members, each lord of the sample bearing a name of his own.
ListedLeague listed(uint64_t id, const char* name, const char* shortName, uint32_t banner, uint8_t autoEnter,
                    int64_t minPower, uint8_t closed, int64_t power, const char* leader, uint32_t color,
                    std::array<const char*, 2> members)
{
    ListedLeague entry;
    SLeagueInfo& info = entry.info;
    info.id = id;
    info.leaderId = id * 10;
    info.leaderHead = static_cast<uint8_t>(1 + id % 4);
    info.leaderName = leader;
    info.language = 1;
    info.banner = banner;
    info.name = name;
    info.shortName = shortName;
    info.declaration = std::string(name) + " welcomes every ruler who keeps faith.";
    info.notice = "Hold the line.";
    info.memberLimit = 50;
    info.autoEnter = autoEnter;
    info.power = power;
    info.minBattlePower = minPower;
    info.closed = closed;
    entry.members[info.leaderId] = memberRecord(info.leaderId, leader, power / 3, info.leaderHead, kLeagueRankLeader);
    entry.members[info.leaderId + 1] = memberRecord(info.leaderId + 1, members[0], power / 5, 2, kLeagueRank2);
    entry.members[info.leaderId + 2] = memberRecord(info.leaderId + 2, members[1], power / 9, 3, kLeagueRank1);
    entry.info.memberCount = static_cast<uint32_t>(entry.members.size());
    entry.color = color;
    return entry;
}

/// The leagues of the sample world besides the sample league, as the directory starts.
std::vector<ListedLeague> sampleListedLeagues()
{
    return {
        listed(7'002, "Stone Crows", "STC", 2, 0, 0, 0, 240'500, "Morwen", 1, {"Sable", "Tarquin"}),
        listed(7'003, "Grey Riders", "GRY", 4, 1, 0, 1, 133'900, "Halvard", 0, {"Wynne", "Aldous"}),
        listed(7'004, "Northern Oath", "NTH", 5, 1, 0, 0, 98'200, "Isolde", 3, {"Briar", "Caspian"}),
        listed(7'005, "Silver Tide", "SLV", 6, 1, 20'000, 0, 310'700, "Corin", 2, {"Delia", "Emrys"}),
        listed(7'006, "Oak Shields", "OAK", 1, 0, 10'000, 0, 76'400, "Bram", 0, {"Rowan", "Fiora"}),
        listed(7'007, "Red Lanterns", "RED", 2, 1, 0, 0, 54'300, "Lysa", 0, {"Godric", "Hester"}),
        listed(7'008, "Winter Keep", "WNK", 3, 0, 0, 0, 49'800, "Tamsin", 0, {"Ingram", "Juniper"}),
        listed(7'009, "Golden Fields", "GLD", 5, 1, 12'480, 0, 41'000, "Edric", 0, {"Kenric", "Leofa"}),
        listed(7'010, "Black Harbour", "BLK", 6, 0, 0, 1, 37'250, "Nessa", 0, {"Merrick", "Nyssa"}),
    };
}

/// A league's invitation as the invited player's list shows it: the league's own record, its leader inviting.
SLeagueInviteSyncInfo invitationOf(const ListedLeague& entry, uint32_t time)
{
    const SLeagueInfo& info = entry.info;
    SLeagueInviteSyncInfo invite;
    invite.leagueId = info.id;
    invite.leaderName = info.leaderName;
    invite.inviterName = info.leaderName;
    invite.language = info.language;
    invite.banner = info.banner;
    invite.name = info.name;
    invite.shortName = info.shortName;
    invite.memberLimit = info.memberLimit;
    invite.memberCount = info.memberCount;
    invite.power = static_cast<uint32_t>(info.power);
    invite.time = time;
    return invite;
}

SLeagueMemberSynInfo* memberOf(Player& player)
{
    return findRow(league(player).members, static_cast<uint64_t>(player.accountId()));
}

/// The player's own row follows the lord as he stands, and the league's power follows the row's: what he gains or
/// loses, his league does.
void refreshOwnRow(Player& player)
{
    SLeagueMemberSynInfo* const me = memberOf(player);
    if (!me)
        return;
    const SLeagueMemberSynInfo now = ownRecord(player, me->rank);
    if (me->rank >= kLeagueRank1)
        league(player).info.power = std::max<int64_t>(0, league(player).info.power + now.power - me->power);
    me->name = now.name;
    me->power = now.power;
    me->head = now.head;
    me->level = now.level;
    me->x = now.x;
    me->y = now.y;
    me->offlineSince = 0;
}

/// When each member went offline, as of now: the players online are online, and every other member went offline
/// when the table of sample people says, so that a member list never ages however long ago the league was made.
void refreshLastSeen(Player& player, std::map<uint64_t, SLeagueMemberSynInfo>& members)
{
    const std::vector<Player*> online = player.server().playersOnline();
    for (auto& [id, member] : members) {
        const bool isOnline = std::any_of(online.begin(), online.end(), [id = id](const Player* other) {
            return static_cast<uint64_t>(other->accountId()) == id;
        });
        member.offlineSince = isOnline ? 0 : sampleOfflineSince(id, Server::now());
    }
}

/// The members of a league, less those whose applications wait.
uint32_t memberCount(const std::map<uint64_t, SLeagueMemberSynInfo>& members)
{
    return static_cast<uint32_t>(
        std::ranges::count_if(members, [](const auto& entry) { return entry.second.rank >= kLeagueRank1; }));
}

/// The record of the league that the player is in, or was last in, as the directory lists it.
ListedLeague current(Player& player)
{
    refreshOwnRow(player);
    refreshLastSeen(player, league(player).members);
    ListedLeague entry;
    entry.info = league(player).info;
    entry.members = league(player).members;
    entry.color = leagueDirectory(player.server()).ownColor;
    entry.info.memberCount = memberCount(entry.members);
    return entry;
}

/// Puts the league that SampleLeague holds back into the directory, and another in its place. Another league than the
/// live one brings its own studies and quests, the sample league those it began with and any other none; the player
/// who comes in has given it nothing and earned nothing in it yet. What the league that goes had studied, and what he
/// had given and earned in it, stay behind.
void switchLeague(Player& player, const ListedLeague& next)
{
    LeagueDirectory& directory = leagueDirectory(player.server());
    const ListedLeague held = current(player);
    std::erase_if(directory.leagues, [&](const ListedLeague& entry) { return entry.info.id == held.info.id; });
    directory.leagues.push_back(held);
    std::erase_if(directory.leagues, [&](const ListedLeague& entry) { return entry.info.id == next.info.id; });
    league(player).info = next.info;
    league(player).members = next.members;
    directory.ownColor = next.color;
    if (next.info.id != held.info.id) {
        LeagueTechnology& studies = player.server().state<LeagueTechnology>();
        studies = LeagueTechnology{};
        if (next.info.id != kSampleLeagueId)
            studies = {.levels = {}, .studyId = 0, .studyEnd = 0, .studyStarted = true};
        // The quests its other members have earned and handed in are those of the sample, or none; a new version
        // has the game ask for them again.
        LeagueQuestBoard& quests = player.server().state<LeagueQuestBoard>();
        quests.standings =
            next.info.id == kSampleLeagueId ? LeagueQuestBoard{}.standings : std::vector<SLeagueMemberQuestInfo>{};
        quests.history.clear();
        ++quests.version;
        ++quests.rewardVersion;
    }
    const auto id = static_cast<uint64_t>(player.accountId());
    player.server().state<LeagueContributions>().members[id] = {id, 0, 0, 0, 0};
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& ownQuest = player.state<OwnLeagueQuest>().state;
    ownQuest.points = 0;
    ownQuest.questId = 0;
    ownQuest.progress = 0;
    ownQuest.targetIndex = 0;
    ownQuest.endTime = 0;
}

std::vector<ListedLeague> allLeagues(Player& player)
{
    std::vector<ListedLeague> all = leagueDirectory(player.server()).leagues;
    all.push_back(current(player));
    std::sort(all.begin(), all.end(),
              [](const ListedLeague& a, const ListedLeague& b) { return a.info.id < b.info.id; });
    return all;
}

const ListedLeague* findListed(const std::vector<ListedLeague>& all, uint64_t id)
{
    const auto found =
        std::find_if(all.begin(), all.end(), [id](const ListedLeague& entry) { return entry.info.id == id; });
    return found != all.end() ? &*found : nullptr;
}

CMSG_NOTIFY_OWNER_LEAGUE_INFO ownLeague(Player& player)
{
    refreshOwnRow(player);
    refreshLastSeen(player, league(player).members);
    CMSG_NOTIFY_OWNER_LEAGUE_INFO message;
    message.league = league(player).info;
    for (const auto& [id, member] : league(player).members)
        message.members.push_back(member);
    return message;
}

/// How many helps one request takes.
constexpr uint16_t kMostHelps = 10;

/// The request for help that names a job of the player's while it runs: a building's construction or upgrade on its
/// slot, the research, or the healing, at the level that the job leaves. None while no such job runs.
std::optional<SLeagueHelpInfo> runningJob(Player& player, EHelpType type, uint16_t slot)
{
    SLeagueHelpInfo request;
    request.requesterId = static_cast<uint64_t>(player.accountId());
    request.head = static_cast<uint8_t>(attribute(player, AttributeNumber::HeadId));
    request.job.type = type;
    request.maxHelps = kMostHelps;
    switch (type) {
    case EHelpType::Building: {
        const Building* const building = findRow(player.state<City>().buildings, static_cast<int>(slot));
        if (!building || (building->state != BuildingState::Building && building->state != BuildingState::Upgrading) ||
            buildingSecondsLeft(player, slot) <= 0)
            return std::nullopt;
        request.job.targetKind = static_cast<uint16_t>(building->type);
        request.job.targetId = slot;
        request.level = static_cast<uint16_t>(building->state == BuildingState::Building ? 0 : building->level);
        break;
    }
    case EHelpType::Research: {
        const Research& research = player.state<Research>();
        if (research.currentId == 0 || researchSecondsLeft(player) <= 0)
            return std::nullopt;
        request.job.targetId = static_cast<uint16_t>(research.currentId);
        request.level = static_cast<uint16_t>(findRowOrEmpty(research.levels, research.currentId));
        break;
    }
    case EHelpType::Healing:
        if (healingSecondsLeft(player) <= 0)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    return request;
}

/// The player's own requests, those of jobs that have ended dropped: one per running job at most, so that the list
/// always fits the message that carries it whole.
std::vector<SLeagueHelpInfo>& openOwnRequests(Player& player)
{
    auto& own = player.state<LeagueStanding>().ownRequests;
    std::erase_if(own, [&](const SLeagueHelpInfo& held) {
        const std::optional<SLeagueHelpInfo> job = runningJob(player, held.job.type, held.job.targetId);
        return !job || !job->isSameRequest(held);
    });
    return own;
}

void sendHelp(Player& player)
{
    CMSG_SYNC_LEAGUE_HELP requests;
    CMSG_SYNC_LEAGUE_HELP_UNDEALT undealt;
    CMSG_SYNC_OWNER_LEAGUE_HELP own;
    if (isInSampleLeague(player)) {
        // The requests stay with those who made them: a league they are not in lists none of them.
        for (const SLeagueHelpInfo& held : league(player).requests) {
            if (league(player).members.contains(held.requesterId))
                requests.requests.push_back(held);
        }
        undealt.count = static_cast<int32_t>(requests.requests.size());
        own.requests = openOwnRequests(player);
    }
    player.send(requests);
    player.send(undealt);
    player.send(own);

    CMSG_SYNC_LEAGUE_HELP_FLAG flags;
    if (isInSampleLeague(player))
        flags.flags = {{EHelpType::Building, 21, 7}, {EHelpType::Research, 0, 102}};
    player.send(flags);
}

/// The invitations that wait for a player without a league.
struct PendingInvites {
    static constexpr KeptName kKeptName{"pending invites", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::vector<SLeagueInviteSyncInfo> invites = {
        invitationOf(*findListed(sampleListedLeagues(), 7'004), 1'700'000'000)};

    void fields(auto& io) { io(kept(invites)); }
};

void sendLeague(Player& player)
{
    if (isInSampleLeague(player)) {
        player.send(ownLeague(player));
        CMSG_NOTIFY_LEAGUE_MEMBER_LEVEL_NAME titles;
        titles.titles = {{1, "Recruit"}, {2, ""}, {5, "Warden"}};
        player.send(titles);
    } else {
        player.send(
            made<CMSG_SYNC_LEAGUE_INVITE>([&](auto& m) { m.invites = player.state<PendingInvites>().invites; }));
    }
    sendBattleStatuses(player);
    sendHelp(player);
}

/// The permission that a change of each league value takes: the rows of the settings dialog, the banner dialog and
/// the notice's edit area are gated by the same ones.
std::optional<ELeagueQualityType> permissionToChange(ELeagueAttrType type)
{
    switch (type) {
    case ELeagueAttrType::Language:
        return ELeagueQualityType::ChangeLanguage;
    case ELeagueAttrType::Banner:
        return ELeagueQualityType::ChangeFlag;
    case ELeagueAttrType::AutoEnter:
    case ELeagueAttrType::MinBattlePower:
    case ELeagueAttrType::Closed:
        return ELeagueQualityType::SetRecruitment;
    case ELeagueAttrType::ProtectPermission:
        return ELeagueQualityType::ShieldDominion;
    case ELeagueAttrType::Name:
        return ELeagueQualityType::ChangeName;
    case ELeagueAttrType::ShortName:
        return ELeagueQualityType::ChangeShortName;
    case ELeagueAttrType::Declaration:
    case ELeagueAttrType::Notice:
        return ELeagueQualityType::EditDeclaration;
    default:
        return std::nullopt;
    }
}

/// Whether the player is a member whose rank may change that value of the league.
bool mayChange(Player& player, ELeagueAttrType type)
{
    const std::optional<ELeagueQualityType> permission = permissionToChange(type);
    return permission && holdsLeaguePermission(player, *permission);
}

void refuseChange(Player& player, ELeagueAttrType type, CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result result)
{
    player.send(made<CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT>([&](auto& m) {
        m.type = type;
        m.result = result;
    }));
}

/// Takes a price of the league table, in the attribute that it names, when it is not free; takes nothing and answers
/// false when the player has too little. The game's dialogs show the same price from the same place.
bool payTablePrice(Player& player, const NumberValue& cost)
{
    return cost.second <= 0 || pay(player, static_cast<AttributeNumber>(cost.first), cost.second);
}

/// Takes the price of the change, the one that the league table gives and the game's dialog shows, when it has one;
/// takes nothing and answers false when the player has too little.
bool payForChange(Player& player, ELeagueAttrType type)
{
    const std::optional<ELeagueQualityType> permission = permissionToChange(type);
    const NumberValue* cost = permission ? LeagueConfigManager::singleton()->changeCost(*permission) : nullptr;
    return !cost || payTablePrice(player, *cost);
}

/// The change's price is taken last, once every other check has passed: a refused change costs nothing.
void refuseUnpaid(Player& player, ELeagueAttrType type)
{
    refuseChange(player, type, CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result::CannotAfford);
    refuse(player, "too little to pay for the change");
}

void changeNumber(Player& player, const CMSG_MODIFY_LEAGUE_NUMBER_VALUE& request)
{
    using Result = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result;
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    if (!permissionToChange(request.type))
        return refuse(player, "no such league number");
    if (!mayChange(player, request.type))
        return refuse(player, "the rank may not change that league value");
    const int64_t value = request.value;
    const bool isFlag = value == 0 || value == 1;
    bool valid = true;
    SLeagueInfo& info = league(player).info;
    switch (request.type) {
    case ELeagueAttrType::Language:
        valid = value >= 0 && value <= INT32_MAX &&
                CLanguageConfig::singleton()->getAllData().contains(static_cast<E_LANGUAGE_TYPE>(value));
        if (valid)
            info.language = static_cast<uint32_t>(value);
        break;
    case ELeagueAttrType::Banner:
        valid = value > 0 && value <= INT32_MAX &&
                LeagueConfigManager::singleton()->getAllFlags().contains(static_cast<int>(value));
        if (valid && !payForChange(player, request.type))
            return refuseUnpaid(player, request.type);
        if (valid)
            info.banner = static_cast<uint32_t>(value);
        break;
    case ELeagueAttrType::AutoEnter:
        if ((valid = isFlag))
            info.autoEnter = static_cast<uint8_t>(value);
        break;
    case ELeagueAttrType::ProtectPermission:
        if ((valid = isFlag))
            info.protectPermission = static_cast<uint8_t>(value);
        break;
    case ELeagueAttrType::MinBattlePower:
        if ((valid = value >= 0))
            info.minBattlePower = value;
        break;
    case ELeagueAttrType::Closed:
        if ((valid = isFlag))
            info.closed = static_cast<uint8_t>(value);
        break;
    default:
        return refuse(player, "no such league number");
    }
    if (!valid)
        return refuseChange(player, request.type, Result::Invalid), refuse(player, "a league value out of bounds");
    tellLeague(player.server(), made<CMSG_SYNC_LEAGUE_NUMBER_VALUE>([&](auto& m) {
                   m.type = request.type;
                   m.value = value;
               }));
}

/// Whether a text fits the league value it is to become, by the bounds that the settings dialog holds it to. The
/// names stand before others as a player's name does; the declaration and the notice keep their spaces.
bool fitsLeagueText(ELeagueAttrType type, const std::string& text)
{
    constexpr size_t kMostNameBytes = 29;
    constexpr size_t kShortNameBytes = 3;
    constexpr size_t kMostTextCharacters = 300;
    const bool isName = type == ELeagueAttrType::Name || type == ELeagueAttrType::ShortName;
    const std::optional<size_t> length = presentableLength(text, isName ? Presented::Name : Presented::Text);
    if (!length || *length == 0)
        return false;
    // As many characters as bytes: ASCII alone.
    if (type == ELeagueAttrType::ShortName)
        return text.size() == kShortNameBytes && *length == kShortNameBytes;
    if (type == ELeagueAttrType::Name)
        return text.size() <= kMostNameBytes && *length >= 4 && *length <= 20;
    return *length <= kMostTextCharacters;
}

/// Whether a league other than the one of `ownId` has that name, or that short name, or one that looks like it.
bool isLeagueNameTaken(Player& player, ELeagueAttrType type, const std::string& name, uint64_t ownId)
{
    return std::ranges::any_of(allLeagues(player), [&](const ListedLeague& entry) {
        return entry.info.id != ownId &&
               looksAlike(type == ELeagueAttrType::ShortName ? entry.info.shortName : entry.info.name, name);
    });
}

/// The text of the league that a request of that type changes; null for a type that is no text to change.
std::string* leagueText(SLeagueInfo& info, ELeagueAttrType type)
{
    switch (type) {
    case ELeagueAttrType::Name:
        return &info.name;
    case ELeagueAttrType::ShortName:
        return &info.shortName;
    case ELeagueAttrType::Declaration:
        return &info.declaration;
    case ELeagueAttrType::Notice:
        return &info.notice;
    default:
        return nullptr;
    }
}

void changeText(Player& player, const CMSG_MODIFY_LEAGUE_STRING_VALUE& request)
{
    using Result = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result;
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    std::string* const field = leagueText(league(player).info, request.type);
    if (!field)
        return refuse(player, "no such league text");
    if (!mayChange(player, request.type))
        return refuse(player, "the rank may not change that league text");
    if (!fitsLeagueText(request.type, request.value))
        return refuseChange(player, request.type, Result::Invalid), refuse(player, "an empty or too long text");
    const bool isName = request.type == ELeagueAttrType::Name || request.type == ELeagueAttrType::ShortName;
    if (isName && isLeagueNameTaken(player, request.type, request.value, league(player).info.id))
        return refuseChange(player, request.type, Result::Taken), refuse(player, "the name is taken");
    if (!payForChange(player, request.type))
        return refuseUnpaid(player, request.type);
    *field = request.value;
    tellLeague(player.server(), made<CMSG_SYNC_LEAGUE_STRING_VALUE>([&](auto& m) {
                   m.type = request.type;
                   m.value = request.value;
               }));
}

/// What the last search of each player asked for.
struct LeagueSearch {
    static constexpr bool kKept = false;
    std::string text;
    std::string lonerText;
};

void sendLeaguePage(Player& player, size_t page)
{
    // A search finds a league whatever the case of its letters: "oak" finds "[OAK] Oak Shields".
    const auto folded = [](std::string text) {
        std::ranges::transform(text, text.begin(),
                               [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        return text;
    };
    const std::string text = folded(player.state<LeagueSearch>().text);
    std::vector<ListedLeague> found;
    for (const ListedLeague& entry : allLeagues(player))
        if (text.empty() || folded(entry.info.name).find(text) != std::string::npos ||
            folded(entry.info.shortName).find(text) != std::string::npos)
            found.push_back(entry);
    CMSG_RESP_LEAGUE_INFO_LIST reply;
    for (size_t i = page * kLeaguePage; i < found.size() && i < (page + 1) * kLeaguePage; ++i) {
        reply.leagues.push_back({found[i].info});
        reply.conditions.push_back({found[i].info.minBattlePower, found[i].info.closed});
    }
    reply.lastPage = (page + 1) * kLeaguePage >= found.size() ? 1 : 0;
    player.send(reply);
}

void search(Player& player, const CMSG_QUERY_LEAGUE& query)
{
    if (query.text.size() > 64)
        return refuse(player, "a search text too long");
    player.state<LeagueSearch>().text = query.text;
    sendLeaguePage(player, 0);
}

void searchPage(Player& player, const CMSG_QUERY_LEAGUE_PAGE& query)
{
    if (!isCountWithin(query.page, 100))
        return refuse(player, "no such page");
    sendLeaguePage(player, query.page);
}

/// Every member online hears of a member's new row.
void syncMember(Player& player, const SLeagueMemberSynInfo& member)
{
    tellLeague(player.server(), made<CMSG_SYNC_LEAGUE_MEMBER>([&](auto& m) { m.member = member; }));
}

/// Every member online hears of a member who has just come in, and of the league's power with him.
void syncNewMember(Player& player, const SLeagueMemberSynInfo& member)
{
    syncMember(player, member);
    tellLeague(player.server(), made<CMSG_SYNC_LEAGUE_NUMBER_VALUE>([&](auto& m) {
                   m.type = ELeagueAttrType::Power;
                   m.value = league(player).info.power;
               }));
}

/// Whether the live league, the one that SampleLeague holds, has a member who is another account than the player's.
/// The server holds one league live at a time: putting another in its place would take that league from him.
bool othersHoldTheLiveLeague(Player& player)
{
    const auto self = static_cast<uint64_t>(player.accountId());
    for (const auto& [id, member] : league(player).members)
        if (id != self && member.rank >= kLeagueRank1 && player.server().hasAccount(static_cast<int64_t>(id)))
            return true;
    return false;
}

/// How many of the rows are members, and how many applicants waiting below the lowest rank.
size_t countMembers(const std::map<uint64_t, SLeagueMemberSynInfo>& rows, bool applicants = false)
{
    return static_cast<size_t>(
        std::ranges::count_if(rows, [&](const auto& row) { return (row.second.rank >= kLeagueRank1) != applicants; }));
}

/// Whether the league has a place for one more member: every way in keeps to its limit, so that its record, which
/// every member's login carries, always fits one message.
bool hasRoomFor(const SLeagueInfo& info, const std::map<uint64_t, SLeagueMemberSynInfo>& rows)
{
    return countMembers(rows) < info.memberLimit;
}

/// Keeps the player's application in the league's member list below its lowest rank, where its leaders let him in
/// or turn him away; the members online hear of it at once.
enum class Application { Kept, Already, NoRoom };
Application keepApplication(Player& player, uint64_t leagueId)
{
    const auto id = static_cast<uint64_t>(player.accountId());
    const bool live = league(player).info.id == leagueId;
    std::map<uint64_t, SLeagueMemberSynInfo>* members = live ? &league(player).members : nullptr;
    const SLeagueInfo* info = live ? &league(player).info : nullptr;
    for (ListedLeague& entry : leagueDirectory(player.server()).leagues) {
        if (!live && entry.info.id == leagueId) {
            members = &entry.members;
            info = &entry.info;
        }
    }
    if (!members || members->contains(id))
        return Application::Already;
    // As many applications wait as the league has places, so that they too keep its record within one message.
    if (countMembers(*members, true) >= info->memberLimit)
        return Application::NoRoom;
    const SLeagueMemberSynInfo applicant = ownRecord(player, kLeagueRankApplicant);
    (*members)[id] = applicant;
    if (live)
        syncMember(player, applicant);
    return Application::Kept;
}

/// Answers an application, or an invitation taken, that cannot let the player in now: it waits in the league.
void sendApplication(Player& player, uint64_t leagueId)
{
    using Result = CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT::Result;
    const Application kept = keepApplication(player, leagueId);
    if (kept == Application::NoRoom)
        return refuse(player, "the league has as many applications waiting as it has places");
    const Result result = kept == Application::Kept ? Result::Applied : Result::AlreadyApplied;
    player.send(made<CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT>([&](auto& m) {
        m.leagueId = leagueId;
        m.result = result;
    }));
}

/// Tells a player who has just become a member of the live league what it is, as a login would.
void welcome(Player& player)
{
    player.send(ownLeague(player));
    sendDominionBuildings(player);
    sendLeagueTechnology(player);
}

void sendError(Player& player, LeagueError error)
{
    player.send(made<CMSG_LEAGUE_ERROR>([&](auto& m) { m.error = error; }));
}

void create(Player& player, const CMSG_CREATE_LEAGUE& request)
{
    if (isInSampleLeague(player))
        return refuse(player, "the player is in a league already");
    // The name as the creation form measures it, in bytes, and as every name a player gives must stand; the
    // declaration, which may be left empty, as the settings hold it.
    constexpr size_t kShortestName = 4;
    constexpr size_t kLongestName = 24;
    if (request.name.size() < kShortestName || request.name.size() > kLongestName || !isPresentableName(request.name) ||
        (!request.declaration.empty() && !fitsLeagueText(ELeagueAttrType::Declaration, request.declaration))) {
        sendError(player, LeagueError::CreationFailed);
        return refuse(player, "a name or declaration that is out of bounds or cannot stand as it is");
    }
    if (isLeagueNameTaken(player, ELeagueAttrType::Name, request.name, 0)) {
        sendError(player, LeagueError::NameTaken);
        return refuse(player, "the name, or one that looks like it, is another league's");
    }
    if (buildingLevel(player, BuildingType::TownHall) < LeagueConfigManager::singleton()->createLevel) {
        sendError(player, LeagueError::CityLevelTooLow);
        return refuse(player, "the town hall is too low");
    }
    if (othersHoldTheLiveLeague(player)) {
        sendError(player, LeagueError::CreationFailed);
        return refuse(player, "the server holds one league at a time, and other players are in it");
    }
    if (!payTablePrice(player, LeagueConfigManager::singleton()->createCost)) {
        sendError(player, LeagueError::CannotAfford);
        return refuse(player, "too little to pay for the founding");
    }
    LeagueDirectory& directory = leagueDirectory(player.server());
    const auto id = static_cast<uint64_t>(player.accountId());
    ListedLeague founded;
    SLeagueInfo& info = founded.info;
    info.id = directory.nextId++;
    info.leaderId = id;
    info.leaderHead = static_cast<uint8_t>(attribute(player, AttributeNumber::HeadId));
    info.leaderName = player.state<Lord>().name;
    info.language = 1;
    info.banner = 1;
    info.name = request.name;
    // The tag is held apart from the other leagues' short names as a short name given is: a number tells it apart.
    info.shortName = foundedTag(request.name);
    for (char count = '2'; count <= '9' && isLeagueNameTaken(player, ELeagueAttrType::ShortName, info.shortName, 0);
         ++count)
        info.shortName = foundedTag(request.name).substr(0, 2) + count;
    info.declaration = request.declaration;
    info.memberLimit = 30;
    info.memberCount = 1;
    info.power = attribute(player, AttributeNumber::BattlePower);
    founded.members[id] = ownRecord(player, kLeagueRankLeader);
    switchLeague(player, founded);
    // A league's log begins with its founding, so that the home screen's newest line has something to tell.
    noteLeagueEvent(player, info.id, kLogSaid, info.leaderName + " founded the league.");
    player.send(ownLeague(player));
    sendLeagueTechnology(player);
}

/// Takes the player into a league of the directory, at the lowest rank.
void join(Player& player, const ListedLeague& entry)
{
    ListedLeague next = entry;
    const auto id = static_cast<uint64_t>(player.accountId());
    next.members[id] = ownRecord(player, kLeagueRank1);
    ++next.info.memberCount;
    next.info.power += next.members[id].power;
    switchLeague(player, next);
    noteMember(player, next.info.id, kLogJoined);
    syncNewMember(player, league(player).members.at(id));
    welcome(player);
}

void apply(Player& player, const CMSG_APPLY_ENTER_LEAGUE& request)
{
    if (isInSampleLeague(player))
        return refuse(player, "the player is in a league already");
    const std::vector<ListedLeague> all = allLeagues(player);
    const ListedLeague* entry = findListed(all, request.leagueId);
    if (!entry)
        return refuse(player, "no such league");
    if (entry->info.closed || attribute(player, AttributeNumber::BattlePower) < entry->info.minBattlePower)
        return refuse(player, "the league does not take the player");
    const bool isLive = entry->info.id == league(player).info.id;
    // A full league that lets players in at once keeps the application instead, for when a place is free.
    if (!entry->info.autoEnter || (!isLive && othersHoldTheLiveLeague(player)) ||
        !hasRoomFor(entry->info, entry->members))
        return sendApplication(player, entry->info.id);
    player.send(made<CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT>([&](auto& m) {
        m.leagueId = request.leagueId;
        m.result = CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT::Result::Joined;
    }));
    join(player, *entry);
}

void sendOtherLeague(Player& player, const CMSG_QUERY_OTHER_LEAGUE_INFO& request)
{
    const std::vector<ListedLeague> all = allLeagues(player);
    CMSG_SYNC_OTHER_LEAGUE_INFO reply;
    if (const ListedLeague* entry = findListed(all, request.leagueId))
        reply.league = entry->info;
    else
        reply.result = 1;
    player.send(reply);
}

void sendLonerPage(Player& player, uint64_t after)
{
    const std::string& text = player.state<LeagueSearch>().lonerText;
    CMSG_RESP_LEAGUE_INVITE_LIST reply;
    for (const SLeagueInvitePlayerInfo& loner : leagueDirectory(player.server()).loners) {
        if (loner.playerId <= after || (!text.empty() && loner.name.find(text) == std::string::npos))
            continue;
        if (reply.players.size() == kLonerPage)
            break;
        reply.players.push_back(loner);
    }
    player.send(reply);
}

void searchLoners(Player& player, const CMSG_QUERY_LEAGUE_INVITE& query)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    if (query.text.size() > 64)
        return refuse(player, "a search text too long");
    player.state<LeagueSearch>().lonerText = query.text;
    sendLonerPage(player, 0);
}

void searchLonersPage(Player& player, const CMSG_QUERY_LEAGUE_INVITE_PAGE& query)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    sendLonerPage(player, query.lastPlayerId);
}

void invite(Player& player, const CMSG_INVITE_ENTER_LEAGUE& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    if (!holdsLeaguePermission(player, ELeagueQualityType::Invite))
        return refuse(player, "the rank may not invite");
    const auto& loners = leagueDirectory(player.server()).loners;
    if (std::none_of(loners.begin(), loners.end(),
                     [&](const SLeagueInvitePlayerInfo& loner) { return loner.playerId == request.playerId; }))
        return refuse(player, "no such player without a league");
    // The players invited are never online here, so the invitation waits on the server.
}

void announce(Player& player, const CMSG_REQUEST_BROADCAST_INVITE&)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    if (!holdsLeaguePermission(player, ELeagueQualityType::Invite))
        return refuse(player, "the rank may not invite");
    if (!payTablePrice(player, LeagueConfigManager::singleton()->invite_announce_cost)) {
        sendError(player, LeagueError::CannotAfford);
        return refuse(player, "too little to pay for the announcement");
    }
    sendError(player, LeagueError::AnnounceInWorldChat);
}

/// The leagues by power, strongest first.
std::vector<ListedLeague> byPower(Player& player)
{
    std::vector<ListedLeague> all = allLeagues(player);
    std::stable_sort(all.begin(), all.end(),
                     [](const ListedLeague& a, const ListedLeague& b) { return a.info.power > b.info.power; });
    return all;
}

void sendColors(Player& player, const CMSG_LEAGUE_RANK_REQUEST&)
{
    CMSG_LEAGUE_RANK_RESPONSE reply;
    const std::vector<ListedLeague> ranked = byPower(player);
    for (size_t i = 0; i < ranked.size(); ++i) {
        if (isInSampleLeague(player) && ranked[i].info.id == league(player).info.id)
            reply.rank = static_cast<uint32_t>(i + 1);
        if (ranked[i].color != 0)
            reply.colorHolders[ranked[i].color] = ranked[i].info.id;
    }
    player.send(reply);
}

void setColor(Player& player, const CMSG_LEAGUE_SET_COLOR_REQUEST& request)
{
    using Result = CMSG_LEAGUE_SET_COLOR_RETURN::Result;
    const auto answer = [&](Result result) {
        player.send(made<CMSG_LEAGUE_SET_COLOR_RETURN>([&](auto& m) { m.result = result; }));
    };
    if (!holdsLeaguePermission(player, ELeagueQualityType::ChangeColor))
        return answer(Result::NotPermitted), refuse(player, "the rank may not set the colour");
    const std::vector<ListedLeague> ranked = byPower(player);
    size_t place = ranked.size();
    for (size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i].info.id == league(player).info.id)
            place = i + 1;
    if (place > kTopRanks)
        return answer(Result::NotPermitted), refuse(player, "the league is not among the strongest five");
    LeagueDirectory& directory = leagueDirectory(player.server());
    const bool taken =
        request.colorId != 0 && std::any_of(directory.leagues.begin(), directory.leagues.end(),
                                            [&](const ListedLeague& entry) { return entry.color == request.colorId; });
    if (taken || request.colorId > 12)
        return answer(Result::Failed), refuse(player, "the colour is taken or unknown");
    if (!payTablePrice(player, *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeColor)))
        return answer(Result::Failed), refuse(player, "too little to pay for the colour");
    directory.ownColor = request.colorId;
    answer(Result::Done);
}

void sendRanking(Player& player, const CMSG_RANK_INFO_REQUEST& request)
{
    CMSG_RANK_INFO_RETURN reply;
    reply.type = request.type;
    if (request.type == RankType::LeaguePower) {
        const std::vector<ListedLeague> ranked = byPower(player);
        for (size_t i = 0; i < ranked.size(); ++i) {
            const SLeagueInfo& info = ranked[i].info;
            reply.entries.push_back(
                {info.id, static_cast<int16_t>(info.banner), 1, info.name, info.shortName, info.power});
            if (info.id == league(player).info.id && isInSampleLeague(player))
                reply.ownPosition = static_cast<int32_t>(i + 1);
        }
    } else if (request.type == RankType::LeagueDonation) {
        if (!isInSampleLeague(player))
            return refuse(player, "the player is in no league");
        // What each member has given, as the contribution ranking counts it: donations and help.
        const auto& given = player.server().state<LeagueContributions>().members;
        for (const auto& [id, member] : league(player).members) {
            const auto figures = given.find(id);
            if (member.rank >= kLeagueRank1)
                reply.entries.push_back(
                    {id, member.head, 1, member.name, "", figures == given.end() ? 0 : figures->second.resourceAll});
        }
    } else if (!fillRanking(player, request.type, reply)) {
        return refuse(player, "no such ranking here");
    }
    player.send(reply);
}

void leave(Player& player, const CMSG_EXIT_LEAGUE&)
{
    // The leader hands the league over before he goes, while others are members, as the game's quit button asks.
    const auto self = static_cast<uint64_t>(player.accountId());
    const SLeagueMemberSynInfo* const me = memberOf(player);
    if (me && me->rank == kLeagueRankLeader && std::ranges::any_of(league(player).members, [&](const auto& entry) {
            return entry.first != self && entry.second.rank >= kLeagueRank1;
        }))
        return refuse(player, "the leader leaves only a league with no other member");
    if (isInSampleLeague(player)) {
        SLeagueInfo& info = league(player).info;
        info.power = std::max<int64_t>(0, info.power - memberOf(player)->power);
        noteMember(player, info.id, kLogLeft);
    }
    // The count stays that of those who remain, which every member's home screen shows.
    league(player).members.erase(static_cast<uint64_t>(player.accountId()));
    league(player).info.memberCount = memberCount(league(player).members);
    sendDominionBuildings(player);
}

void readInvite(Player& player, const CMSG_READ_LEAGUE_INVITE& request)
{
    for (SLeagueInviteSyncInfo& invite : player.state<PendingInvites>().invites)
        if (invite.leagueId == request.leagueId)
            invite.isRead = true;
}

/// Takes or turns down an invitation that the player holds; only a league that invited him takes him in this way.
void answerInvite(Player& player, const CMSG_HANDLE_INVITE_ENTER_LEAGUE& request)
{
    const size_t answered =
        std::erase_if(player.state<PendingInvites>().invites,
                      [&](const SLeagueInviteSyncInfo& invite) { return invite.leagueId == request.leagueId; });
    if (answered == 0)
        return refuse(player, "no invitation of that league");
    if (!request.accept)
        return;
    if (isInSampleLeague(player))
        return refuse(player, "the player is in a league already");
    const std::vector<ListedLeague> all = allLeagues(player);
    const ListedLeague* entry = findListed(all, request.leagueId);
    if (!entry)
        return refuse(player, "no invitation of that league to accept");
    if (entry->info.id != league(player).info.id && othersHoldTheLiveLeague(player))
        return sendApplication(player, entry->info.id);
    if (!hasRoomFor(entry->info, entry->members))
        return refuse(player, "the league is full");
    join(player, *entry);
}

void help(Player& player, const CMSG_HAND_LEAGUE_HELP& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    auto& requests = league(player).requests;
    const size_t before = requests.size();
    const auto& members = league(player).members;
    if (request.request == LeagueHelpData{}) {
        std::erase_if(requests, [&](const SLeagueHelpInfo& held) { return members.contains(held.requesterId); });
    } else {
        std::erase_if(requests, [&](const SLeagueHelpInfo& held) {
            return members.contains(held.requesterId) && held.requesterId == request.request.requesterId &&
                   held.job.type == request.request.job.type && held.job.targetKind == request.request.job.targetKind &&
                   static_cast<uint8_t>(held.job.targetId) == static_cast<uint8_t>(request.request.job.targetId);
        });
    }
    // Each help earns the contribution that the game's tip names.
    const auto helped = static_cast<int64_t>(before - requests.size());
    countHelpGiven(player, helped);
    addContribution(player, 0, CLeagueTechConfig::singleton()->helpContribution(helped));
    // What is left to help is what his own league's members still ask, as the list he is sent shows.
    const auto open = std::ranges::count_if(
        requests, [&](const SLeagueHelpInfo& held) { return members.contains(held.requesterId); });
    player.send(made<CMSG_SYNC_LEAGUE_HELP_UNDEALT>([&](auto& m) { m.count = static_cast<int32_t>(open); }));
}

void askForHelp(Player& player, EHelpType type, uint16_t slot)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    std::optional<SLeagueHelpInfo> job = runningJob(player, type, slot);
    if (!job)
        return refuse(player, "help asked for a job that is not running");
    auto& own = openOwnRequests(player);
    if (std::ranges::any_of(own, [&](const SLeagueHelpInfo& held) { return held.key() == job->key(); }))
        return refuse(player, "the job has asked for help already");
    job->requesterName = memberOf(player)->name;
    own.push_back(*job);
    player.send(made<CMSG_SYNC_OWNER_LEAGUE_HELP>([&](auto& m) { m.requests = own; }));
}

/// How many more heroes a league mate's castle takes: nobody reinforces the sample members yet.
void answerReinforcementPlaces(Player& player, const CMSG_QUERY_DEFEND_HERO_INFO& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    const SampleLeague& league = player.server().state<SampleLeague>();
    if (request.playerId == static_cast<uint64_t>(player.accountId()))
        return answerOwnEmbassy(player);
    if (!league.members.contains(request.playerId))
        return refuse(player, "the castle is not a league mate's");
    player.send(made<CMSG_SYNC_DEFEND_HERO_INFO>([&](auto& m) {
        m.playerId = request.playerId;
        m.heroPlaces = kReinforcementPlaces;
    }));
}

/// Every member online hears that one has gone, and so does he, though he is no longer one of them.
void sendLeaving(Player& player, uint64_t playerId)
{
    const auto left = made<CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE>([&](auto& m) { m.playerId = playerId; });
    tellLeague(player.server(), left);
    for (Player* online : player.server().playersOnline())
        if (static_cast<uint64_t>(online->accountId()) == playerId && !isInSampleLeague(*online))
            online->send(left);
}

/// Lets an applicant in at the lowest rank, or turns him away; false for a player who has not applied, and for one
/// let in while the league is full, whose application then waits on.
bool answerApplicant(Player& player, uint64_t playerId, bool accept)
{
    auto& members = league(player).members;
    SLeagueMemberSynInfo* const applicant = findRow(members, playerId);
    if (!applicant || applicant->rank >= kLeagueRank1)
        return false;
    if (accept && !hasRoomFor(league(player).info, members)) {
        refuse(player, "the league is full");
        return false;
    }
    if (accept) {
        applicant->rank = kLeagueRank1;
        league(player).info.power += applicant->power;
        syncNewMember(player, *applicant);
        if (Player* joined = player.server().knownPlayer(static_cast<int64_t>(playerId))) {
            noteMember(*joined, league(player).info.id, kLogJoined);
            for (Player* online : player.server().playersOnline())
                if (online == joined)
                    welcome(*joined);
        }
    } else {
        members.erase(playerId);
        sendLeaving(player, playerId);
    }
    return true;
}

void answerApplicants(Player& player, const CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX& request)
{
    const auto reply = [&](uint32_t result) {
        player.send(made<CMSG_HANDLE_APPLY_ENTER_LEAGUE_REPLY_EX>([&](auto& m) { m.result = result; }));
    };
    if (!holdsLeaguePermission(player, ELeagueQualityType::HandleApplicants))
        return reply(1), refuse(player, "the rank may not answer applicants");
    uint32_t unknown = 0;
    for (uint64_t id : request.playerIds)
        if (!answerApplicant(player, id, request.accept != 0))
            ++unknown;
    reply(unknown == 0 ? 0 : 2);
    if (unknown != 0)
        refuse(player, "some of the players had not applied, or found the league full");
}

void answerOneApplicant(Player& player, const CMSG_HANDLE_APPLY_ENTER_LEAGUE& request)
{
    if (!holdsLeaguePermission(player, ELeagueQualityType::HandleApplicants))
        return refuse(player, "the rank may not answer applicants");
    if (!answerApplicant(player, request.playerId, request.accept != 0))
        refuse(player, "the player has not applied");
}

/// Whether the player's rank stands above the other member's.
bool outranks(Player& player, const SLeagueMemberSynInfo& other)
{
    const SLeagueMemberSynInfo* const me = memberOf(player);
    return me && me->playerId != other.playerId && rankIndexOf(other.rank) < rankIndexOf(me->rank);
}

void handOverLeadership(Player& player, const CMSG_CHANGE_LEAGUE_LEADER& request)
{
    SLeagueMemberSynInfo* const me = memberOf(player);
    SLeagueMemberSynInfo* const heir = findRow(league(player).members, request.playerId);
    if (!me || me->rank != kLeagueRankLeader)
        return refuse(player, "only the leader hands over the leadership");
    if (!heir || heir->rank < kLeagueRank1 || heir == me)
        return refuse(player, "the heir is no other member");
    SLeagueInfo& info = league(player).info;
    heir->rank = kLeagueRankLeader;
    me->rank = kLeagueRank4;
    info.leaderId = heir->playerId;
    info.leaderName = heir->name;
    info.leaderHead = heir->head;
    syncMember(player, *heir);
    syncMember(player, *me);
    tellLeague(player.server(), made<CMSG_SYNC_LEAGUE_NUMBER_VALUE>([&](auto& m) {
                   m.type = ELeagueAttrType::LeaderId;
                   m.value = static_cast<int64_t>(heir->playerId);
               }));
    tellLeague(player.server(), made<CMSG_SYNC_LEAGUE_STRING_VALUE>([&](auto& m) {
                   m.type = ELeagueAttrType::LeaderName;
                   m.value = heir->name;
               }));
}

void expel(Player& player, const CMSG_KICK_MEMBER& request)
{
    const SLeagueMemberSynInfo* const member = findRow(league(player).members, request.playerId);
    if (!member || member->rank < kLeagueRank1)
        return refuse(player, "no such member");
    if (!holdsLeaguePermission(player, ELeagueQualityType::Expel) || !outranks(player, *member))
        return refuse(player, "the rank may not expel that member");
    league(player).members.erase(request.playerId);
    sendLeaving(player, request.playerId);
}

/// A new rank takes its seat; whoever held it steps down to the rank the member leaves.
void changeRank(Player& player, const CMSG_CHANGE_MEMBER_POWER_NEW& request)
{
    auto& members = league(player).members;
    SLeagueMemberSynInfo* const member = findRow(members, request.playerId);
    const SLeagueMemberSynInfo* const me = memberOf(player);
    if (!member || member->rank < kLeagueRank1)
        return refuse(player, "no such member");
    if (!me || !holdsLeaguePermission(player, ELeagueQualityType::ChangeRank) || !outranks(player, *member))
        return refuse(player, "the rank may not change that member's");
    const auto* row = LeagueConfigManager::singleton()->getPowerLvIcon(request.rank);
    if (!row || request.rank < kLeagueRank1 || rankIndexOf(request.rank) >= rankIndexOf(me->rank))
        return refuse(player, "no rank below the officer's");
    SLeagueMemberSynInfo* displaced = nullptr;
    if (request.displacedId != 0) {
        displaced = findRow(members, request.displacedId);
        if (!displaced || displaced->rank != request.rank || displaced == member)
            return refuse(player, "the displaced member does not hold that rank");
    }
    if (displaced) {
        displaced->rank = member->rank;
        syncMember(player, *displaced);
    }
    member->rank = request.rank;
    syncMember(player, *member);
}

void sendOtherMembers(Player& player, const CMSG_QUERY_OTHER_LEAGUE_MEMBER& request)
{
    CMSG_SYNC_OTHER_LEAGUE_MEMBER reply;
    std::vector<ListedLeague> all = allLeagues(player);
    const auto entry = std::find_if(all.begin(), all.end(),
                                    [&](const ListedLeague& listed) { return listed.info.id == request.leagueId; });
    if (entry != all.end()) {
        refreshLastSeen(player, entry->members);
        reply.titles = {{kLeagueRankLeader, entry->info.leaderName == "Morwen" ? "Crow King" : ""}};
        for (const auto& [id, member] : entry->members)
            if (member.rank >= kLeagueRank1)
                reply.members.push_back({member});
    }
    player.send(reply);
}

void sendPlayerCard(Player& player, const CMSG_REQUEST_PLAYER_INFO& request)
{
    const SLeagueMemberSynInfo* const member = findRow(league(player).members, request.playerId);
    if (!member)
        return refuse(player, "no such player here");
    player.send(made<CMSG_RESPONSE_PLAYER_INFO>([&](auto& m) {
        m.playerId = member->playerId;
        m.text = member->name;
        m.language = 1;
        m.vipLevel = sampleVipLevel(member->playerId);
    }));
}

void install(Server& server)
{
    server.onLogin(PushOrder::League, sendLeague);
    server.on<CMSG_QUERY_DEFEND_HERO_INFO>(
        Reach<CMSG_QUERY_DEFEND_HERO_INFO>::naming(
            [](CMSG_QUERY_DEFEND_HERO_INFO& r, const Named& o) { r.playerId = o.accountId; }),
        answerReinforcementPlaces);
    server.on<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>(kOwnAlone, changeNumber);
    // The declaration and the notice keep their line breaks; the names are held to the rule of names after.
    server.on<CMSG_MODIFY_LEAGUE_STRING_VALUE>(
        kOwnAlone, changeText,
        TextRule<CMSG_MODIFY_LEAGUE_STRING_VALUE>::breakingLines().answeredBy(
            [](Player& player, const CMSG_MODIFY_LEAGUE_STRING_VALUE& request) {
                refuseChange(player, request.type, CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result::Invalid);
            }));
    server.on<CMSG_EXIT_LEAGUE>(Reach<CMSG_EXIT_LEAGUE>(kOwnAlone).seenByOthers(), leave);
    server.on<CMSG_QUERY_LEAGUE>(kOwnAlone, search);
    server.on<CMSG_QUERY_LEAGUE_PAGE>(kOwnAlone, searchPage);
    server.on<CMSG_CREATE_LEAGUE>(kOwnAlone, create,
                                  TextRule<CMSG_CREATE_LEAGUE>::breakingLinesIn(&CMSG_CREATE_LEAGUE::declaration)
                                      .answeredBy([](Player& player, const CMSG_CREATE_LEAGUE&) {
                                          sendError(player, LeagueError::CreationFailed);
                                      }));
    server.on<CMSG_APPLY_ENTER_LEAGUE>(
        Reach<CMSG_APPLY_ENTER_LEAGUE>::naming([](CMSG_APPLY_ENTER_LEAGUE& r, const Named& o) {
            r.leagueId = o.leagueId;
        }).actingOn<>(),
        apply);
    server.on<CMSG_QUERY_LEAGUE_INVITE>(
        Reach<CMSG_QUERY_LEAGUE_INVITE>::naming([](CMSG_QUERY_LEAGUE_INVITE& r, const Named& o) { r.text = o.name; }),
        searchLoners);
    server.on<CMSG_QUERY_LEAGUE_INVITE_PAGE>(
        Reach<CMSG_QUERY_LEAGUE_INVITE_PAGE>::naming(
            [](CMSG_QUERY_LEAGUE_INVITE_PAGE& r, const Named& o) { r.text = o.name; }),
        searchLonersPage);
    server.on<CMSG_INVITE_ENTER_LEAGUE>(
        Reach<CMSG_INVITE_ENTER_LEAGUE>::naming([](CMSG_INVITE_ENTER_LEAGUE& r, const Named& o) {
            r.playerId = o.accountId;
        }).actingOn<PendingInvites>(),
        invite);
    server.on<CMSG_REQUEST_BROADCAST_INVITE>(kOwnAlone, announce);
    server.on<CMSG_LEAGUE_RANK_REQUEST>(kOwnAlone, sendColors);
    server.on<CMSG_LEAGUE_SET_COLOR_REQUEST>(kOwnAlone, setColor);
    server.on<CMSG_RANK_INFO_REQUEST>(kOwnAlone, sendRanking);
    server.on<CMSG_HANDLE_INVITE_ENTER_LEAGUE>(
        Reach<CMSG_HANDLE_INVITE_ENTER_LEAGUE>::naming([](CMSG_HANDLE_INVITE_ENTER_LEAGUE& r, const Named& o) {
            r.leagueId = o.leagueId;
            r.accept = true;
        }).actingOn<>(),
        answerInvite);
    server.on<CMSG_READ_LEAGUE_INVITE>(Reach<CMSG_READ_LEAGUE_INVITE>::naming(
                                           [](CMSG_READ_LEAGUE_INVITE& r, const Named& o) { r.leagueId = o.leagueId; }),
                                       readInvite);
    server.on<CMSG_QUERY_OTHER_LEAGUE_INFO>(
        Reach<CMSG_QUERY_OTHER_LEAGUE_INFO>::naming(
            [](CMSG_QUERY_OTHER_LEAGUE_INFO& r, const Named& o) { r.leagueId = o.leagueId; }),
        sendOtherLeague);
    server.on<CMSG_HAND_LEAGUE_HELP>(Reach<CMSG_HAND_LEAGUE_HELP>::naming([](CMSG_HAND_LEAGUE_HELP& r, const Named& o) {
                                         r.request.requesterId = o.accountId;
                                     }).actingOn<>(),
                                     help);
    server.on<CMSG_QUERY_LEAGUE_HELP>(kOwnAlone,
                                      [](Player& player, const CMSG_QUERY_LEAGUE_HELP&) { sendHelp(player); });
    server.on<CMSG_BUILDING_HELP_REQUEST>(kOwnAlone, [](Player& player, const CMSG_BUILDING_HELP_REQUEST& request) {
        askForHelp(player, EHelpType::Building, request.slot);
    });
    server.on<CMSG_SCIENCE_HELP_REQUEST>(kOwnAlone, [](Player& player, const CMSG_SCIENCE_HELP_REQUEST&) {
        askForHelp(player, EHelpType::Research, 0);
    });
    server.on<CMSG_CURE_FAIRY_HELP_REQUEST>(kOwnAlone, [](Player& player, const CMSG_CURE_FAIRY_HELP_REQUEST&) {
        askForHelp(player, EHelpType::Healing, 0);
    });
    server.on<CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX>(
        Reach<CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX>::naming([](CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX& r, const Named& o) {
            r.accept = 1;
            r.playerIds = {static_cast<uint64_t>(o.accountId)};
        }).actingOn<>(),
        answerApplicants);
    server.on<CMSG_HANDLE_APPLY_ENTER_LEAGUE>(
        Reach<CMSG_HANDLE_APPLY_ENTER_LEAGUE>::naming([](CMSG_HANDLE_APPLY_ENTER_LEAGUE& r, const Named& o) {
            r.playerId = o.accountId;
            r.accept = 1;
        }).actingOn<>(),
        answerOneApplicant);
    server.on<CMSG_CHANGE_LEAGUE_LEADER>(
        Reach<CMSG_CHANGE_LEAGUE_LEADER>::naming(
            [](CMSG_CHANGE_LEAGUE_LEADER& r, const Named& o) { r.playerId = o.accountId; }),
        handOverLeadership);
    server.on<CMSG_KICK_MEMBER>(
        Reach<CMSG_KICK_MEMBER>::naming([](CMSG_KICK_MEMBER& r, const Named& o) { r.playerId = o.accountId; }), expel);
    server.on<CMSG_CHANGE_MEMBER_POWER_NEW>(
        Reach<CMSG_CHANGE_MEMBER_POWER_NEW>::naming([](CMSG_CHANGE_MEMBER_POWER_NEW& r, const Named& o) {
            r.playerId = o.accountId;
            r.displacedId = o.accountId;
        }),
        changeRank);
    server.on<CMSG_QUERY_OTHER_LEAGUE_MEMBER>(
        Reach<CMSG_QUERY_OTHER_LEAGUE_MEMBER>::naming(
            [](CMSG_QUERY_OTHER_LEAGUE_MEMBER& r, const Named& o) { r.leagueId = o.leagueId; }),
        sendOtherMembers);
    server.on<CMSG_REQUEST_PLAYER_INFO>(
        Reach<CMSG_REQUEST_PLAYER_INFO>::naming(
            [](CMSG_REQUEST_PLAYER_INFO& r, const Named& o) { r.playerId = o.accountId; }),
        sendPlayerCard);
}

const Feature kLeague("league", install);

} // namespace

void leagueFollowsLord(Player& player)
{
    const SLeagueMemberSynInfo* const me = memberOf(player);
    if (!me || me->rank < kLeagueRank1)
        return;
    const SLeagueMemberSynInfo before = *me;
    const int64_t powerBefore = league(player).info.power;
    refreshOwnRow(player);
    const SLeagueMemberSynInfo now = *memberOf(player);
    const int64_t power = league(player).info.power;
    if (now.name == before.name && now.power == before.power && now.head == before.head && now.level == before.level)
        return;
    for (Player* online : player.server().playersOnline()) {
        if (!isInSampleLeague(*online))
            continue;
        online->send(made<CMSG_SYNC_LEAGUE_MEMBER>([&](auto& m) { m.member = now; }));
        if (power != powerBefore)
            online->send(made<CMSG_SYNC_LEAGUE_NUMBER_VALUE>([&](auto& m) {
                m.type = ELeagueAttrType::Power;
                m.value = power;
            }));
    }
}

SLeagueMemberSynInfo sampleMember(uint64_t id, uint32_t rank)
{
    const SamplePerson* const person = samplePerson(id);
    if (!person)
        return {};
    return {id, person->name, person->power, person->head, person->townHall, rank, person->x, person->y, 0, 0, 0};
}

LeagueDirectory& leagueDirectory(Server& server)
{
    LeagueDirectory& directory = server.state<LeagueDirectory>();
    if (directory.leagues.empty()) {
        directory.leagues = sampleListedLeagues();
        const char* const names[] = {"Wulf",     "Elspeth", "Garrick", "Maud",    "Ansel",  "Brynn",
                                     "Cuthbert", "Hilda",   "Ivo",     "Jocelyn", "Kester", "Linnet"};
        uint64_t id = 8'001;
        for (const char* name : names)
            directory.loners.push_back({id, name, static_cast<int8_t>(1), static_cast<uint32_t>(id % 97 * 130),
                                        static_cast<uint8_t>(1 + id % 4), sampleTownHall(id, id % 97 * 130)}),
                ++id;
    }
    return directory;
}

bool leagueExists(Server& server, uint64_t leagueId)
{
    const auto& leagues = leagueDirectory(server).leagues;
    return leagueId == server.state<SampleLeague>().info.id ||
           std::any_of(leagues.begin(), leagues.end(),
                       [leagueId](const ListedLeague& entry) { return entry.info.id == leagueId; });
}

void setMemberOffice(Player& player, uint64_t playerId, uint32_t dominionId, uint32_t placeId)
{
    SLeagueMemberSynInfo* const member = findRow(league(player).members, playerId);
    if (!member)
        return;
    member->dominionId = dominionId;
    member->placeId = placeId;
    syncMember(player, *member);
}

bool holdsLeaguePermission(Player& player, ELeagueQualityType permission)
{
    const SLeagueMemberSynInfo* const me = memberOf(player);
    return me && me->rank >= kLeagueRank1 && LeagueConfigManager::singleton()->checkPower(permission, me->rank);
}

void tellLeagueFrame(Server& server, const Frame& frame)
{
    for (Player* online : server.playersOnline())
        if (isInSampleLeague(*online))
            online->sendFrame(frame);
}

bool inviteToLeague(Player& player, uint64_t leagueId, uint32_t time)
{
    const ListedLeague* const entry = findListed(leagueDirectory(player.server()).leagues, leagueId);
    if (!entry)
        return false;
    const SLeagueInviteSyncInfo invite = invitationOf(*entry, time);
    auto& invites = player.state<PendingInvites>().invites;
    std::erase_if(invites, [&](const SLeagueInviteSyncInfo& held) { return held.leagueId == invite.leagueId; });
    invites.push_back(invite);
    if (player.isOnline())
        player.send(made<CMSG_ADD_LEAGUE_INVITE>([&](auto& m) { m.invite = invite; }));
    return true;
}

bool isInSampleLeague(Player& player)
{
    const SLeagueMemberSynInfo* const member = memberOf(player);
    return member && member->rank >= kLeagueRank1;
}

const SampleLeague& sampleTerritoryLeague(Server& server)
{
    const SampleLeague& live = server.state<SampleLeague>();
    if (live.info.id == kSampleLeagueId)
        return live;
    static const SampleLeague kAsItBegan;
    return kAsItBegan;
}

bool isInTheSampleLeaguesOwn(Player& player)
{
    return isInSampleLeague(player) && league(player).info.id == kSampleLeagueId;
}

} // namespace sandbox
