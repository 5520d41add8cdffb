#include "Sandbox/server/features/WorldMap.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Dominions.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Realms.h"
#include "Sandbox/server/features/SamplePeople.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/item/ItemConfig.h"
#include "config/map/CHarborConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "config/shop/RelocationPrice.h"
#include "net/messages/garrison.h"
#include "net/messages/march.h"
#include "net/messages/session.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sandbox {
namespace {

/// Every kingdom's map, by its server id, made when first seen.
struct Realms {
    static constexpr KeptName kKeptName{"realms", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    std::map<int, Realm> byServer;

    void fields(auto& io) { io(kept(byServer)); }
};

constexpr uint64_t kMonsterIds = 200'000;
constexpr uint64_t kFieldIds = 300'000;
constexpr uint64_t kDominionIds = 400'000;
constexpr uint64_t kTentIds = 500'000;
constexpr uint64_t kHarborIds = 600'000;
constexpr uint64_t kForceIds = 700'000;
/// The part of a kingdom that the sample fills, around the home castle.
constexpr int kFilledRange = 36;
constexpr int kCastleSize = 2;
constexpr int kFieldsPerRow = 2;
constexpr int kMonstersPerRow = 3;
constexpr uint32_t kSampleBanner = 3;
/// The bit of a castle's state that its shield sets.
constexpr uint8_t kShieldState = 1;

uint32_t tileKey(int x, int y)
{
    return static_cast<uint32_t>(x) | static_cast<uint32_t>(y) << 16;
}

/// A tile of one kingdom.
uint64_t coveredKey(int kingdom, int x, int y)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(kingdom)) << 32 | tileKey(x, y);
}

bool inWorld(int x, int y, int size = 1)
{
    return x >= 0 && y >= 0 && x + size <= kWorldTiles && y + size <= kWorldTiles;
}

/// The same tiles on every run, and for every kingdom its own.
class Scatter {
public:
    explicit Scatter(int serverId) : m_state(static_cast<uint32_t>(serverId) * 2'654'435'761U + 12'345U) {}

    int next(int below)
    {
        m_state = m_state * 1'103'515'245U + 12'345U;
        return static_cast<int>((m_state >> 8) % static_cast<uint32_t>(below));
    }

    /// A free area near the centre, away from the home castle, where its picture and a castle's keep clear of each
    /// other.
    bool place(const Realm& realm, int width, int& x, int& y)
    {
        for (int attempt = 0; attempt < 200; ++attempt) {
            x = CastleTile{}.x - kFilledRange + next(2 * kFilledRange);
            y = CastleTile{}.y - kFilledRange + next(2 * kFilledRange);
            const bool nearHome = std::abs(x - CastleTile{}.x) < 4 && std::abs(y - CastleTile{}.y) < 4;
            if (!nearHome && inWorld(x, y, width) && realm.isFree(x - 1, y - 1, width + 2, width + 2) &&
                clearOfCastles(realm, x, y))
                return true;
        }
        return false;
    }

private:
    /// A castle's picture rises well above its tiles, and the map draws a row of the diagonal x + y the lower on the
    /// screen the larger it is: what stands within these rows above or below a castle, and these columns of x - y
    /// beside it, shares part of its picture.
    static constexpr int kRowsAboveCastle = 7;
    static constexpr int kRowsBelowCastle = 3;
    static constexpr int kColumnsBesideCastle = 3;

    static bool clearOf(int x, int y, int castleX, int castleY)
    {
        const int rows = (x + y) - (castleX + castleY);
        return std::abs((x - y) - (castleX - castleY)) > kColumnsBesideCastle || rows < -kRowsAboveCastle ||
               rows > kRowsBelowCastle;
    }

    static bool clearOfCastles(const Realm& realm, int x, int y)
    {
        if (!clearOf(x, y, CastleTile{}.x, CastleTile{}.y))
            return false;
        for (const auto& [id, castle] : realm.castles)
            if (!clearOf(x, y, castle.x, castle.y))
                return false;
        return true;
    }

