/*
 * Builds the list of ranks and titles for one member, follows the single ticked entry and, after a
 * confirm box, asks the server for the change. initControls makes the fixed row for the present
 * rank, initData makes one title for each group, and refreshData fills the groups from the league
 * data, again after member changes. The choice is kept as a rank and a holder id, not as a pointer
 * to a row, so it outlives refreshed entries. A chosen power of 0 means that nothing is ticked.
 */
#include "UI/league/member/LeagueLevelAwardUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueMembers.h"

using namespace engine;

namespace {

/// From this many seats on, a free seat's line names nobody.
constexpr int kNamelessSeats = 101;

} // namespace

LeagueLevelAwardUI::LeagueLevelTitleCell* LeagueLevelAwardUI::LeagueLevelTitleCell::create(TableView* table,
                                                                                           uint32_t power, OnTap onTap)
{
    auto* title = createFromFile<LeagueLevelTitleCell>("ui/alliance_view_2.csb");
    title->setInterceptScrollView(table);
    title->initData(power);
    // The handler captures the title as a plain pointer; a counted reference stored in the title's
    // own handler would keep the title alive through itself.
    if (onTap)
        title->onClick([title, onTap = std::move(onTap)] { onTap(title); });
    return title;
}

// A power without an icon row returns early, before any text is set and before the group is marked
// open.
void LeagueLevelAwardUI::LeagueLevelTitleCell::initData(uint32_t power)
{
    const LeagueConfigManager::LvIconInfo* row = LeagueConfigManager::singleton()->getPowerLvIcon(power);
    if (!row)
        return;
    setText(findController<Text>("m_pTextName"), row->tid);
    setImageTexture(findController<ImageView>("m_pImgLv"), row->icon);
    safeVisible(findController<Node>("Image_12"), false);
    safeVisible(findController<Node>("m_pTextPeople"), false);
    safeVisible(findController<Node>("m_pImgGreen"), false);
    setOpened(true);
}

LeagueLevelAwardUI::LeagueLevelCell* LeagueLevelAwardUI::LeagueLevelCell::create(TableView* table, OnCheck onCheck)
{
    return createFrom<LeagueLevelCell>(table, std::move(onCheck));
}

// The name is blanked after the base class has filled the row, so that its text does not stay.
// This concerns only entries without a name: with a limit of 5 the base text stays, with 0 or 101
// the line is emptied.
void LeagueLevelAwardUI::LeagueLevelCell::initData(const Param& entry)
{
    LeagueOfficalCell::initData(entry);
    const int limit = LeagueConfigManager::singleton()->getPowerMemberCountLimit(entry.power);
    if (entry.name.empty() && (limit == 0 || limit >= kNamelessSeats))
        setString(m_pTextName, "");
}

void LeagueLevelAwardUI::LeagueLevelCell::hideName()
{
    safeVisible(m_pTextName, false);
}

void LeagueLevelAwardUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pNodeOffice, "m_pNodeOffice");
    // The lookup is optional, so the pointer may stay null; its one use here is to be hidden in
    // initControls.
    m_pBtnRemove = find.optional<engine::Button>("m_pBtnRemove");
    find(m_pBtnAward, "m_pBtnAward");
    find(m_pListView_1, "m_pListView_1");
    onClick("m_pBtnAward", [this] { onButtonClicked(); });
}

void LeagueLevelAwardUI::initControls()
{
    if (TableView* table = initTableView(m_pListView_1)) {
        table->setAnchorPoint({0, 0});
        table->setViewSize(m_pListView_1->getContentSize());
    }
    safeVisible(m_pBtnAward, false);
    safeVisible(m_pBtnRemove, false);
    // Must follow initTableView, because createOfficalCell hands the table to the new cell. The
    // cell is of the same class as the list rows but stands in a node of its own, outside the
    // table.
    m_currentCell = createOfficalCell();
    placeCurrentCell(m_currentCell.get(), m_pNodeOffice);
    LeagueDataManager::singleton()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData&) {
            // Several changes in one frame make one refresh in the next.
            if (event == LeagueDataManager::eEvent::MembersChanged)
                scheduleOnce("refresh", 0, [this] { refreshData(); });
        });
}

// The titles are made only here and refreshData replaces just the entries, so a group keeps its
// open or closed state through later refreshes. m_targetId has to be set before refreshData, which
// looks the member up by it.
void LeagueLevelAwardUI::initData(const ShowData& data)
{
    m_targetId = data.playerId;
    m_groups.clear();
    for (uint32_t power : rankChangeGroups(LeagueDataManager::singleton()->getSelfRank())) {
        MemCellInfo& group = m_groups.emplace_back();
        group.power = power;
        group.title = LeagueLevelTitleCell::create(getTableView(), power, titleTap());
    }
    refreshData();
}

