#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/troops/TroopCountPanel.h"
#include "base/NumberValue.h"

#include <vector>

struct FariyData;

/// Trains troops at the training grounds: how many, what they cost against what the player holds, how long they
/// take and the gold to train them at once. It trains normally, at once for gold, or normally and then opens the
/// item speed-up dialog. While a batch runs it shows that batch's troops and count. The troop manager refreshes the
/// open dialog on every training message.
class CFariyProduceUI : public IUniqueDialog<CFariyProduceUI> {
public:
    struct ShowData {
        /// The training building's slot.
        int slot = 0;
        int troopKind = 0;
    };

    /// Opens nothing while the city has no training building.
    static void showUI(bool flag, const ShowData& data);

    CFariyProduceUI();
    ~CFariyProduceUI() override;

    const char* getUIFilePath() const override { return "ui/fairypro.csb"; }

    /// Only the first show's building and troop type count; a show over the open dialog changes nothing.
    void handleCustomData(const ShowData& data);
    void initData(const ShowData&) {}

    /// Reads the batch, the troop type and the limit again.
    void refreshData();
    /// Reads the batch again and draws the page as it opens; the troop manager calls it when the batch changes.
    void refreshBatch()
    {
        refreshData();
        initControls();
    }
    void initControls() override;

    int getCount() const { return m_panel.getCount(); }
    int getMaxCount() const { return m_panel.getMaxCount(); }
    int getTroopType() const { return m_troopType; }
    bool isRunning() const { return m_running; }

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void changeMaxByType();
    void onSilderChange();
    void addCurrentFair(int count);
    static int onClickFariy(int value) { return value; }
    void onClickSpeedUp();
    void updateOwnResource() {}
    void showAllResourceLock() {}
    void initOpenFariy() {}
    void initResourceEffect() {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    const FariyData* troopRow() const;
    int64_t needOf(int perTroop) const;
    int secondsToTrain() const;
    int64_t getGold() const;
    /// The slot's building still trains: nothing is sent for another.
    bool canSend() const;

    void refreshAll();
    void showNeedResource();
    void showBtns();
    void showCreateTime();
    void updateGoldNum();
    void showOwnFairyNum();

    void onClickNormalCreate();
    void onClickGoldCreate();
    void onClickItem();

    int m_slot = 0;
    int m_troopType = 12;
    /// Without a training building the count and its maximum stay at 10,000.
    TroopCountPanel m_panel{10'000, 10'000};
    bool m_running = true;
    std::vector<NumberValue> m_limits;

    engine::Button* m_pBtnNormal = nullptr;
    engine::Button* m_pBtnGold = nullptr;
    engine::Button* m_pBtnItem = nullptr;
    engine::Text* m_pTextNumMax = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Text* m_pTextOwn = nullptr;
};
