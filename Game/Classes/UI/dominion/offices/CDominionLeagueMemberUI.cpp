/*
 * Fills a member picker for granting an office and passes the pick on to the office's cell.
 * initData() filters the league's records and hands them to the shared member list, which groups
 * them by rank; the checkbox simply runs it again. The filter choice and the target cell are
 * static, so both outlast a single dialog. A pick closes the dialog and then calls grantPlayer()
 * on the target, which asks for confirmation.
 */
#include "UI/dominion/offices/CDominionLeagueMemberUI.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/offices/CDominionPlaceCell.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/member/LeagueBaseMemberTitle.h"
#include "data/league/LeagueDataManager.h"

namespace {

/// Ranks from here on are members; below are those who asked to join.
constexpr uint32_t kFirstMemberRank = 2;
constexpr uint8_t kRankNames = 6;

} // namespace

void CDominionLeagueMemberUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    doBindController(find, onClick);
    for (const char* label : {"m_pTextinfo", "m_pTextClose", "m_pTextCheckBox"})
        fillText(find.get<engine::Text>(label));
    onClick("m_pBtnBack", [] { closeUI(false); });
    find(m_pCheckBox, "m_pCheckBox");
    if (m_pCheckBox) {
        // The saved choice goes into the box before initData() can run, because initData() reads
        // it back from there. The callback passes empty data, which keeps the current target.
        m_pCheckBox->setSelected(s_filtered);
        m_pCheckBox->setEventCallback([this](engine::CheckBox*, engine::CheckBox::Event) { initData({}); });
    }
}

void CDominionLeagueMemberUI::initControls()
{
    doInitControls(this);
}

void CDominionLeagueMemberUI::setRecall(CDominionPlaceCell* cell)
{
    s_target = cell;
}

void CDominionLeagueMemberUI::initData(const ShowData& data)
{
    if (m_pCheckBox)
        s_filtered = m_pCheckBox->isSelected();
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    std::vector<const SLeagueMemberSynInfo*> members;
    for (const auto& [playerId, member] : league.getAllMembers()) {
        // A dominionId of 0 marks a member without an office, the only kind left in when the
        // filter is on.
        if (member.rank >= kFirstMemberRank && (!s_filtered || member.dominionId == 0))
            members.push_back(&member);
    }
    // Names are collected from rank 0, below the first member rank, so that a name's position
    // equals its rank.
    std::vector<std::string> names;
    for (uint8_t rank = 0; rank < kRankNames; ++rank)
        names.push_back(league.getMemberLevelName(rank));
    if (data.target)
        setRecall(data.target);
    initDataFromInfo(members, names, league.getLeagueId(), false);
}

void CDominionLeagueMemberUI::updateCellStatus()
{
    for (auto& [rank, group] : m_groups) {
        if (group.title)
            group.title->setOpened(true);
    }
}

void CDominionLeagueMemberUI::onMemberClicked(engine::Widget*, const SLeagueMemberSynInfo* member)
{
    CDominionPlaceCell* target = s_target.get();
    if (!target || !member)
        return;
    // The id is copied before the dialog closes, so that the grant needs neither the record nor
    // this dialog afterwards.
    const uint64_t playerId = member->playerId;
    closeUI(false);
    target->grantPlayer(playerId);
}
