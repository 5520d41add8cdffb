/*
 * Turns a flat list of members into groups by rank, and the open groups back into a flat run of
 * table rows. initDataFromInfo fills m_groups and carries titles, open states and ticks over from
 * the last fill; reloadTableView then stores one function per row in m_rows, and getCellAtIdx runs
 * the one the table asks for. Member cells come from a pool and return to it through recycleCell,
 * so ticks live in the group data and not in the cells. Accepting or refusing sends the ticked
 * applicants in one request and disables the buttons until a reply or a new fill.
 */
#include "UI/league/member/LeagueMemberBaseUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/TableView.h"
#include "UI/framework/reader/Binding.h"
#include "UI/league/member/LeagueMemberFuncBtnCell.h"
#include "UI/league/member/LeagueMemberPowerListUI.h"
#include "UI/league/member/LeagueMemberRules.h"
#include "UI/league/member/LeagueMemberSubTitleCell.h"
#include "UI/league/member/LeagueMemberTitleCell.h"
#include "app/windows/CLoadingManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueMembers.h"

#include <algorithm>

using namespace engine;

namespace {

/// Of the whole run, so that the server can tell requests apart.
uint32_t s_requestSerial = 0;

uint64_t selfId()
{
    const PlayerUser* self = GetMainPlayer();
    return self ? static_cast<uint64_t>(self->getJovID()) : 0;
}

} // namespace

// Defined here and not in the header, which only forward-declares the title and button types that
// the class holds through Ref.
LeagueMemberBaseUI::LeagueMemberBaseUI() = default;

LeagueMemberBaseUI::~LeagueMemberBaseUI() = default;

void LeagueMemberBaseUI::doBindController(const Finder& find, const BindByName& onClick)
{
    find.get<Widget>("m_pTextInfo");
    m_container = find.get<Widget>("m_pListView");
    onClick("m_pBtnCompetence", [] { LeagueMemberPowerListUI::showUI(false); });
}

void LeagueMemberBaseUI::doInitControls(Node*)
{
    initTableViewInside(m_container);
    // Any such reply enables the buttons again, whatever its outcome, as its content is not read.
    // There may be no buttons by then, if a fill without applicants has come in between.
    MessageSubject::singleton()->registerListener<CMSG_HANDLE_APPLY_ENTER_LEAGUE_REPLY_EX>(
        &m_owner, [this](const CMSG_HANDLE_APPLY_ENTER_LEAGUE_REPLY_EX&) {
            if (m_buttons)
                m_buttons->enableButtons(true);
        });
}

// Returns null when the rank had no title before or its title is of neither known kind; the caller
// then makes a new one.
LeagueBaseMemberTitle* LeagueMemberBaseUI::keptTitle(const std::map<uint32_t, MemCellInfo>& previous, uint32_t rank,
                                                     size_t count)
{
    const auto before = previous.find(rank);
    if (before == previous.end() || !before->second.title)
        return nullptr;
    LeagueBaseMemberTitle* title = before->second.title.get();
    if (auto* sub = dynamic_cast<LeagueMemberSubTitleCell*>(title))
        sub->initData(rank, count);
    else if (auto* top = dynamic_cast<LeagueMemberTitleCell*>(title))
        top->initData(rank, count);
    else
        return nullptr;
    return title;
}

// A row with a parent is a sub-rank and gets the sub-title; parent 0 marks a top-level rank.
LeagueBaseMemberTitle* LeagueMemberBaseUI::makeTitle(const LeagueConfigManager::LvIconInfo& row, uint32_t rank,
                                                     size_t count)
{
    const auto onTap = [this](LeagueBaseMemberTitle* title) { onTitleClicked(title); };
    if (row.parent != 0)
        return LeagueMemberSubTitleCell::create(getTableView(), rank, count, onTap);
    return LeagueMemberTitleCell::create(getTableView(), rank, count, onTap);
}

