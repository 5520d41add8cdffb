#pragma once

#include "net/Message.h"

#include <compare>
#include <map>

// The own league's territories. Their ids are 16 bits wide in the building messages and 32 in the others.

/// Names one reward, as RewardThing64 does.
struct RewardKey {
    int32_t type = 0;
    int32_t id = 0;

    void fields(auto& io) { io(type, id); }
    auto operator<=>(const RewardKey&) const = default; // NOLINT(modernize-use-nullptr): the 0 is the compiler's own
};

using RewardMap = std::map<RewardKey, int64_t>;

struct MSG_DOMINION_BUILD_INFO {
    uint16_t extra = 0;
    uint16_t level = 0;

    void fields(auto& io) { io(extra, level); }
};

struct CMSG_ALL_DOMINION_BUILD_INFO_REQUEST : Message<CMSG_ALL_DOMINION_BUILD_INFO_REQUEST, 560> {};

/// The building work in all of the league's territories.
struct CMSG_ALL_DOMINION_BUILD_INFO_RETURN : Message<CMSG_ALL_DOMINION_BUILD_INFO_RETURN, 561> {
    struct DOMINION_INFO {
        uint16_t dominionId = 0;
        uint16_t buildingId = 0;
        /// 0 while nothing is being built.
        int32_t remainingSeconds = 0;
        /// The level of the first is the territory's.
        std::vector<MSG_DOMINION_BUILD_INFO> buildings;

        void fields(auto& io) { io(dominionId, buildingId, remainingSeconds, listOf<uint16_t>(buildings)); }
    };

    std::vector<DOMINION_INFO> dominions;

    void fields(auto& io) { io(listOf<uint16_t>(dominions)); }
};

/// The same for one territory.
struct CMSG_DOMINION_BUILD_INFO : Message<CMSG_DOMINION_BUILD_INFO, 562> {
    CMSG_ALL_DOMINION_BUILD_INFO_RETURN::DOMINION_INFO dominion;

    void fields(auto& io) { io(dominion); }
};

struct CMSG_DOMINION_BUILD_PLAYER_INFO : Message<CMSG_DOMINION_BUILD_PLAYER_INFO, 563> {
    /// The player may make a critical donation to building work.
    bool critical = false;

    void fields(auto& io) { io(critical); }
};

/// The level of every building in the league's territories.
struct CMSG_SYNC_ALL_DOMINION_BUILD : Message<CMSG_SYNC_ALL_DOMINION_BUILD, 566> {
    struct DOMINION_BUILD_INFO {
        uint16_t dominionId = 0;
        uint16_t buildingId = 0;
        int32_t level = 0;

        void fields(auto& io) { io(dominionId, buildingId, level); }
    };

    std::vector<DOMINION_BUILD_INFO> buildings;

    void fields(auto& io) { io(listOf<uint16_t>(buildings)); }
};

struct CMSG_DOMINION_BUILD_UPGRADE_ALL : Message<CMSG_DOMINION_BUILD_UPGRADE_ALL, 567> {};

/// One of the league's territories. Times are server times.
struct SDominionInfoBase {
    uint32_t dominionId = 0;
    int16_t level = 0;
    /// In the past while nothing is being built.
    int64_t buildEndTime = 0;
    int16_t freePlaces = 0;
    uint32_t garrisonLimit = 0;
    uint32_t garrisonCount = 0;
    uint8_t state = 0;
    /// 0 if it never had a shield.
    uint32_t shieldEndTime = 0;
    uint32_t occupationTime = 0;

    void fields(auto& io)
    {
        io(idOf(IdKind::Territory, dominionId), level, buildEndTime, freePlaces, garrisonLimit, garrisonCount);
        io(state, shieldEndTime, occupationTime);
    }
};

struct CMSG_SYNC_DOMINION_INFO : Message<CMSG_SYNC_DOMINION_INFO, 580> {
    std::vector<SDominionInfoBase> dominions;
    /// The player's own troops in each of them, in the same order.
    std::vector<int32_t> ownTroops;

