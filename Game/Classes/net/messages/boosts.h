#pragma once

#include "net/Message.h"

/// The boost kind of the peace shield.
inline constexpr int kShieldBoostKind = 2;

struct CMSG_CITY_BUFF_USE : Message<CMSG_CITY_BUFF_USE, 273> {
    uint8_t kind = 0;
    int32_t itemId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(kind, itemId, count); }
};

/// Buys the item with gold and uses it.
struct CMSG_CITY_BUFF_GET_USE : Message<CMSG_CITY_BUFF_GET_USE, 274> {
    uint8_t kind = 0;
    int32_t itemId = 0;
    int32_t count = 1;

    void fields(auto& io) { io(kind, itemId, count); }
};

/// Asks whether a shield would cost the player trophy rank.
struct CMSG_CHECK_CUP_FOR_SHIELD_REQUEST : Message<CMSG_CHECK_CUP_FOR_SHIELD_REQUEST, 276> {
    /// Boost kind, item id and count; a count of 0 is a purchase.
    std::vector<int32_t> use;

    void fields(auto& io) { io(listOf<uint16_t>(use)); }
};

struct CMSG_CHECK_CUP_FOR_SHIELD_RETURN : Message<CMSG_CHECK_CUP_FOR_SHIELD_RETURN, 277> {
    static constexpr int32_t kAbsent = -1;

    bool hasWarning() const { return warning[2] != kAbsent; }

    /// The request's values.
    std::vector<int32_t> use;
    /// The values for the warning's text.
    int32_t warning[4] = {kAbsent, kAbsent, kAbsent, kAbsent};

    void fields(auto& io) { io(listOf<uint16_t>(use), warning); }
};

struct MSG_STATUS_INFO {
    int32_t buffId = 0;
    int32_t totalSeconds = 0;
    int32_t secondsLeft = 0;
    /// Travels after the last entry; the client has no use for it.
    int32_t extra = 0;

    void fields(auto& io) { io(idOf(IdKind::Boost, buffId), totalSeconds, secondsLeft); }
};

/// Every active boost.
struct CMSG_STATUS_INFO : Message<CMSG_STATUS_INFO, 740> {
    std::vector<MSG_STATUS_INFO> boosts;

    void fields(auto& io)
    {
        io(listOf<uint16_t>(boosts));
        for (MSG_STATUS_INFO& boost : boosts)
            io(boost.extra);
    }
};

struct CMSG_STATUS_ITEM_USED : Message<CMSG_STATUS_ITEM_USED, 741> {
    int32_t itemId = 0;

    void fields(auto& io) { io(itemId); }
};

struct MSG_STATUS_COOL_DOWN {
    int32_t buffId = 0;
    int32_t secondsLeft = 0;

    void fields(auto& io) { io(buffId, secondsLeft); }
};

struct CMSG_STATUS_EXTRA_INFO : Message<CMSG_STATUS_EXTRA_INFO, 742> {
    std::vector<MSG_STATUS_COOL_DOWN> coolDowns;

    void fields(auto& io) { io(listOf<uint16_t>(coolDowns)); }
};