void LeagueMemberBaseUI::initDataFromInfo(const std::vector<const SLeagueMemberSynInfo*>& members,
                                          const std::vector<std::string>&, uint64_t leagueId, bool)
{
    // The old groups are moved aside, not destroyed: titles and ticks are taken from them below.
    // They also live until this method returns, so the plain title pointers in the old m_rows stay
    // valid until reloadTableView has replaced them. The clear is needed because a moved-from map
    // has no guaranteed content.
    std::map<uint32_t, MemCellInfo> previous = std::move(m_groups);
    m_groups.clear();
    const bool firstFill = previous.empty();
    m_leagueId = leagueId;
    // Set again only in the applicants' branch below, so a viewer without that branch ends up with
    // null here.
    m_buttons = nullptr;

    const LeagueDataManager& league = *LeagueDataManager::singleton();
    const uint32_t ownRank = league.getSelfRank();
    const uint64_t self = selfId();
    const LeagueConfigManager& table = *LeagueConfigManager::singleton();

    for (const SLeagueMemberSynInfo* member : members) {
        if (!member)
            continue;
        LeagueMemberCell::Param param;
        // Copies the member's data into the group, so the pointers passed in are not needed after
        // the fill.
        static_cast<SLeagueMemberSynInfo&>(param) = *member;
        m_groups[member->rank].members.push_back(param);
    }

    if (leagueId != league.getLeagueId() || !mayHandleApplicants(ownRank)) {
        m_groups.erase(kLeagueRankNone);
    } else {
        // Ticks are remembered by player id because positions can change between fills. If 7 was
        // ticked and 9 was not, a new list of 9, 7 and 12 has only 7 ticked.
        std::map<uint64_t, bool> ticked;
        if (const auto before = previous.find(kLeagueRankApplicant); before != previous.end()) {
            for (const LeagueMemberCell::Param& applicant : before->second.members)
                ticked[applicant.playerId] = applicant.selected;
            // Creates the group if the new list has no applicants. Once the last one has been
            // handled, the title and buttons therefore stay, with a count of 0, where the group
            // would otherwise vanish.
            m_groups[kLeagueRankApplicant];
        }
        if (const auto applicants = m_groups.find(kLeagueRankApplicant); applicants != m_groups.end()) {
            for (LeagueMemberCell::Param& applicant : applicants->second.members) {
                applicant.checkBoxShown = true;
                const auto remembered = ticked.find(applicant.playerId);
                applicant.selected = remembered != ticked.end() && remembered->second;
            }
            MemCellInfo& group = applicants->second;
            if (!table.getPowerLvIcon(kLeagueRankApplicant))
                group.title = nullptr;
            else if (LeagueBaseMemberTitle* kept = keptTitle(previous, kLeagueRankApplicant, group.members.size()))
                group.title = kept;
            else
                group.title = LeagueMemberTitleCell::create(getTableView(), kLeagueRankApplicant, group.members.size(),
                                                            [this](LeagueBaseMemberTitle* t) { onTitleClicked(t); });
            if (const auto before = previous.find(kLeagueRankApplicant);
                before != previous.end() && before->second.buttons) {
                // The row of buttons is filled again below, from the ticks; it answers as a new row would.
                group.buttons = before->second.buttons;
                group.buttons->enableButtons(true);
            } else {
                group.buttons = LeagueMemberFuncBtnCell::create(
                    getTableView(), [this](Widget* sender) { doProcessPendingMember(sender, true); },
                    [this](Widget* sender) { doProcessPendingMember(sender, false); },
                    [this](bool all) { onSelectAll(all); });
            }
            m_buttons = group.buttons;
        }
    }

    // The lookup creates an empty group for each configured rank, so that ranks without members
    // still get a title. The applicants are left out, since their group may exist only if the code
    // above made it.
    for (uint32_t rank : table.rankIconIds)
        if (rank != kLeagueRankApplicant)
            m_groups[rank];

    for (auto& [rank, group] : m_groups) {
        group.row = table.getPowerLvIcon(rank);
        if (!group.row)
            continue;
        if (!group.title) {
            LeagueBaseMemberTitle* kept = keptTitle(previous, rank, group.members.size());
            group.title = kept ? kept : makeTitle(*group.row, rank, group.members.size());
        }
        // A rank seen before keeps its state, which matters when its title had to be made anew. A
        // rank new to the list starts open only if it is the viewer's own or the applicants'.
        if (const auto before = previous.find(rank); before != previous.end() && before->second.title)
            group.title->setOpened(before->second.title->isOpened());
        else
            group.title->setOpened(rank == ownRank || rank == kLeagueRankApplicant);
        // std::sort requires memberComesFirst to be a strict ordering in which no member comes
        // before itself.
        std::sort(group.members.begin(), group.members.end(),
                  [self](const LeagueMemberCell::Param& a, const LeagueMemberCell::Param& b) {
                      return memberComesFirst(a, b, self);
                  });
    }

    for (auto& [rank, group] : m_groups) {
        if (!group.row || group.row->parent == 0)
            continue;
        const LeagueConfigManager::LvIconInfo* parent = table.getPowerLvIcon(group.row->parent);
        if (!parent)
            continue;
        // The parent's title shows the sum over its child groups: children with 2, 0 and 3 members
        // give 5. It is worked out again for each child, with the same result.
        size_t total = 0;
        for (uint32_t child : parent->children)
            if (const auto found = m_groups.find(child); found != m_groups.end())
                total += found->second.members.size();
        // This may insert a missing parent while the loop runs over the same map. std::map keeps
        // iterators and references valid on insertion, so the loop may go on; a group added this
        // way has no row and is skipped if the loop reaches it.
        MemCellInfo& parentGroup = m_groups[group.row->parent];
        if (auto* title = dynamic_cast<LeagueMemberTitleCell*>(parentGroup.title.get()))
            title->initData(group.row->parent, total);
        else if (!parentGroup.title)
            parentGroup.title = LeagueMemberTitleCell::create(getTableView(), group.row->parent, total,
                                                              [this](LeagueBaseMemberTitle* t) { onTitleClicked(t); });
        if (firstFill && parentGroup.title)
            parentGroup.title->setOpened(rank == ownRank || rank == kLeagueRankNone);
    }

    // In the loop above each child overwrites the parent's state, so the last child decides. If
    // the viewer's rank is the first of two children, the second closes the parent again; this
    // step opens it after all, so that the viewer's own group can be seen.
    if (firstFill) {
        const auto own = m_groups.find(ownRank);
        if (own != m_groups.end() && own->second.row && own->second.row->parent != 0) {
            const auto parent = m_groups.find(own->second.row->parent);
            if (parent != m_groups.end() && parent->second.title)
                parent->second.title->setOpened(true);
        }
    }

    // The order counts: the ticks are summed up first, then the derived dialog's hook runs, and
    // the rows are laid out last from the finished groups.
    updateCellSelected();
    updateCellStatus();
    reloadTableView();
}

