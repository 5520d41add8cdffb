#pragma once

#include "net/HeldElements.h"
#include "net/Message.h"

struct ItemCount {
    int32_t itemId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(idOf(IdKind::Item, itemId), count); }
    bool operator==(const ItemCount&) const = default;
};

/// The new totals of the items listed. Id 70 goes this way only: from the game the same id is the client's log line
/// (CMSG_CLIENT_LOG in session.h).
struct CMSG_ITEM_INFO : Message<CMSG_ITEM_INFO, 70> {
    std::vector<ItemCount> items;

    void fields(auto& io) { io(heldElementsOf<uint32_t>(items)); }
};

struct CMSG_ITEM_USE : Message<CMSG_ITEM_USE, 71> {
    int32_t itemId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(itemId, count); }
};

/// What using an item has brought. It is only shown: the totals come in their own messages.
struct CMSG_ITEM_USE_RESULT : Message<CMSG_ITEM_USE_RESULT, 72> {
    enum class Kind : uint8_t { None = 0, Attribute = 1, Item = 2 };

    struct Result {
        int32_t id = 0;
        Kind kind = Kind::None;
        int64_t amount = 0;

        void fields(auto& io) { io(id, kind, amount); }
    };

    std::vector<Result> results;

    void fields(auto& io) { io(padding<4>(), heldElementsOf<uint32_t>(results)); }
};

/// Hands items in for the currency that their rows name.
struct CMSG_ITEM_SELL : Message<CMSG_ITEM_SELL, 73> {
    std::vector<ItemCount> items;

    void fields(auto& io) { io(heldElementsOf<uint32_t>(items)); }
};

/// Composes a scroll from its pieces, or a material from the grade below.
struct CMSG_ITEM_MERGE_SCROLL : Message<CMSG_ITEM_MERGE_SCROLL, 74> {
    int32_t productId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(productId, count); }
};
