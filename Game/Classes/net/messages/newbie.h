/*
 * Carries four events of a new player: top-up rewards, investment, signing in and flowers. Each
 * event has an empty request for its state and a SYN message that brings it. Claims for top-ups
 * and investments name a tier or row, and the answer repeats that id; sign and flower claims are
 * empty. The order inside fields() is the order on the wire.
 */
#pragma once

#include "net/Message.h"

// The events of a new player's first days. The client asks for the four states after every load.

struct CMSG_REQ_NEWBIE_CHARGE : Message<CMSG_REQ_NEWBIE_CHARGE, 930> {};

struct CMSG_SYN_NEWBIE_CHARGE : Message<CMSG_SYN_NEWBIE_CHARGE, 931> {
    uint32_t secondsLeft = 0;
    /// The top-up tiers collected.
    std::vector<int32_t> collected;

    void fields(auto& io) { io(secondsLeft, listOf<int16_t>(collected)); }
};

struct CMSG_REQ_NEWBIE_CHARGE_REWARD : Message<CMSG_REQ_NEWBIE_CHARGE_REWARD, 932> {
    int32_t tierId = 0;

    void fields(auto& io) { io(tierId); }
};

// Names the tier again, so that it can be added to the collected ones without a new 931.
struct CMSG_NEWBIE_CHARGE_REWARDED : Message<CMSG_NEWBIE_CHARGE_REWARDED, 933> {
    int32_t tierId = 0;

    void fields(auto& io) { io(tierId); }
};

struct CMSG_REQ_NEWBIE_INVEST : Message<CMSG_REQ_NEWBIE_INVEST, 934> {};

struct CMSG_SYN_NEWBIE_INVEST : Message<CMSG_SYN_NEWBIE_INVEST, 935> {
    bool joined = false;
    /// The investment rows collected.
    std::vector<int32_t> collected;

    void fields(auto& io) { io(joined, listOf<int16_t>(collected)); }
};

struct CMSG_REQ_NEWBIE_INVEST_REWARD : Message<CMSG_REQ_NEWBIE_INVEST_REWARD, 936> {
    int32_t rowId = 0;

    void fields(auto& io) { io(rowId); }
};

struct CMSG_NEWBIE_INVEST_REWARDED : Message<CMSG_NEWBIE_INVEST_REWARDED, 937> {
    int32_t rowId = 0;

    void fields(auto& io) { io(rowId); }
};

struct CMSG_REQ_BUY_NEWBIE_INVEST : Message<CMSG_REQ_BUY_NEWBIE_INVEST, 938> {};

// Carries the outcome as a flag, so its arrival alone does not mean that the player has joined.
struct CMSG_NEWBIE_INVEST_JOINED : Message<CMSG_NEWBIE_INVEST_JOINED, 939> {
    bool joined = false;

    void fields(auto& io) { io(joined); }
};

struct CMSG_REQ_NEWBIE_SIGN : Message<CMSG_REQ_NEWBIE_SIGN, 940> {};

struct CMSG_SYN_NEWBIE_SIGN : Message<CMSG_SYN_NEWBIE_SIGN, 941> {
    uint8_t signsDone = 0;
    // The count cannot tell this: 3 signs done with true means that the fourth is open now.
    bool canSignToday = false;

    void fields(auto& io) { io(signsDone, canSignToday); }
};

struct CMSG_REQ_NEWBIE_SIGN_REWARD : Message<CMSG_REQ_NEWBIE_SIGN_REWARD, 942> {};
struct CMSG_REQ_NEWBIE_FLOWER : Message<CMSG_REQ_NEWBIE_FLOWER, 943> {};

/// Its fields lie at odd offsets.
struct CMSG_SYN_NEWBIE_FLOWER : Message<CMSG_SYN_NEWBIE_FLOWER, 944> {
    uint8_t today = 0;
    uint16_t stage = 0;
    /// Today's windows whose flower has been collected.
    std::vector<int32_t> collectedWindows;

    // With no padding, today takes byte 0, stage bytes 1 and 2, and the list starts at byte 3.
    void fields(auto& io) { io(today, stage, listOf<int16_t>(collectedWindows)); }
};

struct CMSG_REQ_NEWBIE_FLOWER_REWARD : Message<CMSG_REQ_NEWBIE_FLOWER_REWARD, 945> {};
