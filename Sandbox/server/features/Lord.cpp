#include "Sandbox/server/features/Lord.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Names.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Secrets.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Rankings.h"
#include "Sandbox/server/features/Realms.h"
#include "Sandbox/server/features/Troops.h"
#include "config/display/CLordHeadConfig.h"
#include "config/enums/ItemType.h"
#include "config/item/ItemConfig.h"
#include "config/notice/NotifyConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/shop/CVipCfg.h"
#include "net/messages/player.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace sandbox {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;

struct ClosedPushTypes {

    static constexpr KeptName kKeptName{"closed push types", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::set<int32_t> types;

    void fields(auto& io) { io(kept(types)); }
};

void sendRecord(Player& player)
{
    // A state kept before the lord's level followed the town hall reads as the rule has it; the record tells it.
    player.state<Lord>().attributes[AttributeNumber::LordLevel] =
        std::max(buildingLevel(player, BuildingType::TownHall), 1);
    using enum AttributeNumber;
    const auto value = [&](AttributeNumber number) { return attribute(player, number); };

    CMSG_ATTRIBUTE_INFO record;
    record.name = player.state<Lord>().name;
    record.lordLevel = value(LordLevel);
    record.headId = value(HeadId);
    record.battlePower = value(BattlePower);
    record.gold = value(Gold);
    record.wood = value(Wood);
    record.food = value(Food);
    record.iron = value(Iron);
    record.silver = value(Silver);
    record.goldCharged = value(GoldCharged);
    record.dragonTokens = value(DragonTokens);
    record.leagueHonour = value(LeagueHonour);
    record.vipLevel = value(VipLevel);
    record.vipPoints = value(VipPoints);
    record.energy = value(Energy);
    record.equipUpgradePoints = value(EquipUpgradePoints);
    record.trophies = value(Trophies);
    record.serverTime = Server::now();
    record.lastLogoutTime = Server::now() - kSecondsPerDay / 2;
    player.send(record);
}

void sendState(Player& player)
{
    sendRecord(player);

    CMSG_EXTRA_ATTRIBUTE_INFO extras;
    extras.values = player.state<Lord>().extras;
    player.send(extras);

    CMSG_SYN_CLOSE_PUSH closed;
    const auto& types = player.state<ClosedPushTypes>().types;
    closed.pushTypes.assign(types.begin(), types.end());
    player.send(closed);
}

/// The whole percent of battles won, attacks and defences together, as the profile's share row shows it beside
/// the counts it comes from.
int32_t shareWon(int32_t won, int32_t lost)
{
    const int64_t battles = int64_t{won} + lost;
    return battles > 0 ? static_cast<int32_t>((int64_t{won} * 200 + battles) / (battles * 2)) : 0;
}

/// The statistics of the own profile: the power and energy as they stand, and the lord's record of what he did;
/// the march sizes and bonuses are made up from the account so that they stay the same from one request to the
/// next.
void sendOwnDetail(Player& player, const CMSG_GET_MYSELF_EXTRA_ATTRIBUTE&)
{
    CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE reply;
    MyAttr& values = reply.statistics;
    values[2] = static_cast<int32_t>(attribute(player, AttributeNumber::BattlePower));
    values[3] = static_cast<int32_t>(attribute(player, AttributeNumber::Energy));
    const auto seed = static_cast<int32_t>(player.accountId() % 97);
    for (size_t number = 21; number < values.size(); ++number)
        values[number] = static_cast<int32_t>((seed + 13 * static_cast<int32_t>(number)) * (number % 5 + 1));
    // What the lord did, from battles to help; what nothing here counts yet stays 0 for him.
    LordRecord& record = player.state<LordRecord>();
    record.highestPower = std::max<int64_t>(record.highestPower, values[2]);
    const auto count = [](int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX)); };
    for (size_t number = 6; number <= 20; ++number)
        values[number] = 0;
    values[7] = count(record.attacksWon);
    values[8] = count(record.attacksLost);
    values[11] = shareWon(values[7] + values[9], values[8] + values[10]);
    // The enemy soldiers his fights killed, as the kill ranking's own row counts them.
    values[12] = count(record.soldiersKilled);
    values[13] = count(record.soldiersLost);
    values[17] = count(record.scoutings);
    values[18] = count(record.monstersSlain);
    values[19] = count(record.resourcesGathered);
    values[20] = count(record.helpsGiven);
    values[45] = count(record.highestPower);
    for (size_t number : {22, 23, 24, 26, 27, 28, 31})
        values[number] = 500 + 125 * static_cast<int32_t>(number);
    player.send(reply);
}

