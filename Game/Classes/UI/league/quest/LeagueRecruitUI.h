/*
 * Declares the quest dialog and its four tabs, which derive from CTab and are held by value in the
 * dialog. CTab is both the table's data source and the reader of its own layout; a tab supplies
 * Initialize and the row count and, if it has table rows, createCell and fillCell. The dialog does
 * the switching and passes server messages on to the tabs' refresh methods, while the tabs keep
 * the data their rows are drawn from.
 */
#pragma once

#include "Engine/widgets/ScrollView.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "config/league/LeagueQuestConfigManager.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueQuest.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

class IBaseUIComponent;
namespace engine {
class CheckBox;
class LoadingBar;
class ListView;
class Text;
class Widget;
} // namespace engine

/// The league's quests, in four tabs: the player's own quest and the quests on offer, the rewards, the members'
/// ranking and the history of quests taken and handed in.
class LeagueRecruitUI : public IUniqueDialog<LeagueRecruitUI> {
public:
    // Sizes the button and panel arrays and the tables that fill them, so a new tab needs an entry
    // in each.
    static constexpr int kTabs = 4;
    // The values are used as indices into m_buttons and m_panels, and the layout's button names
    // are the value plus one: Ranking is 2 and its button is m_pButton_3.
    enum Tab { MyTask = 0, Rewards = 1, Ranking = 2, History = 3 };

    /// One quest on offer.
    struct ClientQuestInfo {
        int32_t questId = 0;
        std::string takerName;
        int32_t takerKind = 0;
        // A plain pointer that does not own the row; null until one is assigned.
        const LeagueQuestConfigManager::Quest* row = nullptr;
        /// In the list as the server sent it, from 0; quests unknown to the table counted too.
        int32_t position = 0;
    };

    /// What the four tabs share: their layout, their table and a pool of the cells it shows.
    class CTab : public BaseTableViewDataSource, public SimpleCSReader {
    public:
        ~CTab() override;

        // Must agree with the data fillCell reads, because the indices passed there come from this
        // count.
        int numberOfCellsInTableView(engine::TableView*) override = 0;
        /// Reads the layout, binds it and answers its root.
        virtual engine::Node* Initialize() = 0;
        // Calls Initialize, so a tab is built through this method and not by calling Initialize
        // directly. The returned root is hidden.
        engine::Node* InitWithParent(engine::Node* parent);
        engine::Node* root() const { return m_root; }
        // Set by the dialog on the first visit to the rewards, ranking or history tab, so that
        // listeners and first requests are not repeated. The first tab is wired in initControls
        // and does not use it.
        bool isSetUp() const { return m_setUp; }
        void setSetUp() { m_setUp = true; }

    protected:
        engine::Node* getCellAtIdx(int index, bool fill) override;
        void recycleCell(engine::TableViewCell* cell) override;
        // Null suits a tab without table rows; getCellAtIdx passes it on.
        virtual IBaseUIComponent* createCell() { return nullptr; }
        // May get a cell that was used for another row, so an override has to set everything that
        // differs between rows.
        virtual void fillCell(IBaseUIComponent*, int) {}

        engine::Node* m_root = nullptr;
        bool m_setUp = false;
        // Cells waiting for use. The references keep them alive while they are outside the table,
        // and the one returned last is handed out first.
        std::vector<engine::Ref<IBaseUIComponent>> m_pool;
    };

    /// The player's quest, and the quests on offer.
    class CMyTask : public CTab {
    public:
        int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(m_quests.size()); }
        engine::Node* Initialize() override;
        void refreshList(const CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO& list);
        void refreshInfo(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& state);
        const std::vector<ClientQuestInfo>& quests() const { return m_quests; }
        bool canTake() const { return m_canTake; }
        const std::string& pendingTip() const { return m_pendingTip; }

    protected:
        IBaseUIComponent* createCell() override;
        void fillCell(IBaseUIComponent* cell, int index) override;

    private:
        void keepTip(std::string textId, int32_t questId);

        std::vector<ClientQuestInfo> m_quests;
        bool m_canTake = true;
        /// Shown once the server's state no longer holds the quest it was kept for.
        std::string m_pendingTip;
        int32_t m_pendingQuest = 0;