    void fields(auto& io) { io(listOf<uint16_t>(dominions), listOf<uint16_t>(ownTroops)); }
};

struct CMSG_QUERY_DOMINION_INFO : Message<CMSG_QUERY_DOMINION_INFO, 581> {};

struct CMSG_QUERY_DOMINION_SPECIALTY : Message<CMSG_QUERY_DOMINION_SPECIALTY, 588> {
    std::vector<uint32_t> dominionIds;

    void fields(auto& io) { io(listOf<uint16_t>(dominionIds)); }
};

/// What lies in the territories' warehouses.
struct CMSG_SYNC_DOMINION_SPECIALTY : Message<CMSG_SYNC_DOMINION_SPECIALTY, 589> {
    struct Warehouse {
        uint32_t dominionId = 0;
        RewardMap rewards;

        void fields(auto& io) { io(idOf(IdKind::Territory, dominionId), listOf<uint16_t>(rewards)); }
    };

    int32_t secondsToNextYield = 0;
    std::vector<Warehouse> warehouses;

    void fields(auto& io) { io(secondsToNextYield, listOf<uint16_t>(warehouses)); }
};

struct CMSG_SYNC_OWNER_DOMINION_ID : Message<CMSG_SYNC_OWNER_DOMINION_ID, 616> {
    /// `List` adds its ids to those held, just as `Gained` does.
    enum class Operation : uint8_t { List = 0, Lost = 1, Gained = 2 };

    Operation operation = Operation::List;
    std::vector<uint32_t> dominionIds;

    void fields(auto& io) { io(operation, listOf<uint16_t>(dominionIds)); }
};

/// Raises a territory's shield.
struct CMSG_ENABLE_DOMINION_DEFEND : Message<CMSG_ENABLE_DOMINION_DEFEND, 617> {
    static constexpr uint32_t kAllDominions = 0;

    uint32_t dominionId = kAllDominions;

    void fields(auto& io) { io(dominionId); }
};

/// Asks who holds each territory of the kingdom.
struct CMSG_QUERY_ALL_DOMINION_OCCUPY : Message<CMSG_QUERY_ALL_DOMINION_OCCUPY, 586> {};

/// Who holds one territory, as the province map paints it.
struct SDominionSimpleInfoBase {
    /// Holders from this id on are forces of the computer; the rest of the id is their row.
    static constexpr uint64_t kNpcLeagueBase = 1'000'000'000'000'000'000ULL;
    /// A fire burns this long from its start.
    static constexpr int32_t kFireSeconds = 1800;

    int32_t dominionId = 0;
    /// Server seconds at which the fire started; 0 without one.
    int32_t fireTime = 0;
    int8_t inBattle = 0;
    /// 0 while nobody holds it.
    uint64_t leagueId = 0;
    std::string shortName;
    int32_t flagId = 0;

    void fields(auto& io) { io(dominionId, fireTime, inBattle, leagueId, shortName, flagId); }
};

/// Every held territory. A list cut short still yields its count of records, the missing ones empty, and then no
/// version.
struct CMSG_SYNC_ALL_DOMINION_OCCUPY : Message<CMSG_SYNC_ALL_DOMINION_OCCUPY, 587> {
    uint8_t kind = 0;
    std::vector<SDominionSimpleInfoBase> infos;
    uint32_t version = 0;

    void fields(auto& io) { io(kind, listOf<uint16_t>(infos), version); }
};

/// The holders have changed since the list of an older version.
struct CMSG_SYNC_DOMINION_OCCUPY_VERSION : Message<CMSG_SYNC_DOMINION_OCCUPY_VERSION, 876> {
    uint32_t version = 0;

    void fields(auto& io) { io(version); }
};

/// Tells everybody that a territory has a new owner.
struct CMSG_DOMINION_CHANGE_HAND : Message<CMSG_DOMINION_CHANGE_HAND, 860> {
    std::string json;