    uint32_t m_state;
};

SCastleSynInfoBase sampleCastle(uint64_t owner, std::string name, uint8_t level, uint16_t x, uint16_t y)
{
    SCastleSynInfoBase castle;
    castle.ownerId = owner;
    castle.level = level;
    castle.headId = static_cast<uint8_t>(owner % 4 + 1);
    castle.x = x;
    castle.y = y;
    castle.ownerName = std::move(name);
    return castle;
}

void addCastle(Realm& realm, SCastleSynInfoBase castle)
{
    realm.occupy(castle.ownerId, castle.x, castle.y, kCastleSize, kCastleSize);
    realm.castles[castle.ownerId] = std::move(castle);
}

void fillCastles(Realm& realm, Scatter& scatter, bool home)
{
    if (home) {
        // Three of the league's other members live nearby, as the table of sample people has them.
        for (const uint64_t id : {5'002, 5'003, 5'004}) {
            const SamplePerson& person = *samplePerson(id);
            SCastleSynInfoBase member = sampleCastle(id, person.name, person.townHall, static_cast<uint16_t>(person.x),
                                                     static_cast<uint16_t>(person.y));
            member.headId = person.head;
            member.state = person.shielded ? kShieldState : 0;
            member.leagueId = kSampleLeagueId;
            member.leagueShortName = person.leagueShortName;
            member.flagId = kSampleBanner;
            addCastle(realm, member);
        }
    }
    // Lords of no other screen: a name of the table of sample people belongs to that person alone.
    const char* const names[] = {"Hawisa", "Mirela", "Tobin", "Ysolde"};
    uint64_t owner = 9'000 + static_cast<uint64_t>(realm.serverId) * 100;
    for (const char* name : names) {
        int x = 0;
        int y = 0;
        if (!scatter.place(realm, kCastleSize, x, y))
            continue;
        SCastleSynInfoBase castle = sampleCastle(++owner, name, static_cast<uint8_t>(1 + scatter.next(5)),
                                                 static_cast<uint16_t>(x), static_cast<uint16_t>(y));
        if (owner % 2 == 0) {
            castle.leagueId = 8'000 + owner % 10;
            castle.leagueShortName = "RAV";
            castle.flagId = 2;
        }
        castle.state = owner % 3 == 0 ? 2 : 0;
        addCastle(realm, std::move(castle));
    }
}

void fillFieldsAndMonsters(Realm& realm, Scatter& scatter)
{
    // Reading the tables in their order keeps the layout the same from run to run.
    for (int round = 0; round < kFieldsPerRow; ++round) {
        for (const auto& [id, row] : CResourceConfig::singleton()->getAll()) {
            int x = 0;
            int y = 0;
            if (!scatter.place(realm, 1, x, y))
                continue;
            SResourceSyncInfoBase field;
            field.id = kFieldIds + ++realm.nextId;
            field.typeId = id;
            field.x = static_cast<uint16_t>(x);
            field.y = static_cast<uint16_t>(y);
            field.amount = static_cast<uint32_t>(row.volume);
            realm.occupy(field.id, x, y, 1, 1);
            realm.resourceFields[field.id] = field;
        }
    }
    for (int round = 0; round < kMonstersPerRow; ++round) {
        for (const auto& [id, row] : CMonsterConfig::singleton()->getAll()) {
            int x = 0;
            int y = 0;
            if (!scatter.place(realm, 1, x, y))
                continue;
            SMonsterSyncInfoBase monster{
                kMonsterIds + ++realm.nextId, id, static_cast<uint16_t>(x), static_cast<uint16_t>(y), {}};
            realm.occupy(monster.id, x, y, 1, 1);
            realm.monsters[monster.id] = monster;
        }
    }
}

void fillPlaces(Realm& realm, bool home)
{
    for (const auto& [id, row] : CDominionConfig::singleton()->getAll()) {
        SDominionSynInfoBase seat;
        seat.id = kDominionIds + static_cast<uint64_t>(id);
        seat.dominionId = static_cast<uint32_t>(id);
        seat.level = static_cast<uint16_t>(row.Lv);
        if (home && static_cast<uint32_t>(id) == kSampleDominionId) {
            seat.ownerId = kSampleLeagueId;
            seat.shortName = "EMB";
            seat.flagId = kSampleBanner;
        } else {
            // The rest are held by the computer's first league.
            seat.ownerId = kMapNpcOwnerBase + 1;
        }
        // As the game marks it: the tiles within Grid - 1 of the seat's own in both directions.
        const int reach = std::max(row.Grid, 1) - 1;
        realm.occupy(seat.id, row.x - reach, row.y - reach, 2 * reach + 1, 2 * reach + 1);
        realm.dominions[seat.id] = seat;
    }
    for (const auto& [key, row] : CDominionNpcConfig::singleton()->getAllMap()) {
        const SThirdForceSynInfoBase force{kForceIds + key, static_cast<uint32_t>(row.ID), 5, 0, {}};
        // A stronghold covers Grid tiles each way from its own tile on.
        realm.occupy(force.id, row.x, row.y, std::max(row.Grid, 1), std::max(row.Grid, 1));
        realm.forces[force.id] = force;
    }
    for (int id = 1; const HarborInfo* harbor = CHarborConfig::singleton()->getConfig(id); ++id) {
        const SHarborSynInfoBase record{kHarborIds + static_cast<uint64_t>(id), static_cast<uint32_t>(id), {}};
        realm.occupy(record.id, static_cast<int>(harbor->x), static_cast<int>(harbor->y), 1, 1);
        realm.harbors[record.id] = record;
    }
    if (home) {
        // A league mate's camp on the way to the territory.
        SStationSynInfoBase tent{kTentIds + 1, "Brenna", "EMB", 5'002, 2, 5, 556, 566, {}};
        realm.occupy(tent.id, tent.x, tent.y, 1, 1);
        realm.tents[tent.id] = tent;
    }
}

Realm makeRealm(int serverId)
{
    Realm realm;
    realm.serverId = serverId;
    const bool home = serverId == kHomeKingdom;
    realm.occupy(0, CastleTile{}.x - 1, CastleTile{}.y - 1, kCastleSize + 2, kCastleSize + 2);
    fillPlaces(realm, home);
    Scatter scatter(serverId);
    fillCastles(realm, scatter, home);
    fillFieldsAndMonsters(realm, scatter);
    realm.release(0);
    return realm;
}

bool inView(int x, int y, const MapView& view)
{
    return isWithinView(x, y, view.x, view.y);
}

template <class Message, class Record, class Records, class Tile>
void sendRecordsInView(Player& player, const MapView& view, const Records& records, std::vector<Record> Message::*list,
                       Tile tileOf)
{
    Message message;
    for (const auto& [id, record] : records) {
        const auto [x, y] = tileOf(record);
        if (inView(x, y, view))
            (message.*list).push_back(record);
    }
    if (!(message.*list).empty())
        player.send(message);
}

/// Everything in view, then the marches, then the end of the answer.
void answerView(Player& player)
{
    const MapView& view = player.state<MapView>();
    Realm& realm = realmOf(player.server(), view.serverId);
    std::map<uint64_t, SCastleSynInfoBase> castles = realm.castles;
    // Every player's castle stands on the map, online or not.
    // Looked up by the tiles in view, so that a view costs the same however many castles the kingdom holds.
    PlayerCastles& players = player.server().state<PlayerCastles>();
    for (int x = view.x - kViewRange; x <= view.x + kViewRange; ++x) {
        for (int y = view.y - kViewRange; y <= view.y + kViewRange; ++y) {
            const int64_t account = inWorld(x, y) ? players.ownerAt(view.serverId, x, y) : 0;
            const CastleSite* site = account != 0 ? players.find(account) : nullptr;
            if (site && site->x == x && site->y == y && inView(x, y, view))
                castles[static_cast<uint64_t>(account)] = castleOf(player.server().player(account));
        }
    }
    if (kingdomOf(player) == view.serverId)
        castles[static_cast<uint64_t>(player.accountId())] = castleOf(player);
    const auto tile = [](const auto& record) { return std::pair<int, int>(record.x, record.y); };
    sendRecordsInView(player, view, castles, &CMSG_CASTLE_SYNC::castles, tile);
    sendRecordsInView(player, view, realm.monsters, &CMSG_MONSTER_SYNC::monsters, tile);
    sendRecordsInView(player, view, realm.resourceFields, &CMSG_RESOURCE_SYNC::resources, tile);
    // The sample league's seat shows its territory as it stands: the keep's level and the shield.
    std::map<uint64_t, SDominionSynInfoBase> seats = realm.dominions;
    if (SDominionSynInfoBase* const own = findRow(seats, kDominionIds + kSampleDominionId);
        own && own->ownerId == kSampleLeagueId) {
        const SampleDominion& held = sampleDominion(player.server());
        own->level = static_cast<uint16_t>(held.level);
        own->shieldEnd = held.shieldEnd;
    }
    sendRecordsInView(player, view, seats, &CMSG_DOMINION_SYNC::dominions, [](const SDominionSynInfoBase& seat) {
        const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(seat.dominionId));
        return row ? std::pair<int, int>(row->x, row->y) : std::pair<int, int>(-kWorldTiles, -kWorldTiles);
    });
    sendRecordsInView(player, view, realm.tents, &CMSG_STATION_SYNC::stations, tile);
    sendRecordsInView(player, view, realm.harbors, &CMSG_HARBOR_SYNC::harbors, [](const SHarborSynInfoBase& harbor) {
        const HarborInfo* row = CHarborConfig::singleton()->getConfig(static_cast<int>(harbor.harborId));
        return row ? std::pair<int, int>(static_cast<int>(row->x), static_cast<int>(row->y))
                   : std::pair<int, int>(-kWorldTiles, -kWorldTiles);
    });
    sendRecordsInView(
        player, view, realm.forces, &CMSG_THIRDFORCE_SYNC::forces, [](const SThirdForceSynInfoBase& force) {
            const DominionNpcConfigData* row = CDominionNpcConfig::singleton()->getinfo(force.npcId);
            return row ? std::pair<int, int>(row->x, row->y) : std::pair<int, int>(-kWorldTiles, -kWorldTiles);
        });
    sendMarchesInView(player, view.serverId, view.x, view.y);
    player.send(CMSG_QUERY_MAP_RESULT{});
}

void enableView(Player& player, const CMSG_ENABLE_VIEW& request)
{
    MapView& view = player.state<MapView>();
    view.open = request.enable != 0;
    view.serverId = kingdomOf(player);
    if (std::exchange(view.queryHeld, false) && view.open)
        answerView(player);
}

void query(Player& player, const CMSG_QUERY_MAP& request)
{
    if (!inWorld(request.x, request.y))
        return refuse(player, "a place off the map");
    MapView& view = player.state<MapView>();
    view.x = request.x;
    view.y = request.y;
    // A query asked while the view's updates are off is answered once they are on: after a reconnect the map asks
    // for its place before it turns them on again. The guide's story map asks without ever turning them on, and so
    // is sent nothing of the world over its own story.
    if (!view.open) {
        view.queryHeld = true;
        return;
    }
    answerView(player);
}

void lookAtKingdom(Player& player, const CMSG_START_LOOK_OTHER_SERVER& request)
{
    if (!isKingdomOfRealm(request.serverId) || !inWorld(request.x, request.y))
        return refuse(player, "no such kingdom, or a place off the map");
    player.state<MapView>() = {true, static_cast<int>(request.serverId), request.x, request.y};
    answerView(player);
}

void searchMonster(Player& player, const CMSG_REQUEST_MONSTER_POS& request)
{
    const CastleTile& castle = player.state<CastleTile>();
    CMSG_RESPONSE_MONSTER_POS reply;
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (const auto& [id, monster] : realmOf(player.server(), kingdomOf(player)).monsters) {
        const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(monster.typeId);
        if (!row || row->lv != request.level || row->isElite() != (request.kind == CMSG_REQUEST_MONSTER_POS::Elite))
            continue;
        const int64_t dx = monster.x - castle.x;
        const int64_t dy = monster.y - castle.y;
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            reply = {};
            reply.found = 1;
            reply.x = monster.x;
            reply.y = monster.y;
        }
    }
    player.send(reply);
}