void LeagueMemberBaseUI::reloadTableView(bool)
{
    m_rows.clear();
    const LeagueConfigManager& table = *LeagueConfigManager::singleton();
    // Groups are shown in the order of the config list, not by the map's keys. Only top-level
    // ranks start here; sub-ranks are reached through their parent in addCellInfo, so they do not
    // appear twice.
    for (uint32_t rank : table.rankIconIds) {
        const LeagueConfigManager::LvIconInfo* row = table.getPowerLvIcon(rank);
        const auto group = m_groups.find(rank);
        if (row && row->parent == 0 && group != m_groups.end())
            addCellInfo(*row, group->second);
    }
    reloadTableViewAndKeepPos(getTableView());
}

// Appends a group's rows in display order: title, members, buttons, then the child groups by
// recursion. An open group with two members, buttons and one closed child gives five rows. A
// closed group gives its title alone, and its children are hidden with it.
void LeagueMemberBaseUI::addCellInfo(const LeagueConfigManager::LvIconInfo& row, const MemCellInfo& group)
{
    if (!group.title)
        return;
    m_rows.emplace_back([title = group.title.get()](bool) -> Node* { return title; });
    if (!group.title->isOpened())
        return;
    // Member rows capture rank and position instead of a pointer, and getMemberCell looks the
    // member up and checks the range when the row is asked for.
    for (size_t i = 0; i < group.members.size(); ++i)
        m_rows.emplace_back(
            [this, rank = row.id, i](bool fill) { return getMemberCell(rank, static_cast<int>(i), fill); });
    if (group.buttons)
        m_rows.emplace_back([buttons = group.buttons.get()](bool) -> Node* { return buttons; });
    const LeagueConfigManager& table = *LeagueConfigManager::singleton();
    for (uint32_t child : row.children) {
        const LeagueConfigManager::LvIconInfo* childRow = table.getPowerLvIcon(child);
        const auto childGroup = m_groups.find(child);
        if (childRow && childGroup != m_groups.end())
            addCellInfo(*childRow, childGroup->second);
    }
}

int LeagueMemberBaseUI::numberOfCellsInTableView(TableView*)
{
    return static_cast<int>(m_rows.size());
}

// Gives null for an index outside the current rows; otherwise the row's own function decides which
// node to return.
Node* LeagueMemberBaseUI::getCellAtIdx(int index, bool fill)
{
    if (index < 0 || index >= static_cast<int>(m_rows.size()))
        return nullptr;
    return m_rows[static_cast<size_t>(index)](fill);
}

