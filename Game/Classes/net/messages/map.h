#pragma once

#include "net/Message.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

// The objects that the server streams while the world map is open, and the requests that steer the stream.
// Tiles are 16-bit; where one word holds a tile, x is its low half. Records whose wire order differs from their
// member order say so: a writer must keep the wire order.

/// Owner ids from here on name a force that the computer runs; the rest is its row in the NPC table.
inline constexpr uint64_t kMapNpcOwnerBase = 1'000'000'000'000'000'000ULL;
/// In a march's target-owner text, ids from here on name a dominion: the id less kMapDominionOwnerOffset.
inline constexpr uint64_t kMapDominionOwnerBase = 10'000'000'000'000'000'000ULL - 99'999;
inline constexpr uint64_t kMapDominionOwnerOffset = 10'000'000'000'000'000'000ULL - 100'000;

/// One player's castle.
struct SCastleSynInfoBase {
    /// Also the castle's object id.
    uint64_t ownerId = 0;
    uint8_t level = 0;
    uint8_t headId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    /// 1 marker effect, 2 burning, 4 model-layer effect, 8 attack mark in place of the office.
    uint8_t state = 0;
    std::string ownerName;
    uint64_t leagueId = 0;
    uint32_t flagId = 0;
    std::string leagueShortName;
    /// The dominion in which the owner holds an office, and its kind; 0 for none.
    uint16_t officeDominionId = 0;
    uint8_t officeType = 0;
    std::string extra;

    void fields(auto& io)
    {
        io(ownerId, level, headId, x, y, state, ownerName, leagueId, leagueShortName, flagId, officeDominionId);
        io(officeType, extra);
    }
};

struct SMonsterSyncInfoBase {
    uint64_t id = 0;
    uint32_t typeId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    std::string text;

    void fields(auto& io) { io(id, typeId, x, y, text); }
};

/// One resource field and who gathers there.
struct SResourceSyncInfoBase {
    uint64_t id = 0;
    uint32_t typeId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    /// The amount that the field's menu shows.
    uint32_t amount = 0;
    /// 0 when nobody gathers here.
    uint64_t occupantId = 0;
    /// The gatherer's head and level.
    uint8_t occupantHead = 0;
    uint8_t occupantLevel = 0;
    std::string occupantName;
    std::string occupantLeagueShortName;
    /// The gathering speed.
    uint32_t gatherRate = 0;
    std::string extra;

    /// The two texts come before the gathering speed.
    void fields(auto& io)
    {
        io(id, typeId, x, y, amount, occupantId, occupantHead, occupantLevel, occupantName, occupantLeagueShortName);
        io(gatherRate, extra);
    }
};

/// One dominion seat. Times are server seconds.
struct SDominionSynInfoBase {
    uint64_t id = 0;
    uint32_t dominionId = 0;
    uint16_t level = 0;
    uint32_t buildupEnd = 0;
    uint32_t shieldEnd = 0;
    uint32_t lastAttackTime = 0;
    uint8_t state = 0;
    /// 0 none; below kMapNpcOwnerBase a league, else a computer force.
    uint64_t ownerId = 0;
    uint32_t flagId = 0;
    std::string shortName;
    std::string extra;

    void fields(auto& io)
    {
        io(id, dominionId, level, buildupEnd, state, ownerId, shortName, flagId, shieldEnd, lastAttackTime, extra);
    }
};

/// An army camped on a tile.
struct SStationSynInfoBase {
    uint64_t id = 0;
    std::string ownerName;
    std::string ownerLeagueShortName;
    uint64_t ownerId = 0;
    uint8_t ownerHead = 0;
    /// Chooses the cost of scouting the tent.
    uint8_t ownerCastleLevel = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    std::string extra;

    void fields(auto& io)
    {
        io(id, ownerId, ownerHead, ownerCastleLevel, ownerName, ownerLeagueShortName, x, y, extra);
    }
};

/// A harbor; its table row gives the tile.
struct SHarborSynInfoBase {
    uint64_t id = 0;
    uint32_t harborId = 0;
    std::string text;

    void fields(auto& io) { io(id, harborId, text); }
};

/// A castle of a computer force; its NPC row gives the tile, the model and the names.
struct SThirdForceSynInfoBase {
    uint64_t id = 0;
    uint32_t npcId = 0;
    uint8_t level = 0;
    uint8_t state = 0;
    std::string text;

    void fields(auto& io) { io(id, npcId, level, state, text); }
};

/// A rally that the player leads or has joined.
struct SOwnerBuildupSyncInfo {
    enum TargetKind : uint8_t { Tile = 0, Dominion = 1 };

    uint64_t rallyId = 0;
    uint8_t targetKind = Tile;
    /// Not 0 when the player leads the rally.
    uint8_t leader = 0;
    /// With the target kind it chooses the gathering time.
    uint8_t timeType = 0;
    uint16_t queueId = 0;
    /// Server seconds.
    uint32_t endTime = 0;
    /// A tile, or for a dominion target the two halves of the dominion id, low first.
    uint16_t targetX = 0;
    uint16_t targetY = 0;

    uint32_t dominionId() const { return targetX | static_cast<uint32_t>(targetY) << 16; }

    void fields(auto& io) { io(rallyId, targetKind, leader, timeType, queueId, endTime, targetX, targetY); }
};

/// Asks for the objects around the view's centre.
struct CMSG_QUERY_MAP : Message<CMSG_QUERY_MAP, 110> {
    uint16_t x = 0;
    uint16_t y = 0;

    void fields(auto& io) { io(x, y); }
};