/// The shop's relocation entries, in its order.
std::vector<const ItemShopInfo*> relocationEntries()
{
    std::vector<const ItemShopInfo*> entries;
    for (const ItemShopInfo& entry : CItemShopConfig::singleton()->getVecItemshopCfgInfo()) {
        if (entry.Type == ITEM_SHOP_TYPE::Relocation)
            entries.push_back(&entry);
    }
    return entries;
}

/// How this player's move is paid, by the rule the game shows it by.
RelocationPayment relocationPaymentOf(Player& player)
{
    return relocationPayment(relocationEntries(), [&](int itemId) -> std::optional<int> {
        if (!ItemConfig::singleton()->getItemInofByID(itemId))
            return std::nullopt;
        return itemCount(player, itemId);
    });
}

/// Whether a castle of `self` may stand with its corner on the tile: on the map, on no object of the kingdom and
/// clear of every other player's castle there, online or not.
bool isFreeForCastle(Server& server, int kingdom, int64_t self, int x, int y)
{
    if (!inWorld(x, y, kCastleSize))
        return false;
    const Realm& realm = realmOf(server, kingdom);
    PlayerCastles& castles = server.state<PlayerCastles>();
    for (int dx = 0; dx < kCastleSize; ++dx) {
        for (int dy = 0; dy < kCastleSize; ++dy) {
            const uint64_t there = realm.objectAt(x + dx, y + dy);
            if (there != 0 && there != static_cast<uint64_t>(self))
                return false;
            const int64_t owner = castles.ownerAt(kingdom, x + dx, y + dy);
            if (owner != 0 && owner != self)
                return false;
        }
    }
    return true;
}