Node* LeagueMemberBaseUI::getMemberCell(uint32_t rank, int index, bool fill)
{
    const auto group = m_groups.find(rank);
    if (group == m_groups.end() || index >= static_cast<int>(group->second.members.size()))
        return nullptr;
    // The callbacks are set once, when a cell is made, while the cell shows many members over
    // time. They therefore read the cell's rank and index at the moment of the tap and check both
    // against the current groups.
    if (m_pool.empty()) {
        LeagueMemberCell* cell = LeagueMemberCell::create(
            getTableView(),
            [this](LeagueMemberCell* tapped) {
                const auto found = m_groups.find(tapped->getRank());
                if (found == m_groups.end() || tapped->getIndex() >= static_cast<int>(found->second.members.size()))
                    return;
                onMemberClicked(tapped, &found->second.members[static_cast<size_t>(tapped->getIndex())]);
            },
            [this](LeagueMemberCell* checked, bool ticked) {
                const auto applicants = m_groups.find(kLeagueRankApplicant);
                if (checked->getRank() != kLeagueRankApplicant || applicants == m_groups.end() ||
                    checked->getIndex() >= static_cast<int>(applicants->second.members.size()))
                    return;
                // The tick is written to the group data, from which a recycled cell is filled
                // again and the request is built.
                applicants->second.members[static_cast<size_t>(checked->getIndex())].selected = ticked;
                updateCellSelected();
            });
        // recycleCell finds the member cell by this name, so the two must match.
        cell->setName("cell");
        cell->setAnchorPoint({0, 0});
        cell->setPosition({0, 0});
        m_pool.emplace_back(cell);
    }
    // Without fill the caller gets a cell that stays in the pool and may still show an earlier
    // member, so only things that do not depend on the content, such as its size, can be taken
    // from it.
    if (!fill)
        return m_pool.back().get();
    // The pool's reference ends at pop_back and the local one at the return. The entry in the
    // release pool is what still holds the cell when the caller receives it.
    const Ref<LeagueMemberCell> cell = m_pool.back();
    m_pool.pop_back();
    ReleasePool::add(cell.get());
    const LeagueMemberCell::Param& param = group->second.members[static_cast<size_t>(index)];
    cell->initInfo(param, index, param.rank);
    return cell.get();
}

// Puts the member cell of a row back for reuse. Title and button rows do not pass the cast and
// stay with their group, which holds them.
void LeagueMemberBaseUI::recycleCell(TableViewCell* cell)
{
    if (auto* member = dynamic_cast<LeagueMemberCell*>(cell->getChildByName("cell")))
        m_pool.emplace_back(member);
}

void LeagueMemberBaseUI::onTitleClicked(LeagueBaseMemberTitle* title)
{
    if (!title)
        return;
    title->setOpened(!title->isOpened());
    // Opening or closing changes the number of rows, so the whole run is built again.
    reloadTableView();
}

void LeagueMemberBaseUI::onSelectAll(bool ticked)
{
    const auto applicants = m_groups.find(kLeagueRankApplicant);
    if (applicants == m_groups.end())
        return;
    for (LeagueMemberCell::Param& applicant : applicants->second.members)
        applicant.selected = ticked;
    if (m_buttons)
        m_buttons->showButtons(ticked);
    // The ticks were changed only in the data; the reload fills the visible cells from it.
    reloadTableView();
}

// Derives both states from the ticks: with one of three applicants ticked, the select-all box is
// off but the buttons show; with all three ticked, both are on.
void LeagueMemberBaseUI::updateCellSelected()
{
    const auto applicants = m_groups.find(kLeagueRankApplicant);
    if (applicants == m_groups.end() || !m_buttons)
        return;
    const auto& members = applicants->second.members;
    const bool all = std::all_of(members.begin(), members.end(), [](const auto& m) { return m.selected; });
    const bool any = std::any_of(members.begin(), members.end(), [](const auto& m) { return m.selected; });
    m_buttons->setAllSelected(all);
    m_buttons->showButtons(any);
}

void LeagueMemberBaseUI::doProcessPendingMember(Widget* sender, bool accept)
{
    const auto applicants = m_groups.find(kLeagueRankApplicant);
    if (applicants == m_groups.end())
        return;
    CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX request;
    for (const LeagueMemberCell::Param& applicant : applicants->second.members)
        if (applicant.selected)
            request.playerIds.push_back(applicant.playerId);
    // Nothing is sent, and no serial number is used up, when no applicant is ticked.
    if (request.playerIds.empty())
        return;
    // Counted up before use, so the first request of a run carries 1. The counter is shared by all
    // dialogs built on this class.
    request.serial = ++s_requestSerial;
    request.accept = accept ? 1 : 0;
    sendMessage(request);
    CLoadingManager::singleton()->addListener(sender, CMSG_HANDLE_APPLY_ENTER_LEAGUE_REPLY_EX::kId);
    // Prevents a second request for the same applicants while the first is pending.
    if (m_buttons)
        m_buttons->enableButtons(false);
}