/// Another account's card, from his own state: what his own profile tells him (his hall, his power and his record of
/// what he did) and the league he is in; what nothing here counts stays 0.
OtherAttr accountCard(Player& lord)
{
    OtherAttr card;
    card.playerId = lord.accountId();
    card.name = lord.state<Lord>().name;
    card.serverId = 1;
    card.headId = static_cast<uint8_t>(attribute(lord, AttributeNumber::HeadId));
    const auto count = [](int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX)); };
    card.details[0] = buildingLevel(lord, BuildingType::TownHall);
    card.details[2] = count(attribute(lord, AttributeNumber::BattlePower));
    const LordRecord& record = lordRecord(lord);
    card.details[4] = count(record.monstersSlain);
    card.details[5] = count(record.attacksWon);
    card.details[6] = count(record.attacksLost);
    card.details[9] = shareWon(card.details[5] + card.details[7], card.details[6] + card.details[8]);
    card.details[10] = count(record.soldiersKilled);
    card.details[11] = count(record.soldiersLost);
    card.details[13] = count(record.scoutings);
    if (isInSampleLeague(lord)) {
        const SampleLeague& league = lord.server().state<SampleLeague>();
        const SLeagueMemberSynInfo& member = league.members.at(static_cast<uint64_t>(lord.accountId()));
        card.leagueId = static_cast<int64_t>(league.info.id);
        card.leagueName = league.info.name;
        card.leagueFigure = league.info.power;
        card.details[14] = static_cast<int32_t>(member.dominionId);
        card.details[15] = static_cast<int32_t>(member.placeId);
        card.details[16] = static_cast<int32_t>(league.info.banner);
    }
    card.languageId = 1;
    card.vipLevel = static_cast<int32_t>(attribute(lord, AttributeNumber::VipLevel));
    card.trophies = attribute(lord, AttributeNumber::Trophies);
    return card;
}

void sendOtherDetail(Player& player, const CMSG_GET_OTHER_EXTRA_ATTRIBUTE& request)
{
    if (Player* const account = player.server().knownPlayer(request.playerId)) {
        CMSG_SYN_OTHER_EXTRA_ATTRIBUTE reply;
        reply.player = accountCard(*account);
        return player.send(reply);
    }
    const std::vector<SampleLord> lords = sampleLords(player);
    const SampleLord* const lord = findSampleLord(lords, static_cast<uint64_t>(request.playerId));
    if (!lord)
        return refuse(player, "no such lord");
    CMSG_SYN_OTHER_EXTRA_ATTRIBUTE reply;
    OtherAttr& other = reply.player;
    other.playerId = static_cast<int64_t>(lord->id);
    other.name = lord->name;
    other.leagueId = static_cast<int64_t>(lord->leagueId);
    other.leagueName = lord->leagueName;
    other.serverId = lord->serverId;
    other.headId = lord->head;
    other.details[0] = lord->townHall;
    other.details[2] = static_cast<int32_t>(lord->power);
    for (size_t number = 4; number <= 13; ++number)
        other.details[number] = static_cast<int32_t>((lord->id % 50 + number * 7) * (number % 3 + 1));
    other.details[9] = shareWon(other.details[5] + other.details[7], other.details[6] + other.details[8]);
    // The card's troops defeated are the kill ranking's.
    other.details[10] = static_cast<int32_t>(std::clamp<int64_t>(sampleTroopsDefeated(*lord), 0, INT32_MAX));
    other.details[14] = static_cast<int32_t>(lord->dominionId);
    other.details[15] = static_cast<int32_t>(lord->placeId);
    other.details[16] = static_cast<int32_t>(lord->leagueBanner);
    other.details[17] = static_cast<int32_t>(lord->power / 1'000);
    other.languageId = 1;
    other.leagueFigure = lord->leaguePower;
    other.vipLevel = lord->vipLevel;
    other.trophies = static_cast<int64_t>(lord->id % 300);
    player.send(reply);
}

/// Every account's name, by its look-alike key, with the account that bears it, so that no two players bear names
/// that a reader could take for one another, online or not.
struct LordNameKeys {
    static constexpr KeptName kKeptName{"lord name keys", 2};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 2};
    std::map<std::string, int64_t> owners;
    /// Kept before the names in capitals gave a key of their own: each owner's name is listed again by every key.
    bool keyedAfresh = true;

    void fields(auto& io) { io(kept(owners)); }
    void readVersion(int version, StateReader& in)
    {
        if (version != 1)
            return;
        in(kept(owners));
        keyedAfresh = false;
    }
};

