/*
 * Shows one league invitation and sends the player's answer to it. The dialog works on its own
 * copy, m_invite, which invitation() refreshes from the manager's list by league id whenever it is
 * called. initData fills the widgets from that copy, lets updateButtonText adjust them to the
 * answer, and reports an unread invitation as read. A tap on either button goes through answer(),
 * which sends the result and then updates the same widgets.
 */
#include "UI/league/LeagueViewInviteUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "base/Formatting.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"

#include <algorithm>

using namespace engine;

void LeagueViewInviteUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageMark, "m_pImageMark");
    find(m_pTextGuild_Name, "m_pTextGuild_Name");
    find(m_pTextPresident, "m_pTextPresident");
    find(m_pImageCountry, "m_pImageCountry");
    find(m_pTextCountry_Name, "m_pTextCountry_Name");
    find(m_pTextPopulation_num, "m_pTextPopulation_num");
    find(m_pTextAtk, "m_pTextAtk");
    find(m_pTextInfo, "m_pTextInfo");
    m_pTextLeagueInfo = find.optional<Text>("m_pTextLeagueInfo");
    m_pTextTime = find.optional<Text>("m_pTextTime");
    m_pTextDesc = find.optional<Text>("m_pTextDesc");
    find(m_pBtnJoin, "m_pBtnJoin");
    find(m_pBtnDeny, "m_pBtnDeny");
    onClick("m_pBtnJoin", [this] { answer(true); });
    onClick("m_pBtnDeny", [this] { answer(false); });
}

// Returns a reference to the member rather than to the list's element, so it stays valid when the
// list changes. A later call overwrites what an earlier reference shows.
const ClientLeagueInviteInfo& LeagueViewInviteUI::invitation()
{
    const auto& invites = LeagueDataManager::singleton()->getInvites();
    const auto held = std::find_if(invites.begin(), invites.end(), [this](const ClientLeagueInviteInfo& invite) {
        return invite.leagueId == m_invite.leagueId;
    });
    if (held != invites.end())
        m_invite = *held;
    return m_invite;
}

void LeagueViewInviteUI::initData(const ShowData& data)
{
    // Clears the previous invitation first; if the new id is not in the list, the fields show
    // defaults rather than another league's details.
    m_invite = {};
    m_invite.leagueId = data.leagueId;
    const ClientLeagueInviteInfo& invite = invitation();
    fillText(m_pTextInfo, invite.name);
    fillText(m_pTextLeagueInfo, invite.name);
    // The format comes from the text id that the widget itself carries, so the widget has to exist
    // before it can be read.
    if (m_pTextTime)
        setStyledText(m_pTextTime, TextConfigManager::singleton()->getConfig(ownTextId(m_pTextTime).view()),
                      FormateDateFromNow(invite.time));
    fillText(m_pTextDesc, invite.name);
    if (m_pImageMark) {
        // initData can run again on the same dialog, and without this the new flag would be added
        // on top of the old one.
        m_pImageMark->removeAllChildren();
        IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(static_cast<int>(invite.banner)),
                              m_pImageMark);
    }
    setString(m_pTextGuild_Name, invite.name);
    fillText(m_pTextPresident, invite.leaderName);
    // A language without a row in the table leaves the country's name and icon as they were.
    if (const LanguageData* row =
            CLanguageConfig::singleton()->getLanguageInfo(static_cast<E_LANGUAGE_TYPE>(invite.language))) {
        setString(m_pTextCountry_Name, TextConfigManager::singleton()->getText(row->name));
        if (m_pImageCountry)
            setImageTexture(m_pImageCountry, row->icon);
    }
    setString(m_pTextPopulation_num, std::to_string(invite.memberCount) + "/" + std::to_string(invite.memberLimit));
    setString(m_pTextAtk, std::to_string(invite.power));
    // Has to follow the filling of m_pTextDesc above, as it replaces that text when the invitation
    // has been answered already.
    updateButtonText();
    if (!invite.isRead)
        LeagueDataManager::singleton()->reqInviteReaded(invite.leagueId);
}

void LeagueViewInviteUI::updateButtonText()
{
    const ClientLeagueInviteInfo& invite = invitation();
    // An open invitation keeps its buttons and the description set by initData.
    if (invite.answer == ClientLeagueInviteInfo::Answer::None)
        return;
    safeVisible(m_pBtnJoin, false);
    safeVisible(m_pBtnDeny, false);
    setText(m_pTextDesc,
            invite.answer == ClientLeagueInviteInfo::Answer::Accepted ? "mail_guildinvite_des_2"
                                                                      : "mail_guildinvite_des_3",
            invite.name);
}

void LeagueViewInviteUI::answer(bool accept)
{
    // Refreshes the copy before testing it, so an answer already recorded by the manager, or a
    // second tap after the first was taken, sends nothing.
    if (invitation().answer != ClientLeagueInviteInfo::Answer::None)
        return;
    LeagueDataManager::singleton()->sendInviteResult(m_invite.leagueId, accept);
    // A copy of a record that has gone carries the answer that was sent.
    if (invitation().answer == ClientLeagueInviteInfo::Answer::None)
        m_invite.answer = accept ? ClientLeagueInviteInfo::Answer::Accepted : ClientLeagueInviteInfo::Answer::Refused;
    // This calls invitation() again, which overwrites the copy if the manager still holds the
    // record. The answer set just above therefore lasts only for a record that has left the list.
    updateButtonText();
}
