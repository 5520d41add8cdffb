/*
 * Fills the card of one applicant and sends the player's verdict on him. `initData` shows what the
 * caller already holds and, in the same call, asks the server for the rest; the reply comes back
 * through the listener that `initControls` registers and ends in `onSync`. `m_applicantId` ties
 * these steps together: the reply is checked against it, and the verdict is sent for it.
 */
#include "UI/league/member/LeagueViewNewMemberUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/member/LeagueMemberRules.h"
#include "config/display/CLordHeadConfig.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueMembers.h"

using namespace engine;

void LeagueViewNewMemberUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pText, "m_pText");
    find(m_pTextPower, "m_pTextPower");
    find(m_pTextLanguage, "m_pTextLanguage");
    find(m_pTextHeroLv, "m_pTextHeroLv");
    find(m_pBmfVip, "m_pBmfVip");
    find(m_pBtnAgree, "m_pBtnAgree");
    find(m_pBtnRefuse, "m_pBtnRefuse");
    find(m_pHerohead, "m_pHerohead");
    find(m_pImageFigure, "m_pImageFigure");
    find(m_pLayerVip, "m_pLayerVip");
    safeVisible(m_pLayerVip, false);
    onClick("m_pBtnAgree", [this] { answer(true); });
    onClick("m_pBtnRefuse", [this] { answer(false); });
}

void LeagueViewNewMemberUI::initControls()
{
    MessageSubject::singleton()->registerListener(this, &LeagueViewNewMemberUI::onSync);
}

void LeagueViewNewMemberUI::initData(const ShowData& data)
{
    m_applicantId = data.member.playerId;
    // Only a rank that may handle applicants gets the buttons that answer them.
    const bool answers = mayHandleApplicants(LeagueDataManager::singleton()->getSelfRank());
    safeVisible(m_pBtnAgree, answers);
    safeVisible(m_pBtnRefuse, answers);
    setString(m_pText, data.member.name);
    setString(m_pTextPower, std::to_string(data.member.power));
    // The language is known only once the reply arrives, so the label is blanked here and stays so
    // if the table has no row for it.
    setString(m_pTextLanguage, "");
    setString(m_pTextHeroLv, std::to_string(data.member.level));
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(data.member.head)) {
        setImageTexture(m_pHerohead, head->smallIcon);
        setImageTexture(m_pImageFigure, head->bigIcon);
    }
    CMSG_REQUEST_PLAYER_INFO request;
    request.playerId = m_applicantId;
    const PlayerUser* self = GetMainPlayer();
    request.serverId = self ? static_cast<uint32_t>(self->getServerId()) : 0;
    request.kind = 1;
    sendMessage(request);
}

void LeagueViewNewMemberUI::answer(bool accept)
{
    // The rank is read afresh, since it can change while the dialog is open. If it no longer
    // allows an answer, nothing is sent and the dialog stays open.
    if (!mayHandleApplicants(LeagueDataManager::singleton()->getSelfRank()))
        return;
    CMSG_HANDLE_APPLY_ENTER_LEAGUE decision;
    decision.playerId = m_applicantId;
    decision.accept = accept ? 1 : 0;
    sendMessage(decision);
    close();
}

void LeagueViewNewMemberUI::onSync(const CMSG_RESPONSE_PLAYER_INFO& reply)
{
    // A reply about another player would otherwise put his language and VIP level on this
    // applicant's card.
    if (reply.playerId != m_applicantId)
        return;
    if (const LanguageData* row =
            CLanguageConfig::singleton()->getLanguageInfo(static_cast<E_LANGUAGE_TYPE>(reply.language)))
        setString(m_pTextLanguage, TextConfigManager::singleton()->getText(row->name));
    // The VIP panel has been hidden since `bindController`; a level of 0 leaves it that way.
    if (reply.vipLevel != 0) {
        safeVisible(m_pLayerVip, true);
        setString(m_pBmfVip, std::to_string(reply.vipLevel));
    }
}
