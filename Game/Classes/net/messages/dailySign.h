#pragma once

#include "net/Message.h"

struct CMSG_MONTH_REFRESH_REQUEST : Message<CMSG_MONTH_REFRESH_REQUEST, 640> {};
struct CMSG_DAY_REFRESH_REQUEST : Message<CMSG_DAY_REFRESH_REQUEST, 641> {};

/// One day of the month's sign-in.
struct SignConfigInfo {
    /// From 1.
    int32_t day = 0;
    /// Gold. Day n's gives the price of the month's n-th make-up sign, whichever day that makes up.
    int32_t appendCost = 0;
    int32_t itemId = 0;
    int32_t itemCount = 0;
    /// An attribute number; 0 for none.
    int32_t resourceType = 0;
    int32_t resourceCount = 0;
    /// From which VIP level the multiplier applies; 0 for a day without a VIP bonus.
    int32_t vipLevel = 0;
    int32_t vipTimes = 0;

    void fields(auto& io)
    {
        io(day, appendCost, idOf(IdKind::Item, itemId), itemCount, resourceType, resourceCount, vipLevel, vipTimes);
    }
};

struct CMSG_SYN_SIGN_CONFIG : Message<CMSG_SYN_SIGN_CONFIG, 642> {
    std::vector<SignConfigInfo> days;

    void fields(auto& io) { io(listOf<uint16_t>(days)); }
};

/// The player's sign-in state; its numbers lie at odd offsets.
struct CMSG_SYN_SIGN_INFO : Message<CMSG_SYN_SIGN_INFO, 643> {
    bool todaySigned = false;
    int32_t daysSigned = 0;
    int32_t makeUpsMade = 0;
    bool makeUpOffered = false;
    int32_t secondsToNextDay = 0;
    int32_t secondsToNextMonth = 0;

    void fields(auto& io)
    {
        io(todaySigned, daysSigned, makeUpsMade, makeUpOffered, secondsToNextDay, secondsToNextMonth);
    }
};

struct CMSG_SIGN_REQUEST : Message<CMSG_SIGN_REQUEST, 644> {};
struct CMSG_APPEND_SIGN_REQUEST : Message<CMSG_APPEND_SIGN_REQUEST, 645> {};

struct CMSG_SIGN_SUCCESS : Message<CMSG_SIGN_SUCCESS, 646> {
    /// The day signed, less one.
    int32_t dayIndex = 0;

    void fields(auto& io) { io(dayIndex); }
};

struct CMSG_ONLINE_REWARD_REQUEST : Message<CMSG_ONLINE_REWARD_REQUEST, 650> {};

/// One reward for time spent online.
struct OnlineConfigInfo {
    int32_t index = 0;
    int32_t waitSeconds = 0;
    int32_t itemId = 0;
    int32_t itemCount = 0;

    void fields(auto& io) { io(index, waitSeconds, idOf(IdKind::Item, itemId), itemCount); }
};

struct CMSG_SYN_ONLINE_CONFIG : Message<CMSG_SYN_ONLINE_CONFIG, 652> {
    std::vector<OnlineConfigInfo> rewards;

    void fields(auto& io) { io(listOf<uint16_t>(rewards)); }
};

struct CMSG_SYN_ONLINE_REWARD : Message<CMSG_SYN_ONLINE_REWARD, 653> {
    static constexpr int32_t kNoneLeft = -1;

    int32_t index = 0;
    int32_t secondsLeft = 0;

    void fields(auto& io) { io(index, secondsLeft); }
};

struct CMSG_ONLINE_REWARD_SUCCESS : Message<CMSG_ONLINE_REWARD_SUCCESS, 654> {
    int32_t index = 0;

    void fields(auto& io) { io(index); }
};