/// The castle stands there from now on, for its player and among every player's castles.
void settleCastle(Player& player, int x, int y)
{
    CastleTile& castle = player.state<CastleTile>();
    castle.x = static_cast<uint16_t>(x);
    castle.y = static_cast<uint16_t>(y);
    setCastleSite(player.server(), player.accountId(), {kingdomOf(player), castle.x, castle.y});
}

/// A castle placed before every player's castle was kept joins them where it stands.
void listCastle(Player& player)
{
    PlayerCastles& castles = player.server().state<PlayerCastles>();
    const CastleTile& castle = player.state<CastleTile>();
    if (!castles.find(player.accountId()))
        castles.place(player.accountId(), CastleSite{kingdomOf(player), castle.x, castle.y});
}

/// The places that a newcomer's castle may take, numbered ring by ring around the home tile: the first castle of a
/// kingdom stands on it, and each later one as near as it can.
constexpr int64_t kCastlePlaces = int64_t{2 * kWorldTiles - 1} * (2 * kWorldTiles - 1);

/// Where place `number` lies from the home tile.
std::pair<int, int> castlePlace(int64_t number)
{
    if (number == 0)
        return {0, 0};
    // Ring r holds the 8r places around the (2r - 1) squared before it: along its left edge, then the top and
    // bottom of each column between, then along its right edge.
    const auto ring = static_cast<int>((static_cast<int64_t>(std::sqrt(static_cast<double>(number))) + 1) / 2);
    const int64_t before = int64_t{2 * ring - 1} * (2 * ring - 1);
    const int side = 2 * ring + 1;
    auto at = static_cast<int>(number - before);
    if (at < side)
        return {-ring, at - ring};
    at -= side;
    if (at < 2 * (2 * ring - 1))
        return {-ring + 1 + at / 2, at % 2 == 0 ? -ring : ring};
    at -= 2 * (2 * ring - 1);
    return {ring, at - ring};
}

