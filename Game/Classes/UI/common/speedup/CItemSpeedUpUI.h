#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/ItemSpeedUpType.h"

#include <array>
#include <functional>
#include <vector>

class ItemCellUI;
struct itemSpeedUpData;

/// One page of speed-up items: three places, -1 for an empty one.
struct ItemSpeedUpCellData {
    std::array<int, 3> itemIds{-1, -1, -1};
};

/// A page of the speed-up dialog.
class CItemSpeedUpCell : public IBaseUIComponent {
public:
    static CItemSpeedUpCell* create(const ItemSpeedUpCellData& page);

    /// Chooses the page's first item on the open dialog.
    void clickFirst() const;
    /// Marks the icons of that item and unmarks the others.
    void updateSelect(int itemId);
    /// Has every icon show its item again.
    void updateAllItem();
    ItemCellUI* getIcon(size_t place) const { return place < m_icons.size() ? m_icons[place] : nullptr; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void initItemUI(size_t place, int itemId);
    static void onClick(int itemId);

    std::array<ItemCellUI*, 3> m_icons{};
    std::array<engine::Node*, 3> m_bags{};
    std::array<engine::Text*, 3> m_names{};
    int m_firstId = -1;
};

/// Shortens a running job of the city with speed-up items from the bag: the time left, the items of the job's kind
/// that the player owns, a count and a use button. The job's manager answers the use by refreshing the dialog, and
/// closes it when the job ends. It never offers gold.
class CItemSpeedUpUI : public IUniqueDialog<CItemSpeedUpUI> {
public:
    struct ShowData {
        /// The slot for building work, otherwise 0.
        int target = 0;
        /// Set by an opener that has just asked for the job to start.
        bool flag = false;
        itemSpeedUpType job = itemSpeedUpType::None;
        /// Called when the dialog closes, and in place of opening when the player owns none of the job's items.
        std::function<void()> onNoItem = nullptr;
    };

    /// Nothing opens for a job none of whose items the player owns; the request's callback runs instead.
    static void showUI(bool flag, const ShowData& request);

    const char* getUIFilePath() const override { return "ui/props_accelerate.csb"; }
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    /// Hands the open dialog a request: every show does so.
    void initData(const ShowData& request);

    /// These two act only when the dialog shows that job (and, for building work, that slot). A quiet refresh plays
    /// no effect.
    void updateUI(itemSpeedUpType job, int target, bool quiet);
    void destoryCloseUI(itemSpeedUpType job, int target);
    /// Shows the player's own request for help with the job anew.
    void updateHelpUI();

    void onClickItem(int itemId);
    void updateItemSelect(int itemId);
    void updateList();
    void runEffect();
    /// Sends the job's item request and then the after-use callback.
    void clickItemIdCount(int itemId, int count);
    void addItemNum(int count);
    void setCanClick(bool) {}

    itemSpeedUpType getJob() const { return m_job; }
    int getTarget() const { return m_target; }
    int getSelectedItem() const { return m_selected; }
    int getCount() const { return m_count.getCount(); }
    int getMaxCount() const { return static_cast<int>(m_count.getMost()); }
    const std::vector<int>& getOwnedItems() const { return m_owned; }

    /// The tutorial's hook: called right after each item request.
    std::function<void()> m_afterUse;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    struct JobTimes {
        int left = 0;
        int total = 0;
    };

    const itemSpeedUpData* row() const;
    JobTimes jobTimes(int refreshTarget) const;
    int timeToBuyNow() const;
    void refreshDataVec();
    void initList();
    void updateTime(int total, int left);
    void closeSoon();
    void clickOK();
    /// Ends a job that is already free as its own queue row does, with no item.
    void finishFree();
    void showInTextField();
    void onSilderChange();
    void onTextFieldUpdate();
    void addSliderPercent(float level);
    void decSliderPercent(float level);
    void onClickLeft();
    void onClickRight();
    void onPageScroll();
    /// Greys an arrow that has no page to go to, so that it does not seem to fail.
    void updateArrows();

    itemSpeedUpType m_job = itemSpeedUpType::None;
    int m_target = 0;
    std::function<void()> m_onClose;
    bool m_waiting = false;
    /// The job is down to its free time: "Use" finishes it for nothing.
    bool m_free = false;
    std::vector<int> m_owned;
    std::vector<CItemSpeedUpCell*> m_cells;
    int m_selected = 0;
    CountStepper m_count;
    int m_lastPage = 0;

    engine::Text* m_pTextTime = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Text* m_pTextPrompt = nullptr;
    engine::PageView* m_pPageView = nullptr;
    engine::Node* m_pNodeTime = nullptr;
    engine::Text* m_pTextNumMax = nullptr;
    engine::TextField* m_pTextNum = nullptr;
    engine::Text* m_pTextFree_time = nullptr;
    engine::Node* m_pNodeHelp = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::Button* m_pBtnTrue = nullptr;
    engine::Text* m_pTextTrue = nullptr;
    SSString m_useTextId;
    engine::Button* m_pBtnLeft = nullptr;
    engine::Button* m_pBtnRight = nullptr;
};

/// Whether the free time of the city applies to the job: building work and research only.
bool hasFreeTime(itemSpeedUpType job);
/// The seconds that items must make up: what is left less the free time, where the job has one. A job that is
/// already free needs none, so that no item is spent on what the free finish does for nothing.
int speedUpTimeToBuy(itemSpeedUpType job, int left, int freeTime);
/// Whether what is left of a running job is within its free time, so that it can be finished now for nothing.
bool speedUpFinishesFree(itemSpeedUpType job, int left, int freeTime);
/// How many of an item the job can use: enough to cover the time, at most what is owned. An item without a positive
/// value is of no use.
int speedUpMaximum(int timeToBuy, int value, int owned);
/// The count the slider starts at: all, or one less when all would overshoot, unless the job is short and the item
/// small.
int speedUpDefaultCount(int maximum, int timeToBuy, int value);
/// What a held plus button adds at a step of the hold: 1 for a tap and the first steps, then 2 to the power of the
/// step, and nothing from step 32 on (the hold's last step is 100).
int speedUpHoldIncrement(float step);
/// The bar's start for the action that runs it to the end: the share still to go, in whole percent. 0 without a
/// total.
int speedUpBarStart(int total, int left);
