#pragma once

#include "config/enums/BuildingState.h"
#include "config/enums/BuildingType.h"
#include "config/enums/EffectType.h"
#include "net/Message.h"

/// A lord effect has changed on the server.
struct CMSG_SYN_EFFECT_CHANGE : Message<CMSG_SYN_EFFECT_CHANGE, 54> {
    EffectType effect = EffectType::None;

    void fields(auto& io) { io(effect); }
};

/// Greets a player who has been away for long.
struct CMSG_LOST_RETURN : Message<CMSG_LOST_RETURN, 144> {};

struct CMSG_OPEN_AREA_INFO : Message<CMSG_OPEN_AREA_INFO, 150> {
    int8_t highestArea = 0;

    void fields(auto& io) { io(highestArea); }
};

struct MSG_BUILDING_INFO {
    int16_t slot = 0;
    BuildingType type = BuildingType::None;
    int16_t level = 0;
    int32_t stored = 0;
    /// The client has no use for it.
    int32_t resourceSpeedUpSeconds = 0;
    int32_t remainingSeconds = 0;
    BuildingState state = BuildingState::Idle;

    void fields(auto& io)
    {
        io(slot, as<int16_t>(type), level, stored, resourceSpeedUpSeconds, remainingSeconds, as<uint8_t>(state));
    }
};

/// Every building of the city.
struct CMSG_BUILDING_INFO : Message<CMSG_BUILDING_INFO, 151> {
    std::vector<MSG_BUILDING_INFO> buildings;

    void fields(auto& io) { io(listOf<uint16_t>(buildings)); }
};

struct MSG_WORKER_INFO {
    uint8_t id = 255;
    /// 0 while idle.
    int16_t slot = 0;
    /// The rent that is left.
    int32_t seconds = 0;

    void fields(auto& io)
    {
        MSG_WORKER_INFO record = *this;
        io(record.id, record.slot, record.seconds);
        // A record that the frame cuts short counts as missing altogether.
        if constexpr (std::is_same_v<decltype(io), COStream&>) {
            if (io.error() == COStream::None)
                *this = record;
        }
    }
};

struct CMSG_WORKER_INFO : Message<CMSG_WORKER_INFO, 152> {
    std::vector<MSG_WORKER_INFO> workers;

    void fields(auto& io) { io(listOf<uint16_t>(workers)); }
};

/// Opens an area for resources.
struct CMSG_OPEN_AREA_REQUEST : Message<CMSG_OPEN_AREA_REQUEST, 153> {
    int8_t area = 0;

    void fields(auto& io) { io(area); }
};

struct CMSG_OPEN_AREA_RETURN : Message<CMSG_OPEN_AREA_RETURN, 154> {
    int8_t area = 0;

    void fields(auto& io) { io(area); }
};

/// Rents the second worker, or extends the rent. Answered by the worker list.
struct CMSG_EMPLOY_WORKER_REQUEST : Message<CMSG_EMPLOY_WORKER_REQUEST, 155> {
    uint8_t hireKind = 1;
    uint8_t periods = 0;

    void fields(auto& io) { io(hireKind, periods); }
};

/// What a building request asks for, and what its reply answers.
enum class BuildingRequest : uint8_t {
    None = 0,
    Build = 1,
    BuildWithGold = 2,
    CancelBuild = 3,
    FinishBuild = 4,
    Remove = 5,
    CancelRemove = 6,
    FinishRemove = 7,
    Upgrade = 8,
    UpgradeWithGold = 9,
    CancelUpgrade = 10,
    FinishUpgrade = 11,
    Collect = 12,
    BoostYieldWithGold = 13,
    BoostYieldWithItem = 14,
    YieldBoostOver = 15,
    FinishWithGold = 16,
    SpeedUpWithItems = 17,
    /// Only in replies: the server has shortened or ended the work by itself.
    WorkShortened = 18,
};

struct CMSG_BUILDING_OPERAT_REQUEST : Message<CMSG_BUILDING_OPERAT_REQUEST, 157> {
    BuildingRequest operation = BuildingRequest::None;
    uint16_t slot = 0;
    /// The building type of a build or an upgrade; the item of a speed-up.
    int32_t value1 = 0;
    /// The item count of a speed-up.
    int32_t value2 = 0;

    void fields(auto& io) { io(operation, slot, value1, value2); }
};

struct CMSG_BUILDING_OPERAT_RETURN : Message<CMSG_BUILDING_OPERAT_RETURN, 158> {
    BuildingRequest operation = BuildingRequest::None;
    /// The client has no use for it.
    int32_t value = 0;
    MSG_BUILDING_INFO building;

    void fields(auto& io) { io(operation, value, building); }
};

/// Opens an area, with gold for the resources that are lacking.
struct CMSG_GOLD_OPEN_AREA_REQUEST : Message<CMSG_GOLD_OPEN_AREA_REQUEST, 160> {
    int8_t area = 0;

    void fields(auto& io) { io(area); }
};

/// Whatever stands on the two slots changes places.
struct MSG_EXCHANGE_INFO {
    int16_t pickedSlot = 0;
    int16_t targetSlot = 0;

    void fields(auto& io) { io(pickedSlot, targetSlot); }
};

struct CMSG_EXCHANGE_BUILDING_REQUEST : Message<CMSG_EXCHANGE_BUILDING_REQUEST, 161> {
    std::vector<MSG_EXCHANGE_INFO> swaps;

    void fields(auto& io) { io(listOf<uint16_t>(swaps)); }
};

struct CMSG_EXCHANGE_BUILDING_RETURN : Message<CMSG_EXCHANGE_BUILDING_RETURN, 162> {};

/// The client ignores it.
struct CMSG_BUILDING_UP_REWARD : Message<CMSG_BUILDING_UP_REWARD, 469> {};

/// The leagues that the server plays have grown stronger.
struct CMSG_LEAGUE_NPC_TIP : Message<CMSG_LEAGUE_NPC_TIP, 842> {
    int32_t number = 0;

    void fields(auto& io) { io(number); }
};