/// The number of the place at dx, dy from the home tile, the inverse of castlePlace.
int64_t castlePlaceNumber(int dx, int dy)
{
    const int ring = std::max(std::abs(dx), std::abs(dy));
    if (ring == 0)
        return 0;
    const int64_t before = int64_t{2 * ring - 1} * (2 * ring - 1);
    const int side = 2 * ring + 1;
    if (dx == -ring)
        return before + dy + ring;
    if (dx < ring)
        return before + side + 2 * (dx + ring - 1) + (dy == ring ? 1 : 0);
    return before + side + 2 * (2 * ring - 1) + dy + ring;
}

/// Moves the castle on the own map, or into another kingdom.
void moveCastle(Player& player, const CMSG_MOVE_CASTLE& request)
{
    if (request.migrate != 0)
        return migrate(player, request);
    if (!inWorld(request.x, request.y, kCastleSize))
        return refuse(player, "a place off the map");
    listCastle(player);
    if (!isFreeForCastle(player.server(), kingdomOf(player), player.accountId(), request.x, request.y))
        return refuse(player, "the place is taken, by the map or another player's castle");
    // The server prices the move itself: an item the player holds pays, else the entry the rule names is bought.
    const RelocationPayment payment = relocationPaymentOf(player);
    if (request.buy) {
        if (!payment.bought || payment.bought->ID != static_cast<int>(request.id))
            return refuse(player, "not the entry that prices the move");
        if (!payForShopEntry(player, payment.bought->ID))
            return refuse(player, "too little of the move's price");
    } else {
        const auto entries = relocationEntries();
        const bool relocates = std::ranges::any_of(
            entries, [&](const ItemShopInfo* entry) { return entry->Value.first == static_cast<int>(request.id); });
        if (!relocates)
            return refuse(player, "no such relocation item");
        if (!takeItem(player, static_cast<int>(request.id)))
            return refuse(player, "too few relocation items");
    }
    settleCastle(player, request.x, request.y);
    const CastleTile& castle = player.state<CastleTile>();
    player.send(made<CMSG_NOTIFY_OWNER_CASTLE>([&](auto& m) {
        m.x = castle.x;
        m.y = castle.y;
    }));
    sendToViewers(player.server(), kingdomOf(player),
                  made<CMSG_CASTLE_SYNC>([&](auto& m) { m.castles = {castleOf(player)}; }));
}