        engine::Node* m_pPanelTask_1 = nullptr;
        engine::Node* m_pPanelTask_2 = nullptr;
        engine::Node* m_pListViewAll = nullptr;
        engine::Text* m_pTextDes_2 = nullptr;
        engine::Text* m_pTextDes_9 = nullptr;
        engine::Text* m_pTextDes_11 = nullptr;
        engine::Text* m_pTextBtn_5 = nullptr;
        engine::Widget* m_pButton_3 = nullptr;
        engine::LoadingBar* m_pLoadingBarBar = nullptr;
        engine::Text* m_pText_11 = nullptr;
        engine::Text* m_pTextDes_4 = nullptr;
        engine::Text* m_pTextDes_5 = nullptr;
        engine::Text* m_pTextBtn_3 = nullptr;
        engine::Text* m_pTextBtn_1 = nullptr;
        engine::Widget* m_pButton_1 = nullptr;
        engine::Widget* m_pButton_2 = nullptr;
        // Naming the class here also declares it in the enclosing namespace, so its header is not
        // needed.
        class LeagueTaskIcon* m_icon = nullptr;
    };

    /// The reward tiers of the player's points and of the ranks.
    class CRward : public CTab {
    public:
        // The rewards go into a ListView, so the table interface inherited from CTab has no rows
        // to offer.
        int numberOfCellsInTableView(engine::TableView*) override { return 0; }
        engine::Node* Initialize() override;
        // Ignores the sender. Choosing the sub-tab that is already open does nothing, not even a
        // refresh.
        void onTabClicked(engine::Node* sender, uint8_t subTab, const char* marker);
        void refreshList(const CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO& info);
        uint8_t subTab() const { return m_subTab; }

    private:
        /// The points' tiers or the ranks' rewards.
        struct SubTab {
            const char* button;
            const char* highlight;
            // Index of the list to read in the award message; it becomes m_subTab.
            uint8_t subTab;
        };

        uint8_t m_subTab = 0;
        engine::Text* m_pText_1 = nullptr;
        engine::Node* m_pImage_Btn1 = nullptr;
        engine::Node* m_pImage_Btn2 = nullptr;
        engine::ListView* m_pListView_1 = nullptr;
        TabBar<SubTab> m_subTabs;
    };

    /// The league's quest totals and its members ordered by their points.
    class CRank : public CTab, public engine::TableViewDelegate {
    public:
        int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(m_standings.size()); }
        engine::Node* Initialize() override;
        // Reads the league's totals from LeagueDataManager, so it needs no message and can be
        // called whenever the tab opens.
        void refreshInfo();
        void refreshRank(const CMSG_RESPONSE_LEAGUE_QUEST_RANK_VALUE& message);
        void refreshList(const CMSG_RESPONSE_LEAGUE_MEMBER_QUEST_INFO& message);
        // The interface asks for it, but the tab is a delegate for the sake of scrolling only.
        void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
        void scrollViewDidScroll(engine::ScrollView* view) override;
        const std::vector<SLeagueMemberQuestInfo>& standings() const { return m_standings; }

    protected:
        IBaseUIComponent* createCell() override;
        void fillCell(IBaseUIComponent* cell, int index) override;

    private:
        // True goes to the start of the list, false to its end.
        void scrollTo(bool top);

        // Kept sorted by refreshList; an index here is a table row.
        std::vector<SLeagueMemberQuestInfo> m_standings;
        engine::LoadingBar* m_pLoadingBarBar = nullptr;
        engine::Text* m_pTextDes_1 = nullptr;
        engine::Text* m_pTextDes_2 = nullptr;
        engine::Text* m_pTextDes_6 = nullptr;
        engine::Text* m_pTextDes_4 = nullptr;
        engine::Widget* m_pButtonTop = nullptr;
        engine::Widget* m_pButtonBottom = nullptr;
    };

    /// Who took and handed in which quest, newest first.
    class CHistory : public CTab {
    public:
        int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(m_entries.size()); }
        engine::Node* Initialize() override;
        // Called once by the dialog, on the first visit and before the first request.
        void initList();
        void onMessage(const CMSG_LEAGUE_LATEST_RETURN& message);
        bool isRequestPending() const { return m_requestPending; }
        void setRequestPending() { m_requestPending = true; }
        const std::deque<LeagueLatestInfo>& entries() const { return m_entries; }

    protected:
        IBaseUIComponent* createCell() override;
        void fillCell(IBaseUIComponent* cell, int index) override;

    private:
        std::deque<LeagueLatestInfo> m_entries;
        // Checked by the dialog before it asks for the history, and set right after asking.
        bool m_requestPending = false;
    };

    ~LeagueRecruitUI() override;

    const char* getUIFilePath() const override { return "ui/task_main.csb"; }
    void initData();

    // The sender has to be one of m_buttons; the ranking tab's own button uses this with
    // m_buttons[Rewards] to jump there.
    void onTabClicked(engine::Node* sender);
    void refreshQuestInfo(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& state);
    int shownTab() const;

    CMyTask& myTask() { return m_myTask; }
    CRward& rewards() { return m_rewards; }
    CRank& ranking() { return m_rank; }
    CHistory& history() { return m_history; }

protected:
    // Has to run before initControls, which uses the m_pListViewAll found here as the parent of
    // the panels.
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void showPeriod();

    // The listeners reach the tabs through the dialog's address, so the tabs live exactly as long
    // as the dialog that unregisters them.
    CMyTask m_myTask;
    CRward m_rewards;
    CRank m_rank;
    CHistory m_history;
    struct TabRow {
        const char* button;
        const char* highlight;
        Tab tab;
    };
    std::array<engine::CheckBox*, kTabs> m_buttons{};
    TabBar<TabRow> m_tabBar;
    // The roots answered by InitWithParent, indexed by Tab. Their visibility is what shownTab and
    // onTabClicked go by.
    std::array<engine::Node*, kTabs> m_panels{};
    engine::Node* m_pListViewAll = nullptr;
    // A label with its text pattern; the label may be null and is tested before use.
    UITextInfo m_points;
    UITextInfo m_period;
};