    void fields(auto& io) { io(json); }
};

struct CMSG_SYNC_LEAGUE_INCOME_REWARD : Message<CMSG_SYNC_LEAGUE_INCOME_REWARD, 1010> {
    int32_t secondsToNextYield = 0;
    RewardMap rewards;

    void fields(auto& io) { io(secondsToNextYield, listOf<int16_t>(rewards)); }
};

struct CMSG_SYNC_LEAGUE_PLUNDER_REWARD : Message<CMSG_SYNC_LEAGUE_PLUNDER_REWARD, 1011> {
    RewardMap rewards;

    void fields(auto& io) { io(listOf<int16_t>(rewards)); }
};

/// The war is over, and income and plunder have been paid out.
struct CMSG_LEAGUE_WAR_END_PEACE : Message<CMSG_LEAGUE_WAR_END_PEACE, 1012> {};

/// One office of a territory.
struct SDominionOfficialInfoBase {
    uint32_t placeId = 0;
    /// 0 while it is vacant.
    uint64_t playerId = 0;
    /// Server time.
    uint32_t coolDownEnd = 0;

    void fields(auto& io) { io(placeId, playerId, coolDownEnd); }
};

struct CMSG_QUERY_DOMINION_OFFICIAL_INFO : Message<CMSG_QUERY_DOMINION_OFFICIAL_INFO, 600> {
    uint32_t dominionId = 0;

    void fields(auto& io) { io(dominionId); }
};

/// Opens the offices dialog, so the server sends it only when asked.
struct CMSG_SYNC_DOMINION_OFFICIAL_INFO : Message<CMSG_SYNC_DOMINION_OFFICIAL_INFO, 601> {
    uint32_t dominionId = 0;
    std::vector<SDominionOfficialInfoBase> offices;

    void fields(auto& io) { io(dominionId, listOf<uint16_t>(offices)); }
};

/// Appoints a member to an office, or dismisses him from the one he holds.
struct CMSG_SET_DOMINION_OFFICIAL : Message<CMSG_SET_DOMINION_OFFICIAL, 602> {
    static constexpr uint32_t kDismiss = 0;

    uint32_t dominionId = 0;
    uint32_t placeId = kDismiss;
    uint64_t playerId = 0;

    void fields(auto& io) { io(dominionId, placeId, playerId); }
};

struct CMSG_SET_DOMINION_OFFICIAL_RESULT : Message<CMSG_SET_DOMINION_OFFICIAL_RESULT, 603> {
    /// Any value but Granted, Dismissed and AlsoGranted is a refusal.
    enum class Result : uint8_t {
        Granted = 0,
        NotPermitted = 1,
        NotAMember = 2,
        NoSuchOffice = 3,
        CoolingDown = 4,
        Dismissed = 6,
        AlsoGranted = 7,
    };

    uint32_t dominionId = 0;
    uint32_t placeId = 0;
    uint64_t playerId = 0;
    Result result = Result::Granted;
    uint32_t coolDownEnd = 0;

    void fields(auto& io) { io(dominionId, placeId, playerId, result, coolDownEnd); }
};

/// Starts the upgrade of a territory building.
struct CMSG_DOMINION_BUILD_UPGRADE : Message<CMSG_DOMINION_BUILD_UPGRADE, 564> {
    uint16_t dominionId = 0;
    uint16_t buildingId = 0;

    void fields(auto& io) { io(dominionId, buildingId); }
};

/// One donation to a territory building's upgrade.
struct CMSG_DOMINION_BUILD_ACCELERATE : Message<CMSG_DOMINION_BUILD_ACCELERATE, 565> {
    enum Kind : uint8_t { Normal = 0, Critical = 1 };

    uint8_t kind = Normal;
    uint16_t dominionId = 0;

    void fields(auto& io) { io(kind, dominionId); }
};
