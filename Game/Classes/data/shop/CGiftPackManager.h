#pragma once

#include "app/reload/IGameReloaded.h"
#include "base/DelayCaller.h"
#include "config/text/TextInfo.h"
#include "data/Manager.h"
#include "data/shop/IProductListener.h"
#include "net/messages/giftPack.h"

#include <deque>
#include <map>
#include <set>
#include <string>

struct ProductItem;

enum class GiftBuySuccessType : int32_t { Purchase = 0, Offer = 1 };

/// What the purchase result dialog shows: a delivered purchase, or an offer.
struct CGiftBuySuccessData {
    GiftBuySuccessType type = GiftBuySuccessType::Purchase;
    CMSG_CHARGE_INFO info;
};

/// A monthly card's end, on the monotonic second clock.
struct timeGiftData {
    int id = 0;
    int endTime = 0;
};

/// The paid gift packs on offer and what the client decides about them: which categories are in their window, in
/// what order the shop lists them, which packs wait for a payment, and what the purchase result dialog shows next.
///
/// A pack is locked while its payment is processed, under its product id, in a file of the account's own, which
/// also remembers the last town-hall level reported to analytics.
class CMessageBoxConfirm;

class CGiftPackManager : public Manager<CGiftPackManager>, public IGameReloaded, public IProductListener {
public:
    using ShopOrder = std::multimap<uint32_t, uint32_t>;

    /// Sorts a monthly card with more than this left behind the rest.
    static constexpr int64_t kMonthCardBackSeconds = 345'600;
    static constexpr uint32_t kMonthCardSortPenalty = 10'000;
    /// A window that ends sooner than this has its end watched.
    static constexpr int64_t kWatchedWindowSeconds = 7'200;

    /// The categories on offer by sort key, first the one to recommend. Drops those out of their window first.
    const ShopOrder& getAllInfo();
    const GiftPackCategoryConfig* getInfo(uint32_t categoryId) const;
    const GiftPackConfig* getSmallGiftConfig(uint32_t categoryId, uint32_t packId) const;
    /// The first pack without a pending purchase, by gold; 0 for none.
    uint32_t getFirstGiftPack(uint32_t categoryId) const;
    const GiftPackCategoryConfig* getInfoByPcId(uint32_t productId) const;

    /// The window test looks a minute ahead of the server time; the countdown does not.
    static bool isGiftPackCategoryActive(const GiftPackCategoryConfig& category, int64_t now);
    static int64_t getActiveRemainTime(const GiftPackCategoryConfig& category, int64_t now);
    bool isGiftPackCategoryActive(const GiftPackCategoryConfig& category) const;
    int64_t getActiveRemainTime(const GiftPackCategoryConfig& category) const;
    int64_t getActiveRemainTime(uint32_t categoryId) const;
    /// An active category whose every pack is pending; one without packs counts as empty.
    bool isGiftBigPackEmpty(const GiftPackCategoryConfig& category) const;

    void removeOutOfDate();
    void removePackById(uint32_t categoryId, uint32_t packId);

    /// Starts the store purchase of a pack.
    void buySmallGiftPack(uint32_t categoryId, uint32_t packId, uint32_t productId);
    /// Locks the pack of a limited category that this product sells.
    void okEvent(uint32_t productId);
    void onBuyProduct(int result, int32_t productId) override;

    /// Pending purchases, by product id.
    void addBuying(int productId);
    void buyFail(int productId);
    bool isSmallGiftInBuying(int productId) const;
    void removeOutOfBuying();
    const std::map<int, uint64_t>& getBuying() const { return m_buying; }

    const ProductItem* getItem(uint32_t productId) const;

    /// Show an offer in the purchase result dialog, or queue it there. True when the dialog is up.
    bool pop();
    bool popById(uint32_t categoryId);
    std::deque<CGiftBuySuccessData>& getPopList() { return m_popList; }
    /// Shows a delivered purchase, or queues it behind the one shown.
    void onBuySuccess(const CMSG_CHARGE_INFO& info);

    /// Seconds left on a monthly card; 0 for none.
    int getLetfTime(uint32_t categoryId) const;
    /// The effect and the countdown of the offer that the main screen advertises.
    int getCurrentEffectId();
    bool getCurrentTime(int64_t& remaining);

    /// Reports a new town-hall level once per account.
    void onUpdateLvl(int level);
    int getHomeLevel() const { return m_homeLevel; }
    void refreshUI();

    void OnGameReloaded() override;

    /// "{account}_gitf_pack.tmp"; empty while there is no account.
    const std::string& getFileName();
    void openLacolFile();
    void saveLacolFile();

private:
    friend class Manager<CGiftPackManager>;

    CGiftPackManager();
    void init() override;

    void onMessAllConfig(const CMSG_GIFTPACK_INFO& message);
    void onMessBuySuccess(const CMSG_CHARGE_INFO& message);
    void onMonthMes(const CMSG_MONTH_CARD_INFO& message);
    void onCastlePop(const CMSG_GIFTPACK_POP& message);

    void armWindowEnd();
    bool isPackPending(const GiftPackConfig& pack) const;
    bool show(const CGiftBuySuccessData& data);
    void showBox(const std::string& textId);
    /// Tells that a purchase is on its way; its delivery closes the box.
    void showWaitingBox();
    /// Reads the file of the account now logged in, once for each account.
    void readAccountFile();

    std::map<uint32_t, GiftPackCategoryConfig> m_categories;
    ShopOrder m_shopOrder;
    std::map<int, uint64_t> m_buying;
    std::map<int, timeGiftData> m_monthCards;
    std::deque<CGiftBuySuccessData> m_popList;
    int m_homeLevel = 1;
    DelayCallerPtr m_buyingTimer;
    DelayCallerPtr m_windowEndTimer;
    std::string m_fileName;
    int64_t m_fileAccount = 0;
    TextInfo m_boxText;
    /// The box that says a purchase is on its way, while it is open.
    CMessageBoxConfirm* m_waitingBox = nullptr;
    /// Products delivered before the store said it took the payment.
    std::set<int32_t> m_deliveredAhead;
};
