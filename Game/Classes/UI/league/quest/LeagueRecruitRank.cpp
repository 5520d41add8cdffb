/*
 * Fills the ranking tab: the league's totals and gift progress, a rank sent by the server, and a
 * table of members. Initialize binds the layout, makes the tab the table's delegate and hides both
 * scroll buttons. The refresh methods then bring in data from LeagueDataManager or from messages,
 * and the table pulls its rows from m_standings through createCell and fillCell. Scrolling reaches
 * scrollViewDidScroll, which decides whether the buttons show, and a click on one runs scrollTo.
 */
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/quest/LeagueQuestRules.h"
#include "UI/league/quest/LeagueRecruitUI.h"
#include "UI/league/quest/LeagueTaskRankCell.h"
#include "data/league/LeagueDataManager.h"

using namespace engine;

namespace {

/// The scroll buttons show while more than this part of a view lies beyond an end.
constexpr float kBeyondShare = 3;
constexpr float kScrollSeconds = 0.3f;

} // namespace

Node* LeagueRecruitUI::CRank::Initialize()
{
    Node* root = Read("ui/task_main_cell_3.csb");
    const Finder find(*this);
    for (const char* caption : {"m_pTextDes_3", "m_pTextDes_5"})
        fillText(find.optional<Text>(caption));
    find(m_pLoadingBarBar, "m_pLoadingBarBar");
    find(m_pTextDes_1, "m_pTextDes_1");
    find(m_pTextDes_2, "m_pTextDes_2");
    find(m_pTextDes_6, "m_pTextDes_6");
    find(m_pTextDes_4, "m_pTextDes_4");
    // No rank is known yet; refreshRank fills this text again when the server's answer arrives.
    fillText(m_pTextDes_4, SSString());
    find.get<Widget>("m_pButton_1");
    if (TableView* table = initTableView(find.get<Node>("m_pListViewAll")))
        table->setDelegate(this);
    find(m_pButtonTop, "m_pButtonTop");
    find(m_pButtonBottom, "m_pButtonBottom");
    if (m_pButtonTop)
        BindClickEventByPtr(m_pButtonTop, [this] { scrollTo(true); });
    if (m_pButtonBottom)
        BindClickEventByPtr(m_pButtonBottom, [this] { scrollTo(false); });
    safeVisible(m_pButtonTop, false);
    safeVisible(m_pButtonBottom, false);
    return root;
}

IBaseUIComponent* LeagueRecruitUI::CRank::createCell()
{
    return LeagueTaskRankCell::create();
}

void LeagueRecruitUI::CRank::fillCell(IBaseUIComponent* cell, int index)
{
    // A cell of another type, or an index outside the standings, is left unfilled.
    if (auto* row = dynamic_cast<LeagueTaskRankCell*>(cell); row && index >= 0 && index < std::ssize(m_standings))
        row->initData(index, m_standings[static_cast<size_t>(index)]);
}

void LeagueRecruitUI::CRank::refreshInfo()
{
    const SLeagueInfo& league = LeagueDataManager::getInstance()->getLeagueInfo();
    const auto completed = static_cast<uint32_t>(league.questCount);
    const auto points = static_cast<uint64_t>(league.questPoints);
    fillText(m_pTextDes_2, static_cast<int64_t>(completed));
    fillText(m_pTextDes_6, points);
    const auto next = static_cast<uint32_t>(
        LeagueQuestConfigManager::singleton()->getNextCountGiftLevel(static_cast<int>(completed)));
    if (m_pLoadingBarBar)
        m_pLoadingBarBar->setPercent(league_quest::countGiftPercent(completed, next));
    fillText(m_pTextDes_1, static_cast<int64_t>(completed), static_cast<int64_t>(next));
}

void LeagueRecruitUI::CRank::refreshRank(const CMSG_RESPONSE_LEAGUE_QUEST_RANK_VALUE& message)
{
    fillText(m_pTextDes_4, static_cast<int64_t>(message.rank));
}

void LeagueRecruitUI::CRank::refreshList(const CMSG_RESPONSE_LEAGUE_MEMBER_QUEST_INFO& message)
{
    m_standings = message.members;
    // Sorts the tab's own copy before the reload, because a row's index is also its place in
    // m_standings.
    league_quest::sortStandings(m_standings);
    reloadTableViewAndKeepPos(getTableView());
}

void LeagueRecruitUI::CRank::scrollViewDidScroll(ScrollView* view)
{
    if (!view)
        return;
    const float viewH = view->getViewSize().height;
    const float contentH = view->getContainer()->getContentSize().height;
    const float offsetY = view->getContentOffset().y;
    // The offset is 0 at the bottom end and viewH - contentH at the top. With a view of 300 and
    // content of 900, an offset of -600 leaves 600 below and 0 above; the limit is 100, so only
    // the bottom button shows.
    safeVisible(m_pButtonBottom, -offsetY > viewH / kBeyondShare);
    safeVisible(m_pButtonTop, contentH - viewH + offsetY > viewH / kBeyondShare);
}

void LeagueRecruitUI::CRank::scrollTo(bool top)
{
    TableView* table = getTableView();
    if (!table)
        return;
    const float viewH = table->getViewSize().height;
    const float contentH = table->getContainer()->getContentSize().height;
    if (top) {
        // Jumps to a third of a view from the end and glides the rest, so the glide covers the
        // same distance however long the list is. With 300 and 900 it jumps to -500, then moves to
        // -600.
        table->setContentOffset({0, viewH / kBeyondShare + (viewH - contentH)});
        table->setContentOffsetInDuration({0, viewH - contentH}, kScrollSeconds);
    } else {
        table->setContentOffset({0, -viewH / kBeyondShare});
        table->setContentOffsetInDuration({0, 0}, kScrollSeconds);
    }
}