/// A name for every id that the map shows, and an empty one for any other.
void answerName(Player& player, const CMSG_QUERY_NAME_INFO& request)
{
    CMSG_SYNC_NAME_INFO reply;
    reply.playerId = request.playerId;
    for (Player* other : player.server().playersOnline()) {
        if (static_cast<uint64_t>(other->accountId()) == request.playerId) {
            reply.name = other->state<Lord>().name;
            reply.leagueShortName = isInSampleLeague(*other) ? "EMB" : "";
        }
    }
    if (reply.name.empty()) {
        if (const auto* member = findRow(player.server().state<SampleLeague>().members, request.playerId)) {
            reply.name = member->name;
            reply.leagueShortName = "EMB";
        }
    }
    for (const auto& [serverId, realm] : player.server().state<Realms>().byServer) {
        if (const SCastleSynInfoBase* castle = findRow(realm.castles, request.playerId); castle && reply.name.empty()) {
            reply.name = castle->ownerName;
            reply.leagueShortName = castle->leagueShortName;
        }
    }
    // A player nobody knows gets an empty name rather than no answer, so that a dialog waiting on it still opens.
    player.send(reply);
}

void install(Server& server)
{
    server.on<CMSG_ENABLE_VIEW>(kOwnAlone, enableView);
    server.on<CMSG_QUERY_MAP>(Reach<CMSG_QUERY_MAP>::naming([](CMSG_QUERY_MAP& r, const Named& o) {
                                  r.x = o.x;
                                  r.y = o.y;
                              }),
                              query);
    server.on<CMSG_START_LOOK_OTHER_SERVER>(
        Reach<CMSG_START_LOOK_OTHER_SERVER>::naming([](CMSG_START_LOOK_OTHER_SERVER& r, const Named& o) {
            r.x = o.x;
            r.y = o.y;
        }),
        lookAtKingdom);
    server.on<CMSG_REQUEST_MONSTER_POS>(kOwnAlone, searchMonster);
    server.on<CMSG_MOVE_CASTLE>(Reach<CMSG_MOVE_CASTLE>::naming([](CMSG_MOVE_CASTLE& r, const Named& o) {
                                    r.x = o.x;
                                    r.y = o.y;
                                }),
                                moveCastle);
    server.on<CMSG_QUERY_NAME_INFO>(
        Reach<CMSG_QUERY_NAME_INFO>::naming([](CMSG_QUERY_NAME_INFO& r, const Named& o) { r.playerId = o.accountId; }),
        answerName);
    server.onNewPlayer(placeCastleAnew);
    server.onLogin(PushOrder::Other, [](Player& player) {
        listCastle(player);
        // A new login starts with the map closed, as the client does.
        player.state<MapView>() = {};
        player.send(CMSG_SYNC_OWNER_BUILDUP{});
    });
}

