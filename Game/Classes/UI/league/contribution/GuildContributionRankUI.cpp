/*
 * Runs the league's contribution ranking, from the server's answer to the rows of a table.
 * initData registers for the answer and asks for it; the answer fills m_entries, which
 * _sortContributeInfo turns into the ordered ids in m_rows. An id standing twice running marks the
 * second row as the member's detail row, and m_detailRows lists those rows for the table's size
 * and cell queries. The two menus choose type and period and sort again. bindController must run
 * before initData, which fills the captions and loads the table prepared there.
 */
#include "UI/league/contribution/GuildContributionRankUI.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "UI/league/contribution/GuildContributionMenu.h"
#include "UI/league/contribution/GuildContributionPlayer.h"
#include "UI/league/contribution/GuildContributionPlayerEx.h"
#include "app/windows/CLoadingManager.h"
#include "base/SSString.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

// Equals SC_CELL_CHILD_TAG without a clash: this tag is looked up on the table cell, that one on
// the wrapper inside it.
constexpr int kWrapperTag = 1024;

// A menu counts as open while it hangs under its anchor by this name, so null also answers "not
// open".
GuildContributionMenu* openMenuOf(Node* anchor)
{
    return anchor ? dynamic_cast<GuildContributionMenu*>(
                        anchor->getChildByName(GuildContributionRankUI::SC_MENU_CHILD_NAME))
                  : nullptr;
}

} // namespace

void GuildContributionRankUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.optional<Text>("m_pTextInfo"));
    find(m_pImageDown_contribution, "m_pImageDown_contribution");
    find(m_pImageUp_contribution, "m_pImageUp_contribution");
    find(m_pImageDown_Time, "m_pImageDown_Time");
    find(m_pImageUp_Time, "m_pImageUp_Time");
    find(m_pNodeComplex_contribution, "m_pNodeComplex_contribution");
    find(m_pNodeTime_Week, "m_pNodeTime_Week");
    find(m_pTextComplex_contribution, "m_pTextComplex_contribution");
    find(m_pTextTime_Week, "m_pTextTime_Week");
    find(m_pTextRanking, "m_pTextRanking");
    find(m_pListView, "m_pListView");
    onClick("m_pBtnComplex_contribution", [this] { onContributionButtonClicked(); });
    onClick("m_pBtnTime_Week", [this] { onTimeButtonClicked(); });
    onClick("m_pBtnRanking", [this] { onShowMeButtonClicked(); });

    // Each saved id is the frame into which a caption's changing text is put, so it is taken once
    // here, before any caption is filled.
    m_typeId = saveString(m_pTextComplex_contribution).AsStdString();
    m_periodId = saveString(m_pTextTime_Week).AsStdString();
    m_showMeId = saveString(m_pTextRanking).AsStdString();
    // The widget's own property carries both captions of the button as "off;on"; with fewer than
    // two parts both stay empty.
    if (m_pTextRanking) {
        std::vector<SSString> parts;
        SSString(m_pTextRanking->getCustomProperty()).splitTo(parts, ';');
        if (parts.size() >= 2) {
            m_showMeOff = parts[0].AsStdString();
            m_showMeOn = parts[1].AsStdString();
        }
    }
    if (m_pListView) {
        m_table = create<TableView>(m_pListView->getContentSize(), this);
        m_table->setDirection(ScrollDirection::Vertical);
        m_pListView->addChild(m_table);
        m_table->setAnchorPoint({0, 0});
        m_table->setPosition({0, 0});
        m_rowSize.width = m_pListView->getContentSize().width;
        m_detailSize.width = m_rowSize.width;
    }
}

void GuildContributionRankUI::fillCaption(Text* caption, const std::string& savedId, const std::string& textId) const
{
    if (caption)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(savedId, textId, caption);
}

