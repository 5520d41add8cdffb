#pragma once

#include "net/Message.h"

struct CMSG_VIP_LOGIN_INFO : Message<CMSG_VIP_LOGIN_INFO, 63> {
    /// Set on the day's first login.
    bool show = false;
    int32_t loginDays = 0;
    int32_t points = 0;
    int32_t nextPoints = 0;

    void fields(auto& io) { io(show, loginDays, points, nextPoints); }
};

struct CMSG_VIP_ITEM_RESULT : Message<CMSG_VIP_ITEM_RESULT, 64> {
    int32_t itemId = 0;
    int32_t value = 0;

    void fields(auto& io) { io(itemId, value); }
};

struct CMSG_VIP_ITEM_END_REQUEST : Message<CMSG_VIP_ITEM_END_REQUEST, 465> {};

struct CMSG_ITEM_SHOP_INFO_REQUEST : Message<CMSG_ITEM_SHOP_INFO_REQUEST, 530> {
    /// Of the shop table that the client holds.
    int32_t version = 0;

    void fields(auto& io) { io(version); }
};

/// Replaces every entry of every shop.
struct CMSG_SYN_ITEM_SHOP_INFO : Message<CMSG_SYN_ITEM_SHOP_INFO, 531> {
    struct Entry {
        int32_t shopId = 0;
        int32_t type = 0;
        int32_t hallLevel = 0;
        bool hot = false;
        int32_t priceKind = 0;
        int32_t price = 0;
        int32_t itemId = 0;
        int32_t itemCount = 0;

        void fields(auto& io)
        {
            io(shopId, type, hallLevel, hot, priceKind, price, idOf(IdKind::Item, itemId), itemCount);
        }
    };

    std::vector<Entry> entries;

    void fields(auto& io) { io(listOf<uint16_t>(entries)); }
};

struct CMSG_ITEM_SHOP_BUY_REQUEST : Message<CMSG_ITEM_SHOP_BUY_REQUEST, 532> {
    int32_t shopId = 0;
    int32_t count = 0;
    bool useAtOnce = false;

    void fields(auto& io) { io(shopId, count, useAtOnce); }
};

struct CMSG_ITEM_SHOP_BUY_RETURN : Message<CMSG_ITEM_SHOP_BUY_RETURN, 533> {
    int32_t shopId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(shopId, count); }
};

/// An item has been used on a march.
struct CMSG_ANSWER_USE_SPECIAL_ITEM : Message<CMSG_ANSWER_USE_SPECIAL_ITEM, 770> {
    int32_t itemId = 0;
    /// 0 for success.
    uint8_t result = 0;

    void fields(auto& io) { io(itemId, result); }
};

/// Somebody has obtained a rare item or hero.
struct CMSG_NOTICE_GET : Message<CMSG_NOTICE_GET, 898> {
    /// A NoticeGetType.
    int32_t type = 0;
    int32_t id = 0;
    /// Chooses the word for how an item was obtained.
    int32_t flag = 0;
    std::string playerName;

    void fields(auto& io) { io(type, id, flag, playerName); }
};