void LeagueLevelAwardUI::refreshData()
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    const SLeagueMemberSynInfo* target = league.getMember(m_targetId);
    // A member who is no longer in the league data leaves the list as it was last filled.
    if (!target)
        return;
    for (MemCellInfo& group : m_groups)
        group.entries = rankChangeEntries(group.power, m_targetId, league.getAllMembers());
    for (const MemCellInfo& group : m_groups) {
        for (const LeagueOfficalCell::Param& entry : group.entries) {
            // The entry with the member's own rank fills the fixed row. The box and the name are
            // hidden after initData, since that call fills the whole row. The break ends the
            // search in this group only.
            if (entry.power == target->rank && m_currentCell) {
                m_currentCell->initData(entry);
                m_currentCell->setSelected(false);
                m_currentCell->hideCheckBox();
                m_currentCell->hideName();
                break;
            }
        }
    }
    // With a present rank of 3, a ticked 4 shows the button, while a ticked 3 or no tick (0) hides
    // it.
    safeVisible(m_pBtnAward, m_selectedPower != 0 && m_selectedPower != target->rank);
    reloadTableViewAndKeepPos(getTableView());
}

LeagueLevelAwardUI::LeagueLevelCell* LeagueLevelAwardUI::createOfficalCell()
{
    return LeagueLevelCell::create(getTableView(),
                                   [this](LeagueOfficalCell* cell, bool ticked) { onSelected(cell, ticked); });
}

// The rank alone does not identify an entry, as one rank can have several holders. Holder id 0
// stands for a free seat, so free seats of the same rank all match together.
bool LeagueLevelAwardUI::isSelection(const LeagueOfficalCell::Param& entry) const
{
    return entry.power == m_selectedPower && entry.holderId == m_selectedHolder;
}

// Keeps one choice at a time: a new tick overwrites the previous pair, and an untick clears both
// halves. updateCellSelected then takes the tick off the rows that no longer match.
void LeagueLevelAwardUI::onSelected(LeagueOfficalCell* cell, bool ticked)
{
    m_selectedPower = ticked ? cell->getParam().power : 0;
    m_selectedHolder = ticked ? cell->getParam().holderId : 0;
    updateCellSelected();
}

void LeagueLevelAwardUI::updateCellSelected()
{
    const SLeagueMemberSynInfo* target = LeagueDataManager::singleton()->getMember(m_targetId);
    if (!target)
        return;
    // Only the rows now in use are touched. m_rows was given the same isSelection test, so both go
    // by one rule.
    for (LeagueLevelCell* cell : m_rows.inUse())
        cell->setSelected(isSelection(cell->getParam()));
    safeVisible(m_pBtnAward, m_selectedPower != 0 && m_selectedPower != target->rank);
}

void LeagueLevelAwardUI::onButtonClicked()
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    const SLeagueMemberSynInfo* target = league.getMember(m_targetId);
    const LeagueConfigManager::LvIconInfo* row = LeagueConfigManager::singleton()->getPowerLvIcon(m_selectedPower);
    // The member or the config row may be missing by the time of the tap, so the conditions for
    // showing the button are tested again.
    if (!target || !row || m_selectedPower == target->rank)
        return;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const SSString title = texts.getText(row->tid);
    TextInfo question;
    // A held seat asks whether to replace its holder and names both members; a free one names only
    // the receiver and the title. If the holder has left the league data since the tick, no box
    // opens.
    if (m_selectedHolder != 0) {
        const SLeagueMemberSynInfo* holder = league.getMember(m_selectedHolder);
        if (!holder)
            return;
        question = texts.getConfig("msg_positionget_replace");
        question.text = question.filled(holder->name, title, target->name);
    } else {
        question = texts.getConfig("msg_positionget_get");
        question.text = question.filled(target->name, title);
    }
    TwoButtonParam box;
    box.reset();
    box.content = &question;
    if (const TextInfo* yes = texts.tryGetConfig("ui_msg_btn_confirm"))
        box.yesText = yes;
    if (const TextInfo* no = texts.tryGetConfig("ui_msg_btn_cancel"))
        box.noText = no;
    CMessageBoxMgr::singleton()->showConfirm(box, guarded([this](eMessageBoxEvent event) {
                                                 if (event != eMessageBoxEvent::Confirm)
                                                     return;
                                                 safeVisible(m_pBtnAward, false);
                                                 CMSG_CHANGE_MEMBER_POWER_NEW request;
                                                 request.rank = m_selectedPower;
                                                 request.playerId = m_targetId;
                                                 // Is 0 when the seat is free, so that nobody is
                                                 // displaced.
                                                 request.displacedId = m_selectedHolder;
                                                 sendMessage(request);
                                                 // With the choice back at 0, the refresh that
                                                 // follows the member change keeps the button hidden
                                                 // until something is ticked again.
                                                 m_selectedPower = 0;
                                             }));
}
