/*
 * Shows another league's members from a server reply instead of local records. showUI opens the
 * dialog and sends the query, and the reply reaches refreshData, which keeps a copy and passes
 * pointers into it on to initDataFromInfo.
 */
#include "UI/league/member/LeagueOtherMemberUI.h"

#include "UI/league/member/LeagueBaseMemberTitle.h"
#include "UI/league/member/LeagueViewMemberUI.h"
#include "net/MessageSubject.h"

namespace {

// The rank names start as this many empty strings, so a rank without a title of its own still has
// an entry.
constexpr size_t kRankNames = 6;

} // namespace

bool LeagueOtherMemberUI::showUI(bool flag, const ShowData& data)
{
    // Opening comes before the query, so that the dialog is listening when the reply arrives.
    const bool open = IUniqueDialog::showUI(flag, data);
    CMSG_QUERY_OTHER_LEAGUE_MEMBER query;
    query.leagueId = data.leagueId;
    sendMessage(query);
    return open;
}

void LeagueOtherMemberUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    doBindController(find, onClick);
}

void LeagueOtherMemberUI::initControls()
{
    doInitControls(this);
    MessageSubject::singleton()->registerListener(this, &LeagueOtherMemberUI::refreshData);
}

void LeagueOtherMemberUI::refreshData(const CMSG_SYNC_OTHER_LEAGUE_MEMBER& reply)
{
    // The pointers collected below point into this copy. Taken from `reply`, they could outlast
    // the message.
    m_reply = reply;
    std::vector<const SLeagueMemberSynInfo*> members;
    members.reserve(m_reply.members.size());
    for (const SOtherLeagueMember& record : m_reply.members)
        members.push_back(&record.member);
    m_rankNames.assign(kRankNames, {});
    for (const SLeagueLevelInfo& title : m_reply.titles) {
        // Titles may come in any order or with a higher index: index 7 makes the list grow from 6
        // to 8 entries.
        if (title.rankIndex >= m_rankNames.size())
            m_rankNames.resize(title.rankIndex + 1U);
        m_rankNames[title.rankIndex] = title.title;
    }
    initDataFromInfo(members, m_rankNames, m_leagueId, true);
}

void LeagueOtherMemberUI::updateCellStatus()
{
    for (auto& [rank, group] : m_groups)
        if (group.title)
            group.title->setOpened(true);
}

void LeagueOtherMemberUI::onMemberClicked(engine::Widget*, const SLeagueMemberSynInfo* member)
{
    if (member)
        LeagueViewMemberUI::showUI(false, {.member = *member, .leagueId = shownLeagueId()});
}
