/*
 * Runs the four-tab quest dialog and the machinery its tabs share. bindController finds the
 * widgets, initControls builds the panels under m_pListViewAll and starts listening for quest
 * messages, and initData fills in what LeagueDataManager already holds and shows the first tab.
 * Messages then refresh the tabs, while onTabClicked switches panels and sets up the other three
 * tabs the first time each is opened. The CTab methods fit a panel to its parent and recycle table
 * cells through a pool.
 */
#include "UI/league/quest/LeagueRecruitUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/league/quest/LeagueRecruitHelpUI.h"
#include "base/Countdown.h"
#include "base/SSTimer.h"
#include "data/chat/ChatManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/league.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

/// The time counters show days, hours, minutes and seconds.
constexpr unsigned kCounterParts = 3;
constexpr const char* kCellName = "cell";
/// Where each tab's file puts its table.
constexpr const char* kTablePlaceholder = "m_pListViewAll";

} // namespace

// Defined here, where IBaseUIComponent is a complete type, because destroying m_pool drops
// references to its cells.
LeagueRecruitUI::CTab::~CTab() = default;

// Builds the tab and hangs it, hidden, under the parent; the dialog decides later which panel to
// show. Without a parent the root is returned unattached and not laid out. The root takes the
// parent's size before layOut, so its children are placed for the real screen and not for the size
// in the file.
Node* LeagueRecruitUI::CTab::InitWithParent(Node* parent)
{
    Node* root = Initialize();
    m_root = root;
    if (!root || !parent)
        return root;
    root->setContentSize(parent->getContentSize());
    parent->addChild(root);
    layOut(root);
    // The tab's table was made over its placeholder at the file's own height; on a shorter screen it stood taller
    // than the placeholder now is, over the own quest above it.
    TableView* const table = getTableView();
    if (const Node* const holder = table ? root->findDescendant(kTablePlaceholder) : nullptr) {
        table->setViewSize(holder->getContentSize());
        table->setPosition(holder->getBoundingBox().origin);
        table->reloadData();
    }
    root->setVisible(false);
    return root;
}

// Answers a cell for the table, making one only when the pool is empty. With fill false the cell
// stays in the pool and keeps its old content, so the same one can be answered again. With fill
// true it is filled for the index and leaves the pool, to come back through recycleCell. A tab
// whose createCell answers null gets null here.
Node* LeagueRecruitUI::CTab::getCellAtIdx(int index, bool fill)
{
    if (m_pool.empty()) {
        IBaseUIComponent* cell = createCell();
        if (!cell)
            return nullptr;
        cell->setName(kCellName);
        if (getTableView())
            cell->setInterceptScrollView(getTableView());
        m_pool.emplace_back(cell);
    }
    Ref<IBaseUIComponent> cell = m_pool.back();
    if (!fill)
        return cell.get();
    fillCell(cell.get(), index);
    m_pool.pop_back();
    // The pool has just given up its reference and the local one ends with this call, so the
    // ReleasePool is handed the cell to carry it over to the caller.
    ReleasePool::add(cell.get());
    return cell.get();
}

void LeagueRecruitUI::CTab::recycleCell(TableViewCell* tableCell)
{
    // Finds the cell by the name getCellAtIdx gave it; with another name it would not return to
    // the pool and a new one would be made each time.
    if (auto* cell = dynamic_cast<IBaseUIComponent*>(tableCell->getChildByName(kCellName)))
        m_pool.emplace_back(cell);
}

LeagueRecruitUI::~LeagueRecruitUI()
{
    // The listeners capture this dialog and are registered under it, so they must go before it
    // does.
    MessageSubject::singleton()->unregisterListener(this);
}

void LeagueRecruitUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption :
         {"m_pTextTitle", "m_pTextPoint_1", "m_pText111", "m_pText222", "m_pText333", "m_pText444"})
        fillText(find.optional<Text>(caption));
    // Keeps the label together with its text from the layout, which later calls fill with the
    // current number.
    m_points.initFromNode(find.get<Text>("m_pTextPoint_2"));
    m_period.initFromNode(find.get<Text>("m_pTextAlltime"));
    onClick("m_pBtnHelp", [] { LeagueRecruitHelpUI::showUI(false); });
    for (int tab = 0; tab < kTabs; ++tab)
        find(m_buttons[static_cast<size_t>(tab)], "m_pButton_" + std::to_string(tab + 1));
    // The tabs are check boxes.
    static constexpr TabRow kTabRows[kTabs] = {{"m_pButton_1", "m_pButton_1", MyTask},
                                               {"m_pButton_2", "m_pButton_2", Rewards},
                                               {"m_pButton_3", "m_pButton_3", Ranking},
                                               {"m_pButton_4", "m_pButton_4", History}};
    // The rows stand in the order of the Tab values, because light takes a row's position and is
    // given a Tab.
    m_tabBar.bind(
        find, onClick, kTabRows, [this](const TabRow& row) { onTabClicked(m_buttons[row.tab]); },
        TabBar<TabRow>::Look::TickedBox);
    find(m_pListViewAll, "m_pListViewAll");
}

void LeagueRecruitUI::initControls()
{
    // Must follow the order of Tab, since m_panels is indexed by it.
    CTab* const tabs[kTabs] = {&m_myTask, &m_rewards, &m_rank, &m_history};
    for (int tab = 0; tab < kTabs; ++tab)
        m_panels[static_cast<size_t>(tab)] = tabs[tab]->InitWithParent(m_pListViewAll);
    LeagueDataManager* const league = LeagueDataManager::getInstance();
    league->reqQuestListInfo();
    MessageSubject* const hub = MessageSubject::singleton();
    // A new version only says that the list has changed; the list itself is asked for and arrives
    // in the next listener.
    hub->registerListener<CMSG_SYNC_LEAGUE_QUEST_VERSION>(
        this, [](const auto&) { LeagueDataManager::getInstance()->reqQuestListInfo(); });
    hub->registerListener<CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO>(
        this, [this](const auto& list) { m_myTask.refreshList(list); });
    hub->registerListener<CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO>(this,
                                                             [this](const auto& state) { refreshQuestInfo(state); });
    // The message serves as a signal only: the state shown is read again from LeagueDataManager.
    hub->registerListener<CMSG_SYNC_LEAGUE_QUEST_COMPELETE_COUNT>(
        this, [this](const auto&) { m_myTask.refreshInfo(LeagueDataManager::getInstance()->getOwnerQuestInfo()); });
}

// Shows the stored data at once, without waiting for the answer to the request made in
// initControls. It needs the panels built there. The first tab has no setup in onTabClicked, so it
// can be shown directly.
void LeagueRecruitUI::initData()
{
    const LeagueDataManager* const league = LeagueDataManager::getInstance();
    m_myTask.refreshList(league->getQuestListInfo());
    showPeriod();
    if (m_points.label)
        setStyledText(m_points.label, TextConfigManager::singleton()->getConfig(layoutTextId(*m_points.label)),
                      m_points.filled(league->getOwnerQuestInfo().points));
    m_myTask.refreshInfo(league->getOwnerQuestInfo());
    for (int tab = 0; tab < kTabs; ++tab)
        safeVisible(m_panels[static_cast<size_t>(tab)], tab == MyTask);
    m_tabBar.light(MyTask);
}

void LeagueRecruitUI::showPeriod()
{
    Text* const label = m_period.label;
    if (!label)
        return;
    const uint32_t now = SSTimer::getServerTime();
    const uint32_t end = LeagueQuestConfigManager::singleton()->getQuestEndTime(now);
    // This runs again with each refreshQuestInfo; without the stop, an older counter would go on
    // writing to the same label.
    label->stopAllActions();
    label->runAction(CTimeTextCounterAction::create(m_period.text, secondsBetween(now, end), 0, kCounterParts));
}

// Takes the points and quest from the message itself, while initData reads them from
// LeagueDataManager. The countdown is started anew from the current server time.
void LeagueRecruitUI::refreshQuestInfo(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& state)
{
    showPeriod();
    if (m_points.label)
        setStyledText(m_points.label, TextConfigManager::singleton()->getConfig(layoutTextId(*m_points.label)),
                      m_points.filled(state.points));
    m_myTask.refreshInfo(state);
}

int LeagueRecruitUI::shownTab() const
{
    // No separate field records the current tab; the visible panel is the record, and -1 means
    // that none is visible.
    for (int tab = 0; tab < kTabs; ++tab)
        if (const Node* panel = m_panels[static_cast<size_t>(tab)]; panel && panel->isVisible())
            return tab;
    return -1;
}