void GuildContributionRankUI::initData()
{
    // Registered before the request goes out at the end, so that the answer finds its listener;
    // onClose takes it off again.
    MessageSubject::singleton()->registerListener(this, &GuildContributionRankUI::onMsgLeagueContributeInfoReturn);
    if (m_pListView)
        CLoadingManager::singleton()->addListener(m_pListView, CMSG_LEAGUE_CONTRIBUTE_INFO_RETURN::kId);
    // Emptied so that no rows of an earlier answer show while the new one is awaited. The chosen
    // type, period and "show me" are kept, and the captions follow them.
    m_detailRows.clear();
    m_rows.clear();
    m_entries.clear();
    fillCaption(m_pTextComplex_contribution, m_typeId, kContributionTypeTexts[static_cast<size_t>(m_type)]);
    fillCaption(m_pTextTime_Week, m_periodId, kContributionPeriodTexts[static_cast<size_t>(m_period)]);
    fillCaption(m_pTextRanking, m_showMeId, m_showMe ? m_showMeOn : m_showMeOff);
    safeVisible(m_pImageDown_contribution, true);
    safeVisible(m_pImageDown_Time, true);
    safeVisible(m_pImageUp_contribution, false);
    safeVisible(m_pImageUp_Time, false);
    // These two cells are made only to measure their heights, which must be known before the table
    // asks for row sizes.
    m_rowSize.height = GuildContributionPlayer::create()->getCellSize().height;
    m_detailSize.height = GuildContributionPlayerEx::create()->getCellSize().height;
    if (m_table)
        m_table->reloadData();
    sendMessage(CMSG_LEAGUE_CONTRIBUTE_INFO_REQUEST{});
}

void GuildContributionRankUI::onClose()
{
    // The registration was made with a plain this, so it must not outlast the dialog.
    MessageSubject::singleton()->unregisterListener(this);
}

void GuildContributionRankUI::onMsgLeagueContributeInfoReturn(const CMSG_LEAGUE_CONTRIBUTE_INFO_RETURN& message)
{
    m_entries.clear();
    const LeagueDataManager* const league = LeagueDataManager::getInstance();
    // Each member first enters with zero figures, so one the server sends nothing for still gets a
    // row.
    for (const auto& [id, member] : league->getAllMembers())
        m_entries[id] = GuildContributInfo(member);
    // Sent figures replace the zero entry; those of a player the league does not list are dropped.
    for (const MSGC_CONTRIBUTE_DATA& figures : message.members)
        if (const SLeagueMemberSynInfo* member = league->getMember(figures.playerId))
            m_entries[figures.playerId] = GuildContributInfo(*member, figures);
    _sortContributeInfo();
}

// Builds the rows afresh, one per member, which closes all open detail rows. m_detailRows has to
// be emptied before the reload, or its old indexes would give member rows the detail size.
void GuildContributionRankUI::_sortContributeInfo()
{
    m_rows = league_contribution::ranked(m_entries, m_type, m_period);
    m_detailRows.clear();
    const PlayerUser* const player = GetMainPlayer();
    const uint64_t own = player ? static_cast<uint64_t>(player->getJovID()) : 0;
    const auto found = std::find(m_rows.begin(), m_rows.end(), own);
    // Falls back to the first row if the player is not listed, so "show me" then goes to the top.
    // The index fits the rows as they are right after sorting, with no detail rows among them.
    m_ownRow = found != m_rows.end() ? static_cast<int>(found - m_rows.begin()) : 0;
    if (m_table)
        m_table->reloadData();
    if (m_showMe)
        jumpToCell(m_ownRow);
}

bool GuildContributionRankUI::_isExInfoShow(uint64_t playerId) const
{
    uint64_t previous = 0;
    for (const uint64_t id : m_rows) {
        if (id == playerId && previous == playerId)
            return true;
        previous = id;
    }
    return false;
}

Size GuildContributionRankUI::tableCellSizeForIndex(TableView*, int index)
{
    return std::ranges::find(m_detailRows, index) != m_detailRows.end() ? m_detailSize : m_rowSize;
}

