#pragma once

#include "Sandbox/server/KeptFields.h"
#include "net/messages/garrison.h"

#include "Sandbox/server/Player.h"
#include "net/messages/heroQueues.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sandbox {

inline constexpr int kWorldTiles = 1200;
/// Objects and marches within this many tiles of the view's centre answer a view query: the range in which the
/// client drops what the answer leaves out, so that nothing it keeps goes stale.
inline constexpr int kViewRange = 10;

inline bool isWithinView(int x, int y, int centreX, int centreY)
{
    const int dx = x - centreX;
    const int dy = y - centreY;
    return dx * dx + dy * dy <= kViewRange * kViewRange;
}

/// Where a player's castle stands. The sample castle is beside the league's territory.
struct CastleTile {
    static constexpr KeptName kKeptName{"castle tile", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    uint16_t x = 562;
    uint16_t y = 561;

    void fields(auto& io) { io(x, y); }
};

/// Where a player's castle stands, in which kingdom.
struct CastleSite {
    int32_t kingdom = 0;
    uint16_t x = 0;
    uint16_t y = 0;

    void fields(auto& io) { io(kingdom, x, y); }
};

/// The castle of every player, online or not, by account: no castle may come onto the tiles of another. Every
/// change goes through place(), which keeps the index of the tiles that the castles cover.
class PlayerCastles {
public:
    static constexpr KeptName kKeptName{"player castles", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    const std::map<int64_t, CastleSite>& byAccount() const { return m_byAccount; }
    const CastleSite* find(int64_t account) const;
    /// Puts the account's castle there, off the tiles it stood on before.
    void place(int64_t account, const CastleSite& site);
    /// The account whose castle covers the tile, or 0; as cheap at 100,000 castles as at ten.
    int64_t ownerAt(int kingdom, int x, int y);

    void fields(auto& io) { io(kept(m_byAccount)); }

private:
    void cover(int64_t account, const CastleSite& site, bool covered);
    void indexAll();

    std::map<int64_t, CastleSite> m_byAccount;
    /// Every tile that a castle covers, as the kingdom and tile in one number, to its account. Made from
    /// m_byAccount when first needed, so that it is never kept and always agrees with what was read back.
    std::unordered_map<uint64_t, int64_t> m_covered;
    bool m_indexed = false;
};

/// Puts the player's castle on the free place nearest the kingdom's home tile, as a newcomer's or that of a castle
/// that has moved into another kingdom; the client is told as the login's pushes tell it.
void placeCastleAnew(Player& player);
/// The free place for a castle nearest the kingdom's home tile, ring by ring, where placeCastleAnew puts one; none
/// when the map is full.
std::optional<std::pair<int, int>> freeCastlePlace(Server& server, int kingdom, int64_t account);
/// Puts the account's castle at `site` among every player's castles, off the tiles it stood on.
void setCastleSite(Server& server, int64_t account, const CastleSite& site);

/// What one kingdom's map holds besides the players' castles, by object id. Made on first use, the same every time.
struct Realm {
    int serverId = 0;
    std::map<uint64_t, SCastleSynInfoBase> castles;
    std::map<uint64_t, SMonsterSyncInfoBase> monsters;
    std::map<uint64_t, SResourceSyncInfoBase> resourceFields;
    std::map<uint64_t, SDominionSynInfoBase> dominions;
    std::map<uint64_t, SStationSynInfoBase> tents;
    std::map<uint64_t, SHarborSynInfoBase> harbors;
    std::map<uint64_t, SThirdForceSynInfoBase> forces;
    /// Tiles that an object stands on, as x | y << 16.
    std::map<uint32_t, uint64_t> occupied;
    uint64_t nextId = 0;
    /// Where the search for a newcomer's castle goes on: every place before it, in the order of placeCastleAnew, was
    /// taken when last looked at, and whatever frees a tile moves it back. Never kept: a search from the home tile
    /// finds the same place.
    int64_t castleSearchFrom = 0;
    /// The places that castle searches have looked at, for a test that the search stays cheap.
    int64_t castlePlacesExamined = 0;

    void fields(auto& io)
    {
        io(serverId, kept(castles), kept(monsters), kept(resourceFields), kept(dominions), kept(tents), kept(harbors));
        io(kept(forces), kept(occupied), nextId);
    }

    /// Marks or frees the tiles of an object.
    void occupy(uint64_t id, int x, int y, int width, int height);
    void release(uint64_t id);
    bool isFree(int x, int y, int width = 1, int height = 1) const;
    uint64_t objectAt(int x, int y) const;
    /// A castle search must look at the places that cover a tile freed at x, y again.
    void noteFreed(int x, int y);
};

/// What part of which kingdom a player looks at.
struct MapView {
    bool open = false;
    int serverId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    /// A query at x, y came while the view was off, and waits for it to be turned on.
    bool queryHeld = false;

    /// A view lasts as long as the connection that opened it.
    static constexpr bool kKept = false;
};

/// The server's own kingdom is that of every player.
Realm& realmOf(Server& server, int serverId);
Realm& homeRealm(Server& server);

/// The player's castle as the map shows it.
SCastleSynInfoBase castleOf(Player& player);

/// Players who look at this kingdom.
std::vector<Player*> viewersOf(Server& server, int serverId);

/// Sends a message to the players who look at this kingdom, and to `also` when given.
template <class Message>
void sendToViewers(Server& server, int serverId, const Message& message, Player* also = nullptr)
{
    const auto viewers = viewersOf(server, serverId);
    for (Player* viewer : viewers)
        viewer->send(message);
    if (also && std::find(viewers.begin(), viewers.end(), also) == viewers.end())
        also->send(message);
}

/// The teams that are out, for the queue list at login.
std::vector<CMSG_HERO_QUEUE_EXPEDITION_INFO::ExpeditionQueue> queuesOut(Player& player);
/// Whether another march may leave the player's city, as the game's dispatch asks before any march, a caravan to a
/// league mate too: the marches out are fewer than his march slots.
bool hasFreeMarch(Player& player);
/// Where the player's troops stand camped, each with its queue.
std::vector<SDefendStationSyncInfo> campsOf(Player& player);
/// The troops that stand for the player away from home: in the league's territory, and the camps.
void sendDefences(Player& player);

/// The marches that the view around (x, y) shows, as one march sync: the players' and the league's sample rally.
void sendMarchesInView(Player& player, int serverId, int x, int y);

/// A march that others send in the home kingdom, out and back for ever, a leg at a time; its place follows from the
/// clock. A league rally with further players in it, one of them from outside the league, and that outsider's
/// gathering.
struct SampleMarch {
    SMarchSyncInfo march;
    std::vector<SMarchArmyInfo> armies;
    std::vector<SMarchArmyInfoGroup> groups;
    /// How many legs it has gone before this one.
    int64_t leg = 0;
};
/// Those of them whose leader, outsider or target the kingdom has.
std::vector<SampleMarch> sampleMarches(Server& server);

/// A march of the player's to a league action, such as a rally's gathering.
struct LeagueMarch {
    uint16_t queueId = 0;
    int64_t departed = 0;
    int64_t arrival = 0;
};
/// Sends heroes who are at home to the tile; none when a hero is away or named twice, or no queue is free.
std::optional<LeagueMarch> startLeagueMarch(Player& player, uint8_t type, uint64_t targetId, uint16_t x, uint16_t y,
                                            const std::vector<int>& heroIds);
/// Turns the march on that queue round, if it is still on its way.
void recallLeagueMarch(Player& player, uint16_t queueId);

} // namespace sandbox