const Feature kWorldMap("world-map", install);

} // namespace

void Realm::occupy(uint64_t id, int x, int y, int width, int height)
{
    for (int dx = 0; dx < width; ++dx) {
        for (int dy = 0; dy < height; ++dy) {
            if (inWorld(x + dx, y + dy))
                occupied[tileKey(x + dx, y + dy)] = id;
        }
    }
}

void Realm::release(uint64_t id)
{
    std::erase_if(occupied, [this, id](const auto& entry) {
        if (entry.second != id)
            return false;
        noteFreed(static_cast<int>(entry.first & 0xffff), static_cast<int>(entry.first >> 16));
        return true;
    });
}

void Realm::noteFreed(int x, int y)
{
    const CastleTile home;
    for (int dx = 0; dx < kCastleSize; ++dx) {
        for (int dy = 0; dy < kCastleSize; ++dy)
            castleSearchFrom = std::min(castleSearchFrom, castlePlaceNumber(x - dx - home.x, y - dy - home.y));
    }
}

const CastleSite* PlayerCastles::find(int64_t account) const
{
    const auto found = m_byAccount.find(account);
    return found == m_byAccount.end() ? nullptr : &found->second;
}

void PlayerCastles::cover(int64_t account, const CastleSite& site, bool covered)
{
    for (int dx = 0; dx < kCastleSize; ++dx) {
        for (int dy = 0; dy < kCastleSize; ++dy) {
            const uint64_t key = coveredKey(site.kingdom, site.x + dx, site.y + dy);
            if (covered)
                m_covered[key] = account;
            else if (const auto found = m_covered.find(key); found != m_covered.end() && found->second == account)
                m_covered.erase(found);
        }
    }
}

void PlayerCastles::indexAll()
{
    m_covered.clear();
    for (const auto& [account, site] : m_byAccount)
        cover(account, site, true);
    m_indexed = true;
}

void PlayerCastles::place(int64_t account, const CastleSite& site)
{
    if (!m_indexed)
        indexAll();
    if (const CastleSite* before = find(account))
        cover(account, *before, false);
    m_byAccount[account] = site;
    cover(account, site, true);
}

