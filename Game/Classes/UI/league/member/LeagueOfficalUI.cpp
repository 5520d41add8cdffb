/*
 * Lists the offices of the league's territories in four groups and lets the user give one to a
 * member or take his own from him. refreshData rebuilds the groups from the league's records, the
 * cool-downs last received and the vacancy filter, whenever one of these changes. The selection is
 * kept as a pair of ids apart from the cells, so it outlasts a rebuild, and updateCellSelected
 * carries it over to the ticks and the two buttons. Awarding and dismissing both go through a
 * question first.
 */
#include "UI/league/member/LeagueOfficalUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/TableView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "app/frame/CContinualRunner.h"
#include "base/Countdown.h"
#include "base/SSTimer.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueMembers.h"

using namespace engine;

void LeagueOfficalUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pNodeOffice, "m_pNodeOffice");
    find(m_pBtnRemove, "m_pBtnRemove");
    find(m_pBtnAward, "m_pBtnAward");
    find(m_pListView_1, "m_pListView_1");
    find(m_pListView_2, "m_pListView_2");
    find(m_pPanel_1, "m_pPanel_1");
    find(m_pPanel_2, "m_pPanel_2");
    find(m_pCheckBoxVacancy, "m_pCheckBoxVacancy");
    find(m_pCheckBoxVacancy2, "m_pCheckBoxVacancy2");
    onClick("m_pBtnAward", [this] { onButtonClicked(Button::Award); });
    onClick("m_pBtnRemove", [this] { onButtonClicked(Button::Remove); });
    // The two boxes stand for one filter, so both start unticked and share a handler that keeps
    // them equal.
    for (CheckBox* box : {m_pCheckBoxVacancy, m_pCheckBoxVacancy2}) {
        if (!box)
            continue;
        box->setSelected(false);
        box->setEventCallback([this](CheckBox* sender, CheckBox::Event event) {
            onCheckBoxChanged(sender, event == CheckBox::Event::Selected);
        });
    }
    // Only the size of this list is used: refreshData gives it to the table when the member holds
    // no office.
    safeVisible(m_pListView_2, false);
}

void LeagueOfficalUI::initControls()
{
    // The table comes first, because the titles and the current cell below are created with
    // getTableView().
    if (TableView* table = initTableView(m_pListView_1))
        table->setAnchorPoint({0, 0});
    for (int i = 0; i < 4; ++i)
        m_groups[static_cast<size_t>(i)].title = LeagueOfficalTitleCell::create(getTableView(), i, titleTap());
    safeVisible(m_pBtnAward, false);
    safeVisible(m_pBtnRemove, false);
    // This cell shows the member's own office outside the table. It does not belong to m_rows, so
    // updateCellSelected has to set its tick separately.
    m_currentCell = createOfficalCell();
    placeCurrentCell(m_currentCell.get(), m_pNodeOffice);
    MessageSubject::singleton()->registerListener(this, &LeagueOfficalUI::onCoolDowns);
    LeagueDataManager::singleton()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData&) {
            if (event != LeagueDataManager::eEvent::MembersChanged)
                return;
            // The refresh runs in a later frame, by which the dialog may have closed or gone.
            CContinualRunner::singleton()->PostUserEvent(guarded([this] {
                if (_getDialog() == this)
                    refreshData();
            }));
            // The posted refresh works with the cool-downs known by then; the reply to this
            // request brings another refresh through onCoolDowns.
            askForCoolDowns();
        });
    askForCoolDowns();
}

void LeagueOfficalUI::askForCoolDowns() const
{
    sendMessage(CMSG_REQUEST_OFFICIAL_COOLDOWN{});
}

void LeagueOfficalUI::initData(const ShowData& data)
{
    // refreshData looks for this member's office, so the id must be set before it runs.
    m_memberId = data.playerId;
    refreshData();
}