// A reused cell may hold a member row, a detail row or both inside its wrapper. The kind needed is
// created if missing, filled and shown; the other is hidden rather than removed, ready for the
// next use.
TableViewCell* GuildContributionRankUI::tableCellAtIndex(TableView* table, int index)
{
    TableViewCell* cell = table->dequeueOrCreateCell();
    auto* wrapper = dynamic_cast<CUIScrollViewTouchWrapper*>(cell->getChildByTag(kWrapperTag));
    if (!wrapper) {
        cell->removeAllChildren();
        wrapper = CUIScrollViewTouchWrapper::create(table);
        cell->addChild(wrapper, kWrapperTag, kWrapperTag);
    }
    wrapper->setAnchorPoint({0, 0});
    wrapper->setPosition({0, 0});
    if (index < 0 || index >= static_cast<int>(m_rows.size()))
        return cell;
    cell->setContentSize(tableCellSizeForIndex(table, index));
    wrapper->setContentSize(cell->getContentSize());
    const uint64_t id = m_rows[static_cast<size_t>(index)];
    const auto entry = m_entries.find(id);
    if (entry == m_entries.end())
        return cell;
    Node* const member = wrapper->getChildByTag(SC_CELL_CHILD_TAG);
    Node* const detail = wrapper->getChildByTag(SC_EXCELL_CHILD_TAG);
    const bool isDetail = std::ranges::find(m_detailRows, index) != m_detailRows.end();
    if (!isDetail) {
        auto* row = dynamic_cast<GuildContributionPlayer*>(member);
        if (!row) {
            row = GuildContributionPlayer::create();
            row->setAnchorPoint({0, 0});
            // Set once at creation: the row passes the id of its latest member, so reuse needs no
            // new callback.
            row->setCallback([this](uint64_t playerId, bool open) { onRankCellClicked(playerId, open); });
            wrapper->addChild(row, SC_CELL_CHILD_TAG, SC_CELL_CHILD_TAG);
        }
        // The rank is found by id and not taken from the index, which open detail rows further up
        // have shifted.
        row->setRankInfo(entry->second, _getRankNum(id), static_cast<GuildContributRankType>(m_type),
                         static_cast<GuildContributRankTimelimit>(m_period), _isExInfoShow(id));
        row->setVisible(true);
        safeVisible(detail, false);
    } else {
        auto* row = dynamic_cast<GuildContributionPlayerEx*>(detail);
        if (!row) {
            row = GuildContributionPlayerEx::create();
            row->setAnchorPoint({0, 0});
            wrapper->addChild(row, SC_EXCELL_CHILD_TAG, SC_EXCELL_CHILD_TAG);
        }
        row->setRankInfo(entry->second, static_cast<GuildContributRankType>(m_type),
                         static_cast<GuildContributRankTimelimit>(m_period));
        row->setVisible(true);
        safeVisible(member, false);
    }
    return cell;
}

// Opening repeats the id right after its first row, closing removes the repeat. With the rows 7,
// 9, opening 7 gives 7, 7, 9 and m_detailRows {1}, while 9 keeps rank 2. A request that changes
// nothing returns before the reload.
void GuildContributionRankUI::onRankCellClicked(uint64_t playerId, bool open)
{
    if (m_type != kContributionComprehensive)
        return;
    const auto first = std::find(m_rows.begin(), m_rows.end(), playerId);
    if (first == m_rows.end())
        return;
    const bool shown = first + 1 != m_rows.end() && *(first + 1) == playerId;
    if (open) {
        if (shown)
            return;
        m_rows.insert(first + 1, playerId);
    } else if (shown) {
        m_rows.erase(first + 1);
    } else {
        return;
    }
    m_detailRows = league_contribution::detailRows(m_rows);
    if (!m_table)
        return;
    const Size before = m_table->getContainer()->getContentSize();
    const Vec2 offset = m_table->getContentOffset();
    m_table->reloadData();
    if (before.height > 0) {
        const Size after = m_table->getContainer()->getContentSize();
        // The offset moves by the change in height, so the list's upper edge stays where it was.
        // Growing from 1000 to 1120 turns an offset of -400 into -520: offset plus height is 600
        // both times.
        m_table->setContentOffset({offset.x, offset.y + (before.height - after.height)});
    }
}

