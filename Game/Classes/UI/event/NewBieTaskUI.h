#pragma once

#include "UI/event/NewBieTierBar.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/NumberValue.h"

#include <array>
#include <vector>

class SimpleTable;

/// One newcomer quest, with its progress, rewards and its claim or go-to button; or, in the tier list, one reward
/// tier with whether it is reached.
class NewBieTaskCell : public IBaseUIComponent {
public:
    static NewBieTaskCell* createCell(int questId);
    static NewBieTaskCell* createCell(const std::vector<IDValue>& rewards, int threshold);
    void setTaskId(int questId) { taskId = questId; }
    int getTaskId() const { return taskId; }
    void refreshUI();
    void refreshUI(const std::vector<IDValue>& rewards, int threshold);
    void clickButton();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    int taskId = 0;
    engine::ImageView* m_pImgActivity_icon = nullptr;
    engine::Text* m_pTextCity_lv = nullptr;
    engine::Widget* m_pBtnGo = nullptr;
    engine::Text* m_pTextGo = nullptr;
    engine::Node* m_pReceive = nullptr;
    engine::Node* m_pImgReceive = nullptr;
    std::vector<engine::Node*> iconNodes;
};

/// The newcomers' quests in four tabs that open day by day, with the event's time left, the score and the bar
/// towards the next reward tier.
class NewBieTaskUI : public IUniqueDialog<NewBieTaskUI> {
public:
    static constexpr int kTabs = 4;

    const char* getUIFilePath() const override { return "ui/activity_22_day_Varnesk.csb"; }
    void initData();

    /// The quest manager's change callback.
    void refreshUI();
    /// The score changed.
    void refreshTipUI();
    void refreshTable();
    void clickCheckBox(int tab);
    int getSelectedTab() const { return selectedTab; }
    const std::vector<int>& getQuestIds() const { return questIds; }
    const NewBieTierBar& getBar() const { return m_bar; }
    NewBieTaskCell* rowAt(int index) const;

    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    struct TabRow {
        const char* button;
        const char* highlight;
        int tab;
    };

    void showTab(int tab);
    void refreshCount();
    void refreshSchedule();
    void refreshCheckBox();
    void getDataSource();
    void reloadAll();
    void updateItem();
    void showReward();
    void onClickHelp();

    SimpleTable* tableView = nullptr;
    int selectedTab = 0;
    std::vector<int> questIds;
    std::vector<engine::Node*> rewardPlaces;
    NewBieTierBar m_bar;

    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextSchedule = nullptr;
    engine::Node* m_pNodeReward = nullptr;
    engine::Node* m_pPanelbaglist = nullptr;
    std::array<engine::CheckBox*, kTabs> m_checkBoxes{};
    TabBar<TabRow> m_tabs;
    std::array<engine::Node*, kTabs> m_badges{};
    std::array<engine::Text*, kTabs> m_badgeTexts{};
};

/// Every reward tier of the newcomers' quests, the reached ones marked, with the bar towards the next.
class NewBieTaskHelpUI : public IUniqueDialog<NewBieTaskHelpUI> {
public:
    const char* getUIFilePath() const override { return "ui/activity_22_day_Varnesk_1.csb"; }
    void initData();
    void refreshUI() { m_bar.refreshLoadingBar(); }
    void refreshTipUI() { m_bar.refreshLoadingBar(); }
    void updateItem();
    const NewBieTierBar& getBar() const { return m_bar; }
    NewBieTaskCell* rowAt(int index) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void showReward();

    SimpleTable* tableView = nullptr;
    std::vector<std::vector<IDValue>> tierRewards;
    std::vector<int> thresholds;
    std::vector<engine::Node*> rewardPlaces;
    NewBieTierBar m_bar;
    engine::Node* m_pPanelbaglist = nullptr;
    engine::Node* m_pNodeReward = nullptr;
};