/// The same by the names' case alone, as a store kept before names were compared by their look: read once, to list
/// its accounts by their keys.
struct LordNames {
    static constexpr KeptName kKeptName{"lord names", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    std::map<std::string, int64_t> owners;

    void fields(auto& io) { io(kept(owners)); }
};

std::map<std::string, int64_t>& nameOwners(Server& server)
{
    auto& keys = server.state<LordNameKeys>();
    auto& owners = keys.owners;
    if (!keys.keyedAfresh) {
        std::set<int64_t> accounts;
        for (const auto& [key, accountId] : owners)
            accounts.insert(accountId);
        for (const int64_t accountId : accounts) {
            if (Player* const owner = server.knownPlayer(accountId)) {
                for (const std::string& key : lookAlikeKeys(owner->state<Lord>().name))
                    owners.try_emplace(key, accountId);
            }
        }
        keys.keyedAfresh = true;
    }
    auto& before = server.state<LordNames>().owners;
    if (!before.empty()) {
        for (const auto& [folded, accountId] : before) {
            if (Player* const owner = server.knownPlayer(accountId)) {
                for (const std::string& key : lookAlikeKeys(owner->state<Lord>().name))
                    owners.try_emplace(key, accountId);
            }
        }
        before.clear();
    }
    return owners;
}

/// The keys of a newcomer's number as its name spells it: digits whose look another shares ("0" and "o") as that.
bool isNumberKey(std::string_view key)
{
    static const std::string digits = [] {
        std::string keys;
        for (char digit = '0'; digit <= '9'; ++digit)
            keys += lookAlikeKey(std::string(1, digit));
        return keys;
    }();
    return !key.empty() && key.find_first_not_of(digits) == std::string_view::npos;
}

/// Whether the name looks like "Lord" and a number that is not the player's own starting name: the names that new
/// accounts start with are kept for the accounts of those numbers, in whatever letters they are spelt.
bool isAnotherNewcomersName(Player& player, const std::string& name)
{
    static const std::string prefix = lookAlikeKey("Lord");
    const std::vector<std::string> keys = lookAlikeKeys(name);
    const bool numbered = std::ranges::any_of(keys, [](const std::string& key) {
        return key.size() > prefix.size() && key.starts_with(prefix) && isNumberKey(key.substr(prefix.size()));
    });
    const std::string own = newcomerName(player.accountId());
    return numbered && (own.empty() || !looksAlike(name, own));
}

/// Whether another than the player bears the name, or one that looks like it, or will: another account, a lord of
/// the sample world, a king of another kingdom, or the account whose starting name it is.
bool isTaken(Player& player, const std::string& name)
{
    const auto& owners = nameOwners(player.server());
    for (const std::string& key : lookAlikeKeys(name)) {
        if (const auto owner = owners.find(key); owner != owners.end() && owner->second != player.accountId())
            return true;
    }
    if (isAnotherNewcomersName(player, name))
        return true;
    const std::vector<SampleLord> lords = sampleLords(player);
    const auto sameName = [&](const SampleLord& lord) {
        return lord.id != static_cast<uint64_t>(player.accountId()) && looksAlike(lord.name, name);
    };
    return std::any_of(lords.begin(), lords.end(), sameName) || isAnotherKingsName(player, name);
}

/// Lists each key of the name as the player's, where no other holds it.
void listName(Player& player, const std::string& name)
{
    auto& owners = nameOwners(player.server());
    for (const std::string& key : lookAlikeKeys(name))
        owners.try_emplace(key, player.accountId());
}

/// Gives the player the name, which no one else bears.
void bearName(Player& player, const std::string& name)
{
    auto& owners = nameOwners(player.server());
    for (const std::string& key : lookAlikeKeys(player.state<Lord>().name)) {
        const auto held = owners.find(key);
        if (held != owners.end() && held->second == player.accountId())
            owners.erase(held);
    }
    player.state<Lord>().name = name;
    for (const std::string& key : lookAlikeKeys(name))
        owners[key] = player.accountId();
}

/// Names are measured in bytes, as the game measures them. A name that does not stand as it is before others, or
/// holds a word reserved for the sample's staff, is illicit; one that looks like a name another bears is taken.
void rename(Player& player, const CMSG_CHANGE_NAME_REQUEST& request)
{
    using Result = CMSG_CHANGE_NAME_RETURN::Result;
    const auto answer = [&](int8_t result) {
        CMSG_CHANGE_NAME_RETURN reply;
        reply.name = player.state<Lord>().name;
        reply.result = result;
        player.send(reply);
    };
    const auto& bounds = CClientGlobalConfig::singleton()->ChangeName;
    if (static_cast<int64_t>(request.name.size()) > bounds.max)
        return answer(Result::TooLong);
    if (static_cast<int64_t>(request.name.size()) < bounds.min)
        return refuse(player, "the name is too short");
    if (!isPresentableName(request.name))
        return answer(Result::Illicit);
    const std::string key = lookAlikeKey(request.name);
    if (key.find(lookAlikeKey("admin")) != std::string::npos ||
        key.find(lookAlikeKey("moderator")) != std::string::npos)
        return answer(Result::Illicit);
    if (isTaken(player, request.name))
        return answer(Result::Taken);
    if (request.payment == CMSG_CHANGE_NAME_REQUEST::Payment::Item) {
        const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(request.itemId);
        if (!item || item->Type != ItemType::Function || item->Value != static_cast<int>(ItemFunctionType::Rename))
            return refuse(player, "the item renames nothing");
        if (!takeItem(player, request.itemId))
            return refuse(player, "too few of the item");
    } else if (request.payment == CMSG_CHANGE_NAME_REQUEST::Payment::Gold) {
        if (!pay(player, AttributeNumber::Gold, CGlobalConfig::singleton()->ChangeNameGold))
            return refuse(player, "too little gold");
    } else {
        return refuse(player, "no such payment");
    }
    bearName(player, request.name);
    answer(Result::Done);
    leagueFollowsLord(player);
    kingdomFollowsLord(player);
}

void answerIllicitName(Player& player, const CMSG_CHANGE_NAME_REQUEST&)
{
    CMSG_CHANGE_NAME_RETURN reply;
    reply.name = player.state<Lord>().name;
    reply.result = CMSG_CHANGE_NAME_RETURN::Result::Illicit;
    player.send(reply);
}

/// Paid with the portrait-change item it names, or with the settings' price when it names none.
void changeHead(Player& player, const CMSG_CHANGE_AVATAR_REQUEST& request)
{
    if (!CLordHeadConfig::singleton()->getHeadInfo(request.headId))
        return refuse(player, "no such portrait");
    if (request.itemId != 0) {
        const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(request.itemId);
        if (!item || item->Type != ItemType::Function ||
            item->Value != static_cast<int>(ItemFunctionType::ChangePortrait))
            return refuse(player, "the item changes no portrait");
        if (!takeItem(player, request.itemId))
            return refuse(player, "too few of the item");
    } else {
        const CGlobalConfig& settings = *CGlobalConfig::singleton();
        if (!pay(player, settings.getHeadChangeCostType(), settings.getHeadChangeCost()))
            return refuse(player, "too little gold");
    }
    setAttribute(player, AttributeNumber::HeadId, request.headId);
}

/// A type is kept only when the push table has it, the one kind of type the game's login takes back: any other
/// number would stay in the player's list for good.
void switchPushType(Player& player, const CMSG_CHANGE_PUSH_REQUEST& request)
{
    NotifyConfig* const table = NotifyConfig::singleton();
    table->initialize();
    if (!table->getNotifyByTypeID(request.pushType))
        return refuse(player, "no such push type");
    auto& types = player.state<ClosedPushTypes>().types;
    if (request.closed)
        types.insert(request.pushType);
    else
        types.erase(request.pushType);
}

/// Every account starts from the sample player's state, but only the sample player is Aldric: a new lord has a name
/// of his own, within the bounds of a rename, so that the league and the rankings never list two Aldrics. It is
/// "Lord" and his number, which no other may take; a number too long for a name, or a name that a store kept from
/// before holds, gives way to one drawn from random bytes, which no one could know to take first.
void nameNewcomer(Player& player)
{
    if (player.accountId() == kSampleAccountId)
        return bearName(player, kSampleLordName);
    std::string name = newcomerName(player.accountId());
    while (name.empty() || isTaken(player, name))
        name = drawnNewcomerName();
    bearName(player, name);
}

/// Only the sample player has bought gold before, and given to a league for its honour: a new player's purchases
/// and honour start at none.
void startWithNothingBought(Player& player)
{
    if (player.accountId() == kSampleAccountId)
        return;
    player.state<Lord>().attributes[AttributeNumber::GoldCharged] = 0;
    player.state<Lord>().attributes[AttributeNumber::LeagueHonour] = 0;
}

/// An account kept from before names were listed is listed at its next login, unless another bears its name.
void listOwnName(Player& player)
{
    listName(player, player.state<Lord>().name);
}

void install(Server& server)
{
    server.onNewPlayer(nameNewcomer);
    server.onNewPlayer(startWithNothingBought);
    server.onLogin(PushOrder::Lord, listOwnName);
    server.onLogin(PushOrder::Lord, sendState);
    server.on<CMSG_GET_MYSELF_EXTRA_ATTRIBUTE>(kOwnAlone, sendOwnDetail);
    server.on<CMSG_GET_OTHER_EXTRA_ATTRIBUTE>(
        Reach<CMSG_GET_OTHER_EXTRA_ATTRIBUTE>::naming(
            [](CMSG_GET_OTHER_EXTRA_ATTRIBUTE& r, const Named& o) { r.playerId = o.accountId; }),
        sendOtherDetail);
    server.on<CMSG_CHANGE_AVATAR_REQUEST>(Reach<CMSG_CHANGE_AVATAR_REQUEST>(kOwnAlone).seenByOthers(), changeHead);
    server.on<CMSG_CHANGE_NAME_REQUEST>(
        Reach<CMSG_CHANGE_NAME_REQUEST>::naming([](CMSG_CHANGE_NAME_REQUEST& r, const Named& o) { r.name = o.name; }),
        rename, TextRule<CMSG_CHANGE_NAME_REQUEST>{}.answeredBy(answerIllicitName));
    server.on<CMSG_CHANGE_PUSH_REQUEST>(kOwnAlone, switchPushType);
}

const Feature kLord("lord", install);

} // namespace