// Brings the row to the top of the view. With a view height of 600, a row height of 100 and
// place.y 300 the offset is 200, so the row reaches from 500 to 600.
void GuildContributionRankUI::jumpToCell(int row)
{
    if (!m_table || row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    const Vec2 place = m_table->offsetFromIndex(row);
    const Size size = tableCellSizeForIndex(m_table, row);
    const bool bounces = m_table->isBounceEnabled();
    m_table->setBounceEnabled(false);
    m_table->setContentOffset({-place.x, m_table->getViewSize().height - size.height - place.y});
    m_table->setBounceEnabled(bounces);
}

// Sorts again when switched off as well, which closes the open detail rows; only switching on
// makes the list jump.
void GuildContributionRankUI::onShowMeButtonClicked()
{
    m_showMe = !m_showMe;
    fillCaption(m_pTextRanking, m_showMeId, m_showMe ? m_showMeOn : m_showMeOff);
    _sortContributeInfo();
}

void GuildContributionRankUI::closeMenu(Node* anchor, Node* closedArrow, Node* openArrow)
{
    safeVisible(closedArrow, true);
    safeVisible(openArrow, false);
    if (GuildContributionMenu* menu = openMenuOf(anchor))
        menu->activeAction(GuildContributionMenu::kClose);
}

// A second press closes the button's own menu; otherwise the other button's menu is closed first,
// so that the two are not open together. Menu type 0 chooses the contribution type, 1 the period.
void GuildContributionRankUI::toggleMenu(Node* anchor, Node* closedArrow, Node* openArrow, int menuType)
{
    if (openMenuOf(anchor)) {
        closeMenu(anchor, closedArrow, openArrow);
        return;
    }
    if (menuType == 0)
        closeMenu(m_pNodeTime_Week, m_pImageDown_Time, m_pImageUp_Time);
    else
        closeMenu(m_pNodeComplex_contribution, m_pImageDown_contribution, m_pImageUp_contribution);
    safeVisible(closedArrow, false);
    safeVisible(openArrow, true);
    if (!anchor)
        return;
    GuildContributionMenu* menu = GuildContributionMenu::create();
    menu->setMenuType(menuType);
    menu->setCellClickedCallback(
        [this](GuildContributionMenu* chosen, int type, int index) { onMenuClickedCallback(chosen, type, index); });
    menu->setAnchorPoint({0, 1});
    menu->setPosition({0, 0});
    anchor->addChild(menu, SC_CELL_CHILD_TAG);
    // closeMenu and the next press find the menu by this name.
    menu->setName(SC_MENU_CHILD_NAME);
    menu->activeAction(GuildContributionMenu::kOpen);
}

void GuildContributionRankUI::onContributionButtonClicked()
{
    toggleMenu(m_pNodeComplex_contribution, m_pImageDown_contribution, m_pImageUp_contribution, 0);
}

void GuildContributionRankUI::onTimeButtonClicked()
{
    toggleMenu(m_pNodeTime_Week, m_pImageDown_Time, m_pImageUp_Time, 1);
}

void GuildContributionRankUI::onMenuClickedCallback(GuildContributionMenu* menu, int menuType, int index)
{
    // Both stay 0 for a menu type other than 0 and 1, so nothing is sorted then.
    int before = 0;
    int after = 0;
    if (menuType == 1) {
        before = m_period;
        m_period = index;
        if (index >= 0 && index < static_cast<int>(kContributionPeriodTexts.size()))
            fillCaption(m_pTextTime_Week, m_periodId, kContributionPeriodTexts[static_cast<size_t>(index)]);
        safeVisible(m_pImageDown_Time, true);
        safeVisible(m_pImageUp_Time, false);
        after = m_period;
    } else if (menuType == 0) {
        before = m_type;
        m_type = index;
        if (index >= 0 && index < static_cast<int>(kContributionTypeTexts.size()))
            fillCaption(m_pTextComplex_contribution, m_typeId, kContributionTypeTexts[static_cast<size_t>(index)]);
        safeVisible(m_pImageDown_contribution, true);
        safeVisible(m_pImageUp_contribution, false);
        after = m_type;
    }
    if (menu)
        menu->activeAction(GuildContributionMenu::kClose);
    // Choosing the current entry again leaves the rows alone, and with them the open detail rows.
    if (before != after)
        _sortContributeInfo();
}
