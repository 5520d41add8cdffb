#pragma once

#include "config/enums/ItemShopType.h"
#include "data/Manager.h"
#include "data/player/ILogicState.h"
#include "net/messages/boosts.h"

#include <map>

/// A boost. Its id is a buff id, which a boost item names as its value.
struct CityPlusData {
    int secondsLeft() const;

    int id = 0;
    /// On the local second clock.
    int endTime = 0;
    int totalTime = 0;
};

struct CityPlusCDData {
    int secondsLeft() const;

    int id = 0;
    int endTime = 0;
};

/// What a shop asks for a boost item; all 0 when it does not sell it.
struct ShopItem {
    int itemId = 0;
    int price = 0;
    /// The matching shop entries.
    std::vector<int> shopIds;
};

/// The city's timed boosts, such as the shield, and their cool-downs. A boost grants its effect until the server
/// sends a list without it, even when its time is over.
class CCityPlusManager : public Manager<CCityPlusManager>, public ILogicState {
public:
    ~CCityPlusManager() override;

    /// The active boost with the same effect type as a buff effect, an item, or any item of a boost kind; or null.
    const CityPlusData* getData(int buffEffectId) const;
    const CityPlusData* getDataByItemId(int itemId) const;
    const CityPlusData* getDataByCityPlusType(int kind) const;
    /// Null when the server has reported no cool-down for the kind.
    const CityPlusCDData* getCDDataByCityPlusID(int kind) const;
    /// The next call overwrites the record.
    const ShopItem& getShop(ITEM_SHOP_TYPE shop, int itemId);

    /// Uses owned items, or buys one and uses it, if isCanSend allows.
    void sendNormalUse(int kind, int itemId, int count);
    void sendGoldUse(int kind, int itemId);
    /// False during a cool-down, which it explains to the player. Also false for a shield: that is put to the
    /// server, whose answer carries the use on. A count of 0 is a purchase.
    bool isCanSend(int kind, int itemId, int count);
    /// These three check nothing.
    void sendGoldAndNormalUse(int kind, int itemId, int count);
    void realNormalMessage(int kind, int itemId, int count);
    void realGoldMessage(int kind, int itemId);

    /// Rebuilds the open boost dialogs and the main screen's boost rows.
    void refreshPlusUI();
    /// The same, and the resource buildings: once, at the end of this frame, however often it is asked for.
    void refreshUI();
    /// The boosts count down by their ends on the local clock, so these have nothing to do.
    void updateAllTime() {}
    void delayCall() {}

    LogicStateType getType() const override { return LogicStateType::CityBoosts; }
    void calculateState() override;

private:
    void init() override;
    void onBoosts(const CMSG_STATUS_INFO& message);
    void onItemUsed(const CMSG_STATUS_ITEM_USED& message);
    void onCoolDowns(const CMSG_STATUS_EXTRA_INFO& message);
    void onShieldChecked(const CMSG_CHECK_CUP_FOR_SHIELD_RETURN& message);
    void reopenDetail() const;
    void refreshUINow();

    std::map<int, CityPlusData> m_boosts;
    std::map<int, CityPlusCDData> m_coolDowns;
    ShopItem m_shopItem;
};