std::string newcomerName(int64_t accountId)
{
    std::string name = "Lord " + std::to_string(accountId);
    return static_cast<int64_t>(name.size()) <= CClientGlobalConfig::singleton()->ChangeName.max ? name : "";
}

std::string drawnNewcomerName()
{
    // Letters alone, and none that looks like a digit, so that the name is never another account's number.
    constexpr std::string_view kLetters = "abcdefghjkmnpqrstuvwxyz";
    constexpr size_t kDrawn = 8;
    const std::string bytes = randomSecret(kDrawn);
    std::string name = "Lord ";
    for (size_t at = 0; at < kDrawn; ++at)
        name += kLetters[std::stoi(bytes.substr(2 * at, 2), nullptr, 16) % kLetters.size()];
    name[5] = static_cast<char>(name[5] - 'a' + 'A');
    return name;
}

int64_t attribute(Player& player, AttributeNumber number)
{
    if (number == AttributeNumber::ReserveSoldiers)
        return idleTroops(player, static_cast<int>(number));
    return player.state<Lord>().attributes[number];
}

void setAttribute(Player& player, AttributeNumber number, int64_t value)
{
    if (number == AttributeNumber::ReserveSoldiers) {
        setIdleTroops(player, static_cast<int>(number), static_cast<int>(std::clamp<int64_t>(value, 0, INT32_MAX)));
        return;
    }
    // Gold is what the player pays for: the change is committed before he hears of it.
    if (number == AttributeNumber::Gold || number == AttributeNumber::GoldCharged)
        player.movesMoney();
    player.state<Lord>().attributes[number] = value;
    CMSG_SYN_ATTRIBUTE_CHANGE change;
    change.attribute = number;
    change.value = value;
    player.send(change);
    if (number == AttributeNumber::BattlePower || number == AttributeNumber::HeadId ||
        number == AttributeNumber::LordLevel)
        leagueFollowsLord(player);
}

