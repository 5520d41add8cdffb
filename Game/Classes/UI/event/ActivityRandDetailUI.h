#pragma once

#include "UI/event/ActivityRankMarkItemUI.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/event/CActivityManager.h"

#include <array>

class SimpleTable;

/// The introduction of a cycle event, with its score-target boxes along the bar.
class ActivityDetailCellUI : public IBaseUIComponent {
public:
    static ActivityDetailCellUI* createCell();
    void initData();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::LoadingBar* m_pLoadingBarBar = nullptr;
    engine::Text* m_pTextIntroduce = nullptr;
    engine::Node* m_pPanelBox = nullptr;
};

/// How full a target's segment of the bar is, from 0 to 1, for a score: the part of the way from the target below
/// it (or 0) to it.
float segmentFill(unsigned score, unsigned lowerBound, unsigned upperBound);

/// One score-target box on the introduction's bar; a tap tells how far the player is from it.
class ActivityLoadingBarBoxCell : public IBaseUIComponent {
public:
    static ActivityLoadingBarBoxCell* CreateCell();
    void initData(unsigned lowerBound, unsigned target, bool originMarker);
    /// How full the box's segment is, from 0 to 1, by the score when the box was made.
    float getPercent() const;
    void onClickBox();
    /// The tip that the last tap showed.
    const SSString& getTipText() const { return tipText; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    unsigned target = 0;
    SMyActionInfo standing;
    unsigned lowerBound = 0;
    unsigned upperBound = 0;
    SSString tipText;
    engine::Text* Text_1 = nullptr;
    engine::ImageView* Image_6 = nullptr;
};

/// A row of two of the event's scoring tasks; a tap on one tells how it scores.
class ActivityDetailImageCellUI : public IBaseUIComponent {
public:
    static ActivityDetailImageCellUI* CreateCell();
    /// Row `rowIndex`, from 1.
    void initData(unsigned rowIndex);
    void onClickFirstTarget() const;
    void onClickSecondTarget() const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void openHelp(unsigned position) const;

    unsigned rowIndex = 0;
    engine::ImageView* Image_14 = nullptr;
    engine::ImageView* Image_15 = nullptr;
    engine::Text* Text_26 = nullptr;
    engine::Text* Text_26_0 = nullptr;
};

/// The task positions, from 1, of a picture row's two tasks.
void calculateImageIndex(unsigned rowIndex, unsigned& first, unsigned& second);

/// One cycle event in detail: its standing, its countdown, its tasks and its two lists of rewards, which fill one
/// award a frame.
class ActivityRandDetailUI : public IUniqueDialog<ActivityRandDetailUI> {
public:
    const char* getUIFilePath() const override { return "ui/event.csb"; }

    /// A detail reply has come.
    void updateUiInfo(uint32_t actionId);
    void onClickActivityDetail();
    void onClickMarkReward();
    void onClickRankReward();
    void setButtonTouch(bool on);
    void update(float delta) override;

    int getCurrentTab() const { return currentTab; }
    /// The rows that the score-target (1) or rank (2) reward list holds so far, headers and item rows.
    size_t rewardRowCount(int tab) const { return rewardList(tab).rows.size(); }
    /// The table that shows them, which builds only the rows in view; null without its list view.
    SimpleTable* rewardTable(int tab) const { return rewardList(tab).table; }
    bool isMarkDone() const { return markDone; }
    bool isRankDone() const { return rankDone; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    /// A row of a reward list: an award's header, or a row of up to five of its rewards.
    struct RewardRow {
        Stu_Activity_Rank_Mark_Info header;
        bool isHeader = true;
        std::vector<NumberValue> rewards;
    };
    /// A reward list, shown by a table in its list view's place: an award may bring thousands of rows.
    struct RewardList {
        SimpleTable* table = nullptr;
        std::vector<RewardRow> rows;
    };

    const RewardList& rewardList(int tab) const { return tab == 2 ? m_rankList : m_markList; }
    void makeRewardTable(RewardList& list, engine::ListView* holder);
    static void clearRewards(RewardList& list);
    void dealWithMarkInfoListLogic();
    void dealWithRankRewardListLogic();
    /// One award into a list; false once the list is complete.
    bool fillStep(RewardList& list, bool& restart, bool& done, bool rank);
    void selectTab(int tab);

    uint32_t actionId = 0;
    int currentTab = 1;
    bool resetPending = false;
    uint32_t rowsAdded = 0;
    uint32_t rowsTotal = 0;
    bool markFilling = false;
    bool rankFilling = false;
    bool markDone = false;
    bool rankDone = false;
    bool markRestart = true;
    bool rankRestart = true;
    bool updating = false;

    std::array<engine::Widget*, 3> m_tabButtons{};
    std::array<engine::CheckBox*, 3> m_checkBoxes{};
    struct TabRow {
        const char* button;
        const char* highlight;
        void (ActivityRandDetailUI::*show)();
    };
    TabBar<TabRow> m_tabs;
    engine::Text* m_pTextTitle = nullptr;
    engine::ImageView* Image_44 = nullptr;
    engine::Node* Panel_1_0 = nullptr;
    engine::ListView* m_pListView_Info = nullptr;
    engine::ListView* m_pListView_Reward = nullptr;
    engine::ListView* m_pListView_RankReward = nullptr;
    RewardList m_markList;
    RewardList m_rankList;
    float m_headerHeight = 0;
    float m_itemRowHeight = 0;
    engine::Node* m_pPanelTime = nullptr;
    engine::Text* Text_3 = nullptr;
    engine::Text* m_pTextTimenum = nullptr;
    engine::Text* m_pTextMyscore = nullptr;
    engine::Text* m_pTextMyrank = nullptr;
    engine::Text* m_pTextDes = nullptr;
};