/// News of one of the player's own marches.
struct CMSG_NOTIFY_OWNER_MARCH : Message<CMSG_NOTIFY_OWNER_MARCH, 113> {
    uint64_t marchId = 0;
    uint16_t queueId = 0;
    uint64_t secondId = 0;
    /// From 100 on a way home.
    uint8_t marchType = 0;
    /// Thousandths of a tile per second.
    uint32_t speed = 0;
    uint16_t fromX = 0;
    uint16_t fromY = 0;
    uint16_t toX = 0;
    uint16_t toY = 0;
    /// Thousandths of a tile.
    uint32_t covered = 0;
    /// Whole tiles on top of the straight way.
    uint16_t extraDistance = 0;
    std::string text;
    uint32_t serverId = 0;

    void fields(auto& io)
    {
        io(marchId, queueId, secondId, marchType, speed, fromX, fromY, toX, toY, covered, extraDistance, text);
        io(serverId);
    }
};

/// Starts (1) or stops (0) the object stream of the player's own server.
struct CMSG_ENABLE_VIEW : Message<CMSG_ENABLE_VIEW, 117> {
    uint8_t enable = 0;

    void fields(auto& io) { io(enable); }
};

struct CMSG_CASTLE_SYNC : Message<CMSG_CASTLE_SYNC, 118> {
    std::vector<SCastleSynInfoBase> castles;

    void fields(auto& io) { io(listOf<uint16_t>(castles)); }
};

struct CMSG_MONSTER_SYNC : Message<CMSG_MONSTER_SYNC, 119> {
    std::vector<SMonsterSyncInfoBase> monsters;

    void fields(auto& io) { io(listOf<uint16_t>(monsters)); }
};

struct CMSG_RESOURCE_SYNC : Message<CMSG_RESOURCE_SYNC, 120> {
    std::vector<SResourceSyncInfoBase> resources;

    void fields(auto& io) { io(listOf<uint16_t>(resources)); }
};

/// An object has left the view, or is gone.
struct CMSG_OBJECT_LEAVE_SCENE : Message<CMSG_OBJECT_LEAVE_SCENE, 121> {
    uint64_t id = 0;

    void fields(auto& io) { io(id); }
};

/// Ends the answer to a view query: objects that it did not name are gone.
struct CMSG_QUERY_MAP_RESULT : Message<CMSG_QUERY_MAP_RESULT, 122> {};

struct CMSG_DOMINION_SYNC : Message<CMSG_DOMINION_SYNC, 128> {
    std::vector<SDominionSynInfoBase> dominions;

    void fields(auto& io) { io(listOf<uint16_t>(dominions)); }
};

struct CMSG_STATION_SYNC : Message<CMSG_STATION_SYNC, 129> {
    std::vector<SStationSynInfoBase> stations;

    void fields(auto& io) { io(listOf<uint16_t>(stations)); }
};

struct CMSG_HARBOR_SYNC : Message<CMSG_HARBOR_SYNC, 130> {
    std::vector<SHarborSynInfoBase> harbors;

    void fields(auto& io) { io(listOf<uint16_t>(harbors)); }
};

/// Moves the object stream to another server's map, around a tile.
struct CMSG_START_LOOK_OTHER_SERVER : Message<CMSG_START_LOOK_OTHER_SERVER, 132> {
    uint32_t serverId = 0;
    uint16_t x = 0;
    uint16_t y = 0;

    void fields(auto& io) { io(serverId, x, y); }
};

/// Moves the player's castle on this map, or (migrate) to another server.
struct CMSG_MOVE_CASTLE : Message<CMSG_MOVE_CASTLE, 116> {
    /// 1: `id` is a shop entry, bought and used at once; 0: `id` is an item the player holds.
    uint8_t buy = 0;
    uint32_t id = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t migrate = 0;

    void fields(auto& io) { io(buy, id, x, y, migrate); }
};

struct CMSG_MONSTER_DIE : Message<CMSG_MONSTER_DIE, 142> {
    uint64_t id = 0;

    void fields(auto& io) { io(id); }
};

struct CMSG_THIRDFORCE_SYNC : Message<CMSG_THIRDFORCE_SYNC, 143> {
    std::vector<SThirdForceSynInfoBase> forces;

    void fields(auto& io) { io(listOf<uint16_t>(forces)); }
};

/// The rallies that the player takes part in. Text i belongs to rally i; its first piece before ";" is the
/// rally's server.
struct CMSG_SYNC_OWNER_BUILDUP : Message<CMSG_SYNC_OWNER_BUILDUP, 526> {
    std::vector<SOwnerBuildupSyncInfo> rallies;
    std::vector<std::string> texts;

    /// The server of rally `index`; 0, the own one, when its text or the text's first piece is missing.
    int32_t serverIdOf(size_t index) const
    {
        if (index >= texts.size())
            return 0;
        const std::string& text = texts[index];
        const size_t end = std::min(text.find(';'), text.size());
        int32_t serverId = 0;
        if (std::from_chars(text.data(), text.data() + end, serverId).ec != std::errc{})
            return 0;
        return serverId;
    }

    void fields(auto& io) { io(listOf<uint16_t>(rallies), listOf<uint16_t>(texts)); }
};

/// Asks for a monster of a level; kind 1 normal, 2 elite.
struct CMSG_REQUEST_MONSTER_POS : Message<CMSG_REQUEST_MONSTER_POS, 830> {
    enum Kind : uint8_t { Normal = 1, Elite = 2 };

    uint8_t level = 0;
    uint8_t kind = Normal;

    void fields(auto& io) { io(level, kind); }
};

struct CMSG_RESPONSE_MONSTER_POS : Message<CMSG_RESPONSE_MONSTER_POS, 831> {
    /// 0 when no monster was found.
    uint8_t found = 0;
    uint16_t x = 0;
    uint16_t y = 0;

    void fields(auto& io) { io(found, x, y); }
};