void lordFollowsTownHall(Player& player)
{
    const int64_t level = std::max(buildingLevel(player, BuildingType::TownHall), 1);
    if (player.state<Lord>().attributes[AttributeNumber::LordLevel] != level)
        setAttribute(player, AttributeNumber::LordLevel, level);
}

namespace {

/// Points that reach a level's "VipPoint" buy the next level, as many levels as they cover, up to the top one.
void settleVipLevel(Player& player)
{
    constexpr int kTopVipLevel = 10;
    int64_t level = attribute(player, AttributeNumber::VipLevel);
    int64_t points = attribute(player, AttributeNumber::VipPoints);
    const int64_t before = level;
    while (level < kTopVipLevel) {
        const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(static_cast<int>(level));
        if (!row || row->VipPoint <= 0 || points < row->VipPoint)
            break;
        points -= row->VipPoint;
        ++level;
    }
    if (level == before)
        return;
    setAttribute(player, AttributeNumber::VipPoints, points);
    setAttribute(player, AttributeNumber::VipLevel, level);
}

} // namespace

void addAttribute(Player& player, AttributeNumber number, int64_t amount)
{
    if (amount == 0)
        return;
    setAttribute(player, number, attribute(player, number) + amount);
    if (number == AttributeNumber::VipPoints && amount > 0)
        settleVipLevel(player);
}

