/*
 * Fills the member list of the player's own league from the records in LeagueDataManager and sends
 * a tap on a member to the popup that fits his rank. Member changes arrive through the listener
 * set up in initControls and lead to one refreshData at the end of the frame, while leaving the
 * league closes the dialog. The grouping itself is left to initDataFromInfo, and
 * showPendingMemberOnly then only opens or closes the titles.
 */
#include "UI/league/member/LeagueMemberUI.h"

#include "Engine/scene/Scheduler.h"
#include "UI/league/member/LeagueBaseMemberTitle.h"
#include "UI/league/member/LeagueMemberRules.h"
#include "UI/league/member/LeagueViewMemberUI.h"
#include "UI/league/member/LeagueViewNewMemberUI.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"

using engine::Scheduler;

namespace {

constexpr const char* kRefill = "refill";

} // namespace

void LeagueMemberUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    doBindController(find, onClick);
}

void LeagueMemberUI::initControls()
{
    doInitControls(this);
    LeagueDataManager::singleton()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData&) {
            // A league's whole list and each member's change ask for it, often several in a frame: the groups are
            // filled again once, when the frame ends, before it is drawn.
            if (event == LeagueDataManager::eEvent::MembersChanged)
                Scheduler::instance().scheduleFrameEndOnce(*this, kRefill, [this] { refreshData(); });
            else if (event == LeagueDataManager::eEvent::Left)
                close();
        });
}

void LeagueMemberUI::initData(const ShowData& data)
{
    // The groups are filled first, since showPendingMemberOnly works on the titles already in
    // m_groups.
    refreshData();
    if (data.pendingOnly)
        showPendingMemberOnly();
}

void LeagueMemberUI::refreshData(bool)
{
    // A refill still waiting for the end of the frame would repeat this work, so it is dropped.
    unschedule(kRefill);
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    std::vector<const SLeagueMemberSynInfo*> members;
    for (const auto& [id, member] : league.getAllMembers())
        members.push_back(&member);
    initDataFromInfo(members, {}, league.getLeagueId(), false);
}

void LeagueMemberUI::showPendingMemberOnly()
{
    for (auto& [rank, group] : m_groups)
        if (group.title)
            group.title->setOpened(rank == kLeagueRankApplicant);
    reloadTableView();
}

void LeagueMemberUI::onMemberClicked(engine::Widget*, const SLeagueMemberSynInfo* member)
{
    if (!member)
        return;
    // Ranks below kLeagueRank1 go to the popup for new members, before the test for the player's
    // own row is reached.
    if (member->rank < kLeagueRank1) {
        LeagueViewNewMemberUI::showUI(false, {.member = *member});
        return;
    }
    const PlayerUser* self = GetMainPlayer();
    // Only the player's own row can be refused here; without a main player the test is skipped and
    // the popup opens.
    if (self && static_cast<uint64_t>(self->getJovID()) == member->playerId && !mayOpenOwnPopup(member->rank))
        return;
    LeagueViewMemberUI::showUI(false, {.member = *member, .leagueId = shownLeagueId()});
}
