#pragma once

#include "base/NumberValue.h"
#include "net/Message.h"

struct CMSG_SPECIAL_STORE_REQUEST : Message<CMSG_SPECIAL_STORE_REQUEST, 310> {};

/// One of the goods on offer.
struct MSG_SPECIAL_STORE_INFO {
    uint32_t itemId = 0;
    uint8_t flag = 0;
    /// In tokens.
    uint32_t price = 0;

    void fields(auto& io) { io(idOf(IdKind::Item, itemId), flag, price); }
};

/// The store's state, after the login and after every request that changes it.
struct CMSG_SPECIAL_STORE_INFO : Message<CMSG_SPECIAL_STORE_INFO, 311> {
    uint32_t open = 0;
    /// Until the store closes when it is open, until it opens when it is closed.
    int32_t secondsLeft = 0;
    uint32_t freeRefreshes = 0;
    uint32_t refreshNumber = 0;
    std::vector<MSG_SPECIAL_STORE_INFO> goods;

    void fields(auto& io) { io(open, secondsLeft, freeRefreshes, refreshNumber, listOf<uint16_t>(goods)); }
};

struct CMSG_SPECIAL_STORE_REFRESH : Message<CMSG_SPECIAL_STORE_REFRESH, 312> {
    /// Here 1 is a free refresh and 2 a paid one.
    enum Kind : uint8_t { Free = 1, Paid = 2 };

    uint8_t kind = Paid;

    void fields(auto& io) { io(kind); }
};

struct CMSG_SPECIAL_STORE_BUY : Message<CMSG_SPECIAL_STORE_BUY, 313> {
    /// The position in the goods list.
    uint8_t index = 0;

    void fields(auto& io) { io(index); }
};

/// Carries no result: it is sent only for a purchase that went through.
struct CMSG_SPECIAL_STORE_BOUGHT : Message<CMSG_SPECIAL_STORE_BOUGHT, 314> {
    uint32_t itemId = 0;

    void fields(auto& io) { io(itemId); }
};

/// Hands hero chips in for tokens: {item id, count} each.
struct CMSG_SPECIAL_STORE_SELL : Message<CMSG_SPECIAL_STORE_SELL, 315> {
    std::vector<NumberValue> items;

    void fields(auto& io) { io(listOf<uint16_t>(items)); }
};

struct CMSG_SPECIAL_STORE_SOLD : Message<CMSG_SPECIAL_STORE_SOLD, 316> {
    static constexpr uint8_t kSold = 1;

    uint8_t result = 0;

    void fields(auto& io) { io(result); }
};