// Shows the panel that belongs to the clicked check box and hides the others. A sender that is
// none of the four hides them all and lights no tab. Setup and requests run only when the tab was
// not already visible.
void LeagueRecruitUI::onTabClicked(Node* sender)
{
    int shown = -1;
    bool wasVisible = false;
    for (int tab = 0; tab < kTabs; ++tab) {
        CheckBox* const button = m_buttons[static_cast<size_t>(tab)];
        // The null test keeps a missing button from matching a null sender.
        const bool chosen = button && button == sender;
        Node* const panel = m_panels[static_cast<size_t>(tab)];
        if (chosen) {
            shown = tab;
            // Read before safeVisible changes it below, or each click would look like one on the
            // open tab.
            wasVisible = panel && panel->isVisible();
        }
        safeVisible(panel, chosen);
    }
    // Done even for the tab already open, so that a tap on its check box does not leave it
    // unticked.
    m_tabBar.light(shown < 0 ? TabBar<TabRow>::npos : static_cast<size_t>(shown));
    if (shown < 0 || wasVisible)
        return;
    MessageSubject* const hub = MessageSubject::singleton();
    LeagueDataManager* const league = LeagueDataManager::getInstance();
    switch (shown) {
    case Rewards:
        // Listeners are added once, on the first visit. The stored rewards are shown right away
        // and replaced when the answer arrives.
        if (!m_rewards.isSetUp()) {
            hub->registerListener<CMSG_SYNC_LEAGUE_QUEST_AWARD_VERSION>(
                this, [](const auto&) { LeagueDataManager::getInstance()->reqQuestRewardInfo(); });
            hub->registerListener<CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO>(
                this, [this](const auto& info) { m_rewards.refreshList(info); });
            m_rewards.setSetUp();
            league->reqQuestRewardInfo();
            m_rewards.refreshList(league->getQuestRewardInfo());
        }
        break;
    case Ranking:
        if (!m_rank.isSetUp()) {
            hub->registerListener<CMSG_RESPONSE_LEAGUE_QUEST_RANK_VALUE>(
                this, [this](const auto& message) { m_rank.refreshRank(message); });
            sendMessage(CMSG_REQUEST_LEAGUE_QUEST_RANK_VALUE{});
            if (Widget* button = m_rank.FindWidget("m_pButton_1"))
                SimpleCSReader::BindClickEventByPtr(button, [this] {
                    // The dialog's tab is switched first, which sets up the rewards if needed;
                    // then the ranks' sub-tab is chosen. The 2 and the marker must match the
                    // second row of kSubTabs in CRward::Initialize.
                    onTabClicked(m_buttons[Rewards]);
                    m_rewards.onTabClicked(m_buttons[Rewards], 2, "m_pImage_Btn2");
                });
            m_rank.setSetUp();
            hub->registerListener<CMSG_RESPONSE_LEAGUE_MEMBER_QUEST_INFO>(
                this, [this](const auto& message) { m_rank.refreshList(message); });
            sendMessage(CMSG_REQUEST_LEAGUE_MEMBER_QUEST_INFO{});
            hub->registerListener<CMSG_SYNC_LEAGUE_NUMBER_VALUE>(this, [](const auto& value) {
                // Other attributes do not touch this tab. A change of quest points can move both
                // the rank and the members' order, so both are requested again.
                if (value.type == ELeagueAttrType::QuestPoints) {
                    sendMessage(CMSG_REQUEST_LEAGUE_QUEST_RANK_VALUE{});
                    sendMessage(CMSG_REQUEST_LEAGUE_MEMBER_QUEST_INFO{});
                }
            });
        }
        // Outside the setup block, so the totals are read afresh whenever the tab is opened.
        m_rank.refreshInfo();
        break;
    case History:
        if (!m_history.isSetUp()) {
            hub->registerListener<CMSG_LEAGUE_LATEST_RETURN>(
                this, [this](const auto& message) { m_history.onMessage(message); });
            m_history.initList();
            m_history.setSetUp();
        }
        // While a request is marked as pending, going back and forth between the tabs sends no
        // second one.
        if (!m_history.isRequestPending()) {
            ChatManager::getInstance()->requestLeagueScrollNew();
            m_history.setRequestPending();
        }
        break;
    default:
        break;
    }
}
