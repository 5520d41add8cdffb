#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/ItemShopType.h"
#include "net/messages/march.h"

#include <cstdint>
#include <functional>
#include <vector>

class ItemCellUI;
class CMarchSpeedUpItemUI;

/// Opens the speed-up dialog for one of the player's marches, with its times in whole seconds.
struct MarchSpeedUpParam {
    uint64_t marchId = 0;
    int32_t remainSeconds = 0;
    int32_t totalSeconds = 0;
};

/// The march speed-up times of a march record, in whole seconds. `remain` leaves out the time since the record came.
struct MarchSeconds {
    int total = 0;
    int remain = 0;
};
/// A march that does not move takes no time, rather than dividing by its speed of 0.
MarchSeconds marchSecondsOf(const SMarchSyncInfo& march);
/// Where the dialog's bar starts, in percent, for a march that has gone `total - remain` of `total` seconds. The
/// bar shows at least one percent gone; without a total it starts at 99 as for a march just set out.
float marchBarStart(int total, int remain);

/// The shop entries of a type that a list of march items offers: all that the player holds, and those for sale that
/// the town hall is high enough for. Each comes with the count held of its item.
struct MarchItemOffer {
    int shopId = 0;
    int owned = 0;
};
std::vector<MarchItemOffer> marchItemOffers(ITEM_SHOP_TYPE type);
/// Fills a list view with item cells for the offers of a type, each with `onUsed` when given.
void fillMarchItemList(engine::ListView* list, ITEM_SHOP_TYPE type, uint64_t marchId,
                       const std::function<void()>& onUsed);

/// Speeds one of the player's marches up with an item, held or bought. It counts down the time left and follows the
/// march's new times when the server sends them; it closes when the march arrives.
class CMarchSpeedUpUI : public IUniqueDialog<CMarchSpeedUpUI> {
public:
    using ShowData = MarchSpeedUpParam;

    CMarchSpeedUpUI();
    ~CMarchSpeedUpUI() override;

    const char* getUIFilePath() const override { return "ui/army_speed.csb"; }
    /// The march and its times, taken once when the dialog is made.
    void handleCustomData(const ShowData& data);
    /// Every show draws the stored times again.
    void initData(const ShowData& data);

    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void onRevServerMarchMsg(const CMSG_SYNC_MARCH& message);
    /// An item has been used: the held counts have changed.
    void onRevMarchSpeedActionBack();

    uint64_t getMarchId() const { return m_marchId; }
    int getRemainSeconds() const { return m_remainSeconds; }
    int getTotalSeconds() const { return m_totalSeconds; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void updateGoldNum();
    void createListCell();
    void updateUiInfo();
    void playEffect();

    uint64_t m_marchId = 0;
    int m_remainSeconds = 0;
    int m_totalSeconds = 0;
    std::vector<SMarchSyncInfo> m_marches;

    engine::Text* m_pTextBuildspeedloadper = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::ListView* m_pLayerBuildspeedlist = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::Text* m_pTextGoldnum = nullptr;
};

/// One march item of the speed-up and recall lists: its name and use, and a button that uses a held one or buys one
/// and uses it in the same request.
class CMarchSpeedUpItemUI : public CellTemplate<CMarchSpeedUpItemUI> {
public:
    /// Never null: a cell whose layout did not load is empty.
    static CMarchSpeedUpItemUI* CreateCell(int shopEntryId, int ownedCount, unsigned long long marchId);

    const char* getFilePath() const override { return "ui/army_speed_list.csb"; }
    /// Stores the values, then loads and binds the layout of a cell not yet loaded; false if it did not load.
    bool initControls(int shopEntryId, int ownedCount, unsigned long long marchId);
    /// Stores the values only; nothing is drawn again.
    void setData(int shopEntryId, int ownedCount, unsigned long long marchId);
    void updateUiInfo();
    void onClickBuyMarchSpeedUpItem();

    int getShopId() const { return m_shopId; }
    int getOwnedCount() const { return m_ownedCount; }

    /// Runs once a use has been sent; empty unless the owner sets it.
    std::function<void()> onUsed;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void sendUse(uint8_t mode, int itemOrShopId) const;

    int m_shopId = 0;
    int m_ownedCount = 0;
    uint64_t m_marchId = 0;
    const char* m_buyTextId = "vip_use_btn_buy";

    engine::Text* m_pTextGet = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Node* m_pImage_2 = nullptr;
    engine::Text* m_pTextUse = nullptr;
    ItemCellUI* m_icon = nullptr;
};