void LeagueOfficalUI::onCoolDowns(const CMSG_RESPONSE_OFFICIAL_COOLDOWN& reply)
{
    // A reply replaces the whole map: an office that it does not name counts as having no
    // cool-down.
    m_coolDowns.clear();
    // The server sends the time remaining, which is stored as an end time so that it stays valid
    // however much later a cell is drawn. Records with nothing remaining get no entry.
    for (const SOfficialCoolDown& record : reply.coolDowns)
        if (record.remaining != 0)
            m_coolDowns[officeKey(record.dominionId, record.placeId)] = serverTimeAfter(record.remaining);
    refreshData();
}

void LeagueOfficalUI::refreshData()
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    // Reading one box is enough, since onCheckBoxChanged copies each tick to the other.
    const bool vacantOnly = m_pCheckBoxVacancy && m_pCheckBoxVacancy->isSelected();
    OfficeGroups shown =
        officeGroups(league.getDominionIds(), league.getAllMembers(), m_coolDowns, m_memberId, vacantOnly);
    for (size_t i = 0; i < m_groups.size(); ++i)
        m_groups[i].entries = std::move(shown.groups[i]);
    m_officeDominion = shown.dominionId;
    m_officePlace = shown.placeId;

    if (shown.holdsOffice() && m_currentCell) {
        for (const MemCellInfo& group : m_groups)
            for (const LeagueOfficalCell::Param& entry : group.entries)
                if (entry.dominionId == m_officeDominion && entry.power == m_officePlace)
                    m_currentCell->initData(entry);
        m_currentCell->setSelected(false);
    }
    safeVisible(m_pPanel_1, shown.holdsOffice());
    safeVisible(m_pPanel_2, !shown.holdsOffice());
    if (TableView* table = getTableView()) {
        const Node* size = shown.holdsOffice() ? m_pListView_1 : m_pListView_2;
        if (size)
            table->setViewSize(size->getContentSize());
    }
    reloadTableViewAndKeepPos(getTableView());
}

LeagueOfficalCell* LeagueOfficalUI::createOfficalCell()
{
    return LeagueOfficalCell::create(getTableView(),
                                     [this](LeagueOfficalCell* cell, bool ticked) { onSelected(cell, ticked); });
}

bool LeagueOfficalUI::isSelection(uint16_t dominionId, uint32_t placeId) const
{
    // An office is named by both ids together. With nothing selected and no office held, both
    // pairs are 0 and match, so updateCellSelected also tests `holds` and `selected`.
    return dominionId == m_selectedDominion && placeId == m_selectedPlace;
}

void LeagueOfficalUI::onSelected(LeagueOfficalCell* cell, bool ticked)
{
    // A new tick replaces the old selection and an untick clears it, so at most one office is
    // selected.
    m_selectedDominion = ticked ? cell->getParam().dominionId : 0;
    m_selectedPlace = ticked ? cell->getParam().power : 0;
    updateCellSelected();
}

void LeagueOfficalUI::updateCellSelected()
{
    // This also unticks the row that was selected before, since its ids no longer match.
    for (LeagueOfficalCell* cell : m_rows.inUse())
        cell->setSelected(isSelection(cell->getParam().dominionId, cell->getParam().power));
    const bool holds = m_officeDominion != 0 || m_officePlace != 0;
    if (holds && m_currentCell)
        m_currentCell->setSelected(isSelection(m_officeDominion, m_officePlace));
    // If either id is 0, both buttons stay hidden. Otherwise exactly one shows: Remove for the
    // member's own office, Award for another.
    const bool selected = m_selectedDominion != 0 && m_selectedPlace != 0;
    const bool own = isSelection(m_officeDominion, m_officePlace);
    safeVisible(m_pBtnAward, selected && !own);
    safeVisible(m_pBtnRemove, selected && own);
}

void LeagueOfficalUI::onCheckBoxChanged(CheckBox* sender, bool ticked)
{
    for (CheckBox* box : {m_pCheckBoxVacancy, m_pCheckBoxVacancy2})
        if (box && box != sender)
            box->setSelected(ticked);
    refreshData();
    // The filter may have hidden the member's own office: the buttons must follow what the list now says.
    updateCellSelected();
}

