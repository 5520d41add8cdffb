#pragma once

#include "net/HeldElements.h"
#include "net/Message.h"

// Lists inside list elements end with the frame, so that a short frame cannot announce more than it holds.

/// One line of a pack's contents.
struct GiftPackRewardItem {
    enum Type : uint32_t { Resource = 1, Item = 2, Hero = 3 };

    /// A line that a cut message begins and ends too early counts as a resource line.
    uint32_t type = Resource;
    uint32_t id = 0;
    uint32_t count = 0;
    /// Sent apart from the line, after the rest of its message.
    std::vector<uint32_t> extraValues;

    void fields(auto& io) { io(type, id, count); }
};

struct GiftPackLeagueReward {
    uint32_t first = 0;
    uint32_t second = 0;

    void fields(auto& io) { io(first, second); }
};

/// One pack, sold through one store product.
struct GiftPackConfig {
    /// Unique only inside its category.
    uint32_t packId = 0;
    uint32_t gold = 0;
    uint32_t giftGold = 0;
    /// Percent.
    uint32_t giftRatio = 0;
    std::vector<GiftPackRewardItem> rewards;
    uint32_t productId = 0;
    std::vector<GiftPackLeagueReward> leagueRewards;
    /// This and the limit are sent apart from the pack, after every category.
    uint32_t spareValue = 0;
    uint32_t limitCount = 0;

    void fields(auto& io)
    {
        io(packId, gold, giftGold, giftRatio, productId, heldElementsOf<uint16_t>(rewards),
           heldElementsOf<uint16_t>(leagueRewards));
    }
};

/// An offer that is on sale in windows that repeat.
struct GiftPackCategoryConfig {
    enum Flag : uint32_t { Limited = 1, Hot = 2, New = 4 };

    uint32_t categoryId = 0;
    uint32_t sortValue = 0;
    uint32_t flags = 0;
    /// Server seconds at which the first window opens; 0 is always on sale, without a countdown.
    int64_t startTime = 0;
    int64_t activeTime = 0;
    /// Between the end of one window and the start of the next.
    int64_t gapTime = 0;
    uint32_t spareValue = 0;
    std::vector<GiftPackConfig> packs;

    void fields(auto& io)
    {
        io(categoryId, sortValue, flags, startTime, activeTime, gapTime, spareValue, heldElementsOf<uint16_t>(packs));
    }
};

/// Every offer. What each pack and line carries besides its block follows all the blocks, in their order.
struct CMSG_GIFTPACK_INFO : Message<CMSG_GIFTPACK_INFO, 780> {
    std::vector<GiftPackCategoryConfig> categories;

    void fields(auto& io)
    {
        io(listOf<uint16_t>(categories));
        for (GiftPackCategoryConfig& category : categories) {
            for (GiftPackConfig& pack : category.packs) {
                io(pack.spareValue, pack.limitCount);
                for (GiftPackRewardItem& line : pack.rewards)
                    io(heldElementsOf<uint16_t>(line.extraValues));
            }
        }
    }
};

/// A paid purchase has been delivered. The record also describes an offer that pops up, with the fields that the
/// wire lacks filled in.
struct CMSG_CHARGE_INFO : Message<CMSG_CHARGE_INFO, 57> {
    uint32_t categoryId = 0;
    /// Not sent.
    uint32_t packId = 0;
    uint32_t gold = 0;
    uint32_t giftGold = 0;
    uint32_t giftRatio = 0;
    std::vector<GiftPackRewardItem> rewards;
    uint32_t productId = 0;
    /// Not sent.
    std::vector<GiftPackLeagueReward> leagueRewards;

    /// The gold the pack gives, with its gift: what the card shows, never a price.
    void takeGoldOf(const GiftPackConfig& pack)
    {
        gold = pack.gold;
        giftGold = pack.giftGold;
        giftRatio = pack.giftRatio;
    }

    /// The record of an offer that pops up for `pack` of the category: what a purchase of it would deliver.
    static CMSG_CHARGE_INFO offerOf(uint32_t category, const GiftPackConfig& pack)
    {
        CMSG_CHARGE_INFO offer;
        offer.categoryId = category;
        offer.packId = pack.packId;
        offer.takeGoldOf(pack);
        offer.rewards = pack.rewards;
        offer.productId = pack.productId;
        offer.leagueRewards = pack.leagueRewards;
        return offer;
    }

    void fields(auto& io)
    {
        io(categoryId, gold, giftGold, giftRatio, productId, listOf<uint16_t>(rewards));
        for (GiftPackRewardItem& line : rewards)
            io(heldElementsOf<uint16_t>(line.extraValues));
    }
};

/// How long a monthly card has left.
struct CMSG_MONTH_CARD_INFO : Message<CMSG_MONTH_CARD_INFO, 534> {
    uint32_t categoryId = 0;
    uint32_t secondsLeft = 0;

    void fields(auto& io) { io(categoryId, secondsLeft); }
};

/// Asks the client to show an offer.
struct CMSG_GIFTPACK_POP : Message<CMSG_GIFTPACK_POP, 781> {
    uint32_t categoryId = 0;

    void fields(auto& io) { io(categoryId); }
};