void setExtraAttribute(Player& player, ExtraAttributeNumber number, int64_t value)
{
    player.state<Lord>().extras[number] = value;
    CMSG_SYN_EXTRA_ATTRIBUTE_CHANGE change;
    change.attribute = number;
    change.value = value;
    player.send(change);
}

bool pay(Player& player, AttributeNumber number, int64_t amount)
{
    if (amount < 0 || attribute(player, number) < amount)
        return false;
    addAttribute(player, number, -amount);
    return true;
}

namespace {

std::map<AttributeNumber, int64_t> totalsOf(const std::vector<NumberValue>& costs)
{
    std::map<AttributeNumber, int64_t> totals;
    for (const auto& [number, amount] : costs)
        totals[static_cast<AttributeNumber>(number)] += amount;
    return totals;
}

bool canPayTotals(Player& player, const std::map<AttributeNumber, int64_t>& totals)
{
    return std::none_of(totals.begin(), totals.end(),
                        [&](const auto& total) { return attribute(player, total.first) < total.second; });
}

} // namespace

bool canPay(Player& player, const std::vector<NumberValue>& costs)
{
    return canPayTotals(player, totalsOf(costs));
}

bool pay(Player& player, const std::vector<NumberValue>& costs)
{
    const std::map<AttributeNumber, int64_t> totals = totalsOf(costs);
    if (!canPayTotals(player, totals))
        return false;
    for (const auto& [number, amount] : totals)
        addAttribute(player, number, -amount);
    return true;
}

} // namespace sandbox
