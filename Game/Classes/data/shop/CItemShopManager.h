#pragma once

#include "base/CallbackList.h"
#include "base/DelayCaller.h"
#include "base/SSString.h"
#include "config/shop/CItemShopConfig.h"
#include "data/Manager.h"
#include "data/player/ILogicState.h"
#include "data/player/IUserListener.h"

#include <map>
#include <vector>

struct CMSG_ANSWER_USE_SPECIAL_ITEM;
struct CMSG_ITEM_SHOP_BUY_RETURN;
struct CMSG_NOTICE_GET;
struct CMSG_SYN_ITEM_SHOP_INFO;
struct CMSG_VIP_ITEM_RESULT;
struct CMSG_VIP_LOGIN_INFO;

/// Where a purchase was made. Those whose goods go into the bag show them flying in.
enum class SHOP_TYPE_BUY_CLICK { BuyAndUse = 0, ItemShop = 1, BuyAndUseBatch = 2, LeagueShop = 3, DragonShop = 4 };

struct VipEveryDayLoginInfo {
    bool show = false;
    int loginDays = 0;
    /// The VIP points of this login, and of the next.
    int points = 0;
    int nextPoints = 0;
};

/// The entries of every shop that sells items, and the purchases from them. It also grants the VIP level's bonuses
/// and shows the tips that follow the use of VIP and march items. A soft restart clears nothing: the next login's
/// VIP message loads the entries again.
/// The banner's text for another player's find: the notice row's text with the player's name and the hero's, or
/// the player's name, how the item was had and its name. Placeholders stay for what is unknown; empty without a row.
SSString describeNoticeGet(const CMSG_NOTICE_GET& find);

class CItemShopManager : public Manager<CItemShopManager>, public ILogicState, public IUserListener {
public:
    /// Pointers and references to entries last until the server sends new ones: keep the shop id.
    const std::vector<ItemShopInfo>& getItemShopInfo() const { return m_entries; }
    const ItemShopInfo* getItemShopInfoByShopId(int shopId) const { return findRow(m_entriesById, shopId); }
    const std::vector<ItemShopInfo>& getItemShopInfoByType(ITEM_SHOP_TYPE type) const;
    /// What is on offer at the town hall's level: the hot entries that cost gold, or the entries of one shop.
    std::vector<ItemShopInfo> getItemShopInfoByHotItem() const;
    std::vector<ItemShopInfo> getItemShopInfoShowItem(ITEM_SHOP_TYPE type) const;

    void setItemShopData(std::vector<ItemShopInfo> entries);
    void setCurItemShopVersion(int version) { m_version = version; }
    void reqItemShopInfo() const;
    void reqBuyShopItem(int shopId, int count, SHOP_TYPE_BUY_CLICK click, bool useAtOnce);

    /// Called after every purchase.
    void bindDragonShop(const CallbackOwner* owner, std::function<void()> callback);
    void unBindDragonShop(const CallbackOwner* owner) { m_purchaseListeners.unbind(owner); }

    /// Called after every tip about an item used on a march.
    void bindMarchSpeedItem(const CallbackOwner* owner, std::function<void()> callback);
    void unBindMarchSpeedItem(const CallbackOwner* owner) { m_marchItemListeners.unbind(owner); }
    void showSysTemTipByMarchAction(ITEM_SHOP_TYPE type);
    /// Closes the march speed-up dialog after that long. Less than a second changes nothing.
    void setMarchSpeedEndingTime(int seconds);

    const VipEveryDayLoginInfo& getVipEveryDayLoginInfo() const { return m_vipLogin; }
    /// Positive while VIP is in force, which it always is.
    int getVipEndingTime() const { return 1; }
    void setVipEndingTime(int seconds);

    LogicStateType getType() const override { return LogicStateType::Vip; }
    void calculateState() override;

    using IUserListener::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;

private:
    void init() override;

    void onShopList(const CMSG_SYN_ITEM_SHOP_INFO& message);
    void onBought(const CMSG_ITEM_SHOP_BUY_RETURN& message);
    void onVipLogin(const CMSG_VIP_LOGIN_INFO& message);
    void onVipItemUsed(const CMSG_VIP_ITEM_RESULT& message);
    void onMarchItemUsed(const CMSG_ANSWER_USE_SPECIAL_ITEM& message);
    void onRareFind(const CMSG_NOTICE_GET& message);

    std::vector<ItemShopInfo> m_entries;
    std::map<int, ItemShopInfo> m_entriesById;
    std::map<ITEM_SHOP_TYPE, std::vector<ItemShopInfo>> m_entriesByType;
    int m_version = 0;
    SHOP_TYPE_BUY_CLICK m_lastClick = SHOP_TYPE_BUY_CLICK::BuyAndUse;
    VipEveryDayLoginInfo m_vipLogin;
    int m_vipEnd = 0;
    DelayCallerPtr m_marchArrival;
    CallbackList<> m_purchaseListeners;
    CallbackList<> m_marchItemListeners;
};