void LeagueOfficalUI::onButtonClicked(Button button)
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    const SLeagueMemberSynInfo* member = league.getMember(m_memberId);
    const DominionPlace* place =
        CDominionPlaceConfig::singleton()->getPlaceInfo(m_selectedDominion, static_cast<int>(m_selectedPlace));
    // The member may have left the league since the dialog opened, and without a place there is no
    // office to name in the question.
    if (!member || !place)
        return;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const SSString placeName = texts.getText(place->TID);
    // The answer comes later, when the selection may have moved on. These copies keep the action
    // on the office and member that the question named.
    const uint16_t dominionId = m_selectedDominion;
    const uint32_t placeId = m_selectedPlace;
    const uint64_t memberId = m_memberId;
    const bool dismissal = isSelection(m_officeDominion, m_officePlace);
    // Each button does only its own work, whatever the other left behind.
    if (dismissal != (button == Button::Remove))
        return;

    TwoButtonParam box;
    box.reset();
    if (const TextInfo* yes = texts.tryGetConfig("ui_msg_btn_confirm"))
        box.yesText = yes;
    if (const TextInfo* no = texts.tryGetConfig("ui_msg_btn_cancel"))
        box.noText = no;
    TextInfo question;
    if (dismissal) {
        question = texts.getConfig("office_table_sacked_confirmation_box_text");
        question.text = question.filled(member->name, placeName);
        box.content = &question;
        CMessageBoxMgr::singleton()->showConfirm(
            box, guarded([this, dominionId, placeId, memberId](eMessageBoxEvent e) {
                if (e != eMessageBoxEvent::Confirm)
                    return;
                unsigned long long id = memberId;
                // dismissPlayer takes the place before the territory, the reverse of grantPlayer
                // below. Both are integers, so a swap would compile without an error.
                CDominionMemberManager::singleton()->dismissPlayer(placeId, dominionId, id);
                // The reply also rebuilds the list through onCoolDowns.
                askForCoolDowns();
                m_selectedDominion = 0;
                m_selectedPlace = 0;
            }));
        return;
    }

    // The holder is the first member whose record names this office. If there is none, the office
    // is free and the plainer question is asked.
    const SLeagueMemberSynInfo* holder = nullptr;
    for (const auto& [id, record] : league.getAllMembers()) {
        if (record.dominionId == dominionId && record.placeId == placeId) {
            holder = &record;
            break;
        }
    }
    const auto coolDown = m_coolDowns.find(officeKey(dominionId, placeId));
    // Only an award gets this far, so a cool-down never holds up a dismissal. With an end of 1000,
    // time 999 still refuses and time 1000 lets the award through.
    if (coolDown != m_coolDowns.end() && coolDown->second != 0 && coolDown->second > SSTimer::getServerTime()) {
        CMessageBoxMgr::singleton()->showConfirm("office_table_cd_prompt_text", nullptr, "item_pop_btn_01");
        return;
    }
    if (holder) {
        question = texts.getConfig("office_table_replace_prompt_confirmation_box_text");
        // The order of the values follows the text: place, present holder, new holder here, but
        // member and place for a free office.
        question.text = question.filled(placeName, holder->name, member->name);
    } else {
        question = texts.getConfig("office_table_grant_prompt_confirmation_box_text");
        question.text = question.filled(member->name, placeName);
    }
    box.content = &question;
    CMessageBoxMgr::singleton()->showConfirm(box, guarded([this, dominionId, placeId, memberId](eMessageBoxEvent e) {
                                                 if (e != eMessageBoxEvent::Confirm)
                                                     return;
                                                 // No cool-downs are requested here; the listener in
                                                 // initControls asks for them when the members
                                                 // change.
                                                 CDominionMemberManager::singleton()->grantPlayer(dominionId, placeId,
                                                                                                  memberId);
                                                 m_selectedDominion = 0;
                                                 m_selectedPlace = 0;
                                             }));
}