int64_t PlayerCastles::ownerAt(int kingdom, int x, int y)
{
    if (!m_indexed)
        indexAll();
    const auto found = m_covered.find(coveredKey(kingdom, x, y));
    return found == m_covered.end() ? 0 : found->second;
}

bool Realm::isFree(int x, int y, int width, int height) const
{
    for (int dx = 0; dx < width; ++dx) {
        for (int dy = 0; dy < height; ++dy) {
            if (!inWorld(x + dx, y + dy) || occupied.contains(tileKey(x + dx, y + dy)))
                return false;
        }
    }
    return true;
}

uint64_t Realm::objectAt(int x, int y) const
{
    const auto found = occupied.find(tileKey(x, y));
    return found == occupied.end() ? 0 : found->second;
}

Realm& realmOf(Server& server, int serverId)
{
    auto& realms = server.state<Realms>().byServer;
    const int key = isKingdomOfRealm(serverId) ? serverId : kHomeKingdom;
    auto found = realms.find(key);
    if (found == realms.end())
        found = realms.emplace(key, makeRealm(key)).first;
    return found->second;
}

std::optional<std::pair<int, int>> freeCastlePlace(Server& server, int kingdom, int64_t account)
{
    // The search goes on where the last one stopped: the places before it are taken, so that a newcomer costs as
    // much with 100,000 castles on the map as with ten.
    const CastleTile home;
    Realm& realm = realmOf(server, kingdom);
    for (int64_t number = realm.castleSearchFrom; number < kCastlePlaces; ++number) {
        ++realm.castlePlacesExamined;
        const auto [dx, dy] = castlePlace(number);
        if (isFreeForCastle(server, kingdom, account, home.x + dx, home.y + dy)) {
            realm.castleSearchFrom = number + 1;
            return std::pair(home.x + dx, home.y + dy);
        }
    }
    realm.castleSearchFrom = kCastlePlaces;
    return std::nullopt;
}

void setCastleSite(Server& server, int64_t account, const CastleSite& site)
{
    PlayerCastles& castles = server.state<PlayerCastles>();
    const std::optional<CastleSite> before =
        castles.find(account) ? std::optional(*castles.find(account)) : std::nullopt;
    castles.place(account, site);
    if (!before)
        return;
    Realm& left = realmOf(server, before->kingdom);
    for (int dx = 0; dx < kCastleSize; ++dx) {
        for (int dy = 0; dy < kCastleSize; ++dy)
            left.noteFreed(before->x + dx, before->y + dy);
    }
}

void placeCastleAnew(Player& player)
{
    if (const auto place = freeCastlePlace(player.server(), kingdomOf(player), player.accountId()))
        settleCastle(player, place->first, place->second);
}

Realm& homeRealm(Server& server)
{
    return realmOf(server, kHomeKingdom);
}

SCastleSynInfoBase castleOf(Player& player)
{
    const CastleTile& tile = player.state<CastleTile>();
    SCastleSynInfoBase castle;
    castle.ownerId = static_cast<uint64_t>(player.accountId());
    castle.level = static_cast<uint8_t>(std::clamp(buildingLevel(player, BuildingType::TownHall), 1, 5));
    castle.headId = static_cast<uint8_t>(attribute(player, AttributeNumber::HeadId));
    castle.x = tile.x;
    castle.y = tile.y;
    castle.ownerName = player.state<Lord>().name;
    if (isInSampleLeague(player)) {
        castle.leagueId = kSampleLeagueId;
        castle.leagueShortName = "EMB";
        castle.flagId = kSampleBanner;
    }
    return castle;
}

std::vector<Player*> viewersOf(Server& server, int serverId)
{
    std::vector<Player*> viewers;
    for (Player* player : server.playersOnline()) {
        const MapView& view = player->state<MapView>();
        if (view.open && view.serverId == serverId)
            viewers.push_back(player);
    }
    return viewers;
}

} // namespace sandbox
