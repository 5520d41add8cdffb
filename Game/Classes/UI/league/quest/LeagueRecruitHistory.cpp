/*
 * Shows the league quest history, copied from the chat manager's log into `m_entries`. Filling the
 * last row asks for older entries; when a page arrives, `onMessage` has the list copied anew, and
 * `m_requestPending` keeps a second request from going out meanwhile.
 */
#include "UI/league/quest/LeagueRecruitUI.h"
#include "UI/league/quest/LeagueTaskHistoryCell.h"
#include "data/chat/ChatManager.h"

using namespace engine;

Node* LeagueRecruitUI::CHistory::Initialize()
{
    Node* root = Read("ui/task_main_cell_9.csb");
    initTableView(Finder(*this).get<Node>("m_pListViewAll"));
    return root;
}

IBaseUIComponent* LeagueRecruitUI::CHistory::createCell()
{
    return LeagueTaskHistoryCell::create();
}

void LeagueRecruitUI::CHistory::fillCell(IBaseUIComponent* cell, int index)
{
    auto* row = dynamic_cast<LeagueTaskHistoryCell*>(cell);
    if (!row || index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    row->initData(m_entries[static_cast<size_t>(index)]);
    if (index == static_cast<int>(m_entries.size()) - 1 && !m_requestPending) {
        ChatManager::getInstance()->requestLeagueScrollOld();
        m_requestPending = true;
    }
}

void LeagueRecruitUI::CHistory::initList()
{
    m_entries.clear();
    const ChatManager::EventLog& log = ChatManager::getInstance()->getLeagueQuestScroll();
    // The log is walked backwards, so its last entry becomes the first row and older pages extend
    // the list at the bottom.
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry)
        if (entry->second.isQuestHistory())
            m_entries.push_back(entry->second);
    reloadTableViewAndKeepPos(getTableView());
}

void LeagueRecruitUI::CHistory::onMessage(const CMSG_LEAGUE_LATEST_RETURN& message)
{
    // The chat manager stores the page in the same frame; the list is copied once it has.
    if (!message.entries.empty() && m_root)
        m_root->scheduleOnce("reinit", 0, [this] { initList(); });
    // An empty page clears the flag too, so the next filling of the last row can ask again.
    m_requestPending = false;
}
