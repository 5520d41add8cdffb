/*
 * Carries the training and healing of troops and the reservists at the wall. 240 and 248 bring the
 * whole state of training and healing; requests then start, speed up or finish the work. Progress
 * comes back as 246 with a full batch or as 255 with just the time, while 247 and 256 set the
 * count of one troop type. Training is divided into slots; healing has none.
 */
#pragma once

#include "net/Message.h"

struct MSG_FAIRY_INFO {
    int32_t troopType = 0;
    int32_t count = 0;

    void fields(auto& io) { io(idOf(IdKind::Troop, troopType), count); }
    // Compares type and count. Vectors of these compare element by element, so the same troops in
    // another order are unequal.
    bool operator==(const MSG_FAIRY_INFO&) const = default;
};

/// A training batch.
struct MSG_PRODUCE_FAIRY_INFO {
    // Tells the batches apart, since 240 can list several; orders and speed-ups refer to it.
    int16_t slot = 0;
    int32_t troopType = 0;
    int32_t count = 0;
    int32_t secondsLeft = 0;

    void fields(auto& io) { io(slot, idOf(IdKind::Troop, troopType), count, secondsLeft); }
};

struct CMSG_PRODUCE_FAIRY_INFO : Message<CMSG_PRODUCE_FAIRY_INFO, 240> {
    std::vector<MSG_PRODUCE_FAIRY_INFO> batches;
    std::vector<MSG_FAIRY_INFO> idle;

    void fields(auto& io) { io(listOf<uint16_t>(batches), listOf<uint16_t>(idle)); }
};

/// What a request to train asks for.
struct TrainingOrder {
    int16_t slot = 0;
    int32_t troopType = 0;
    int32_t count = 0;

    // Passes the troop type plain, without the idOf mark that batches and troop counts put on it.
    void fields(auto& io) { io(slot, troopType, count); }
};

struct CMSG_NORMAL_PRODUCE_REQUEST : Message<CMSG_NORMAL_PRODUCE_REQUEST, 241> {
    TrainingOrder order;

    void fields(auto& io) { io(order); }
};

/// Trains at once, for gold.
struct CMSG_GOLD_PRODUCE_REQUEST : Message<CMSG_GOLD_PRODUCE_REQUEST, 242> {
    TrainingOrder order;

    void fields(auto& io) { io(order); }
};

/// Collects the finished batch.
struct CMSG_PRODUCE_OVER_REQUEST : Message<CMSG_PRODUCE_OVER_REQUEST, 243> {
    // These two bytes are as wide as the slot in the speed-up requests, but they name no slot.
    void fields(auto& io) { io(padding<2>()); }
};

struct CMSG_GOLD_SPEED_PRODUCE_REQUEST : Message<CMSG_GOLD_SPEED_PRODUCE_REQUEST, 244> {
    int16_t slot = 0;

    void fields(auto& io) { io(slot); }
};

struct CMSG_ITEM_SPEED_PRODUCE_REQUEST : Message<CMSG_ITEM_SPEED_PRODUCE_REQUEST, 245> {
    int16_t slot = 0;
    int32_t itemId = 0;
    int32_t itemCount = 0;

    void fields(auto& io) { io(slot, itemId, itemCount); }
};

/// TrainedWithGold and Collected end the batch; the others replace it.
enum class TrainingChange : int8_t {
    None = 0,
    Started = 1,
    TrainedWithGold = 2,
    Collected = 3,
    SpedUpWithGold = 4,
    SpedUpWithItems = 5,
    Helped = 6,
};

struct CMSG_PRODUCE_CHANGE : Message<CMSG_PRODUCE_CHANGE, 246> {
    TrainingChange change = TrainingChange::None;
    // After TrainedWithGold or Collected this is the batch that ended, not one to keep.
    MSG_PRODUCE_FAIRY_INFO batch;

    void fields(auto& io) { io(change, batch); }
};

/// The new number of idle troops of one type.
struct CMSG_SYN_FAIRY_NUM : Message<CMSG_SYN_FAIRY_NUM, 247> {
    // A total, not a difference: with 50 held, a count of 70 makes 70, not 120.
    MSG_FAIRY_INFO troops;

    void fields(auto& io) { io(troops); }
};

struct CMSG_CURE_FAIRY_INFO : Message<CMSG_CURE_FAIRY_INFO, 248> {
    // One time for the whole healing list.
    int32_t secondsLeft = 0;
    std::vector<MSG_FAIRY_INFO> healing;
    std::vector<MSG_FAIRY_INFO> injured;

    void fields(auto& io) { io(secondsLeft, listOf<uint16_t>(healing), listOf<uint16_t>(injured)); }
};

struct CMSG_NORMAL_CURE_REQUEST : Message<CMSG_NORMAL_CURE_REQUEST, 249> {
    std::vector<MSG_FAIRY_INFO> troops;

    void fields(auto& io) { io(listOf<uint16_t>(troops)); }
};

// Unlike 248 it has no list of the injured, so it does not tell how many are still waiting.
struct CMSG_NORMAL_CURE_RETURN : Message<CMSG_NORMAL_CURE_RETURN, 250> {
    int32_t secondsLeft = 0;
    std::vector<MSG_FAIRY_INFO> healing;

    void fields(auto& io) { io(secondsLeft, listOf<uint16_t>(healing)); }
};

/// Heals at once, for gold.
struct CMSG_GOLD_CURE_REQUEST : Message<CMSG_GOLD_CURE_REQUEST, 251> {
    std::vector<MSG_FAIRY_INFO> troops;

    void fields(auto& io) { io(listOf<uint16_t>(troops)); }
};

struct CMSG_CURE_OVER_REQUEST : Message<CMSG_CURE_OVER_REQUEST, 252> {};

struct CMSG_GOLD_SPEED_CURE_REQUEST : Message<CMSG_GOLD_SPEED_CURE_REQUEST, 253> {};

struct CMSG_ITEM_SPEED_CURE_REQUEST : Message<CMSG_ITEM_SPEED_CURE_REQUEST, 254> {
    int32_t itemId = 0;
    int32_t itemCount = 0;

    void fields(auto& io) { io(itemId, itemCount); }
};

// Apart from None, the values share no number with TrainingChange, which ends at 6.
enum class HealingChange : int8_t {
    None = 0,
    Started = 10,
    HealedWithGold = 11,
    Finished = 12,
    SpedUpWithGold = 13,
    SpedUpWithItems = 14,
    Helped = 15,
};

// Names no troops, so the ones concerned must be known already, as from 248 or 250.
struct CMSG_CURE_CHANGE : Message<CMSG_CURE_CHANGE, 255> {
    HealingChange change = HealingChange::None;
    int32_t secondsLeft = 0;

    void fields(auto& io) { io(change, secondsLeft); }
};

/// The new number of injured troops of one type.
struct CMSG_SYN_INJURED_NUM : Message<CMSG_SYN_INJURED_NUM, 256> {
    MSG_FAIRY_INFO troops;

    void fields(auto& io) { io(troops); }
};

/// The reservists who wait at the wall.
struct CMSG_SYN_WALL_FAIRY : Message<CMSG_SYN_WALL_FAIRY, 258> {
    // One number for all of them, without a troop type.
    int32_t count = 0;

    void fields(auto& io) { io(count); }
};

struct CMSG_GET_WALL_FAIRY : Message<CMSG_GET_WALL_FAIRY, 259> {};
