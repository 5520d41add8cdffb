/*
 * Fills a league's card from a record, either handed to initData when the card is shown or brought
 * by a sync message, and sends what its buttons ask for. initControls first blanks the labels and
 * hides the buttons, so none of those can be tapped until initData has run; from then on
 * m_leagueId names the league that apply asks to join. Whether the apply button shows and what the
 * join note says come from two free functions that take plain values and touch no window.
 */
#include "UI/league/LeagueInfoUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/CLeagueBoard.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/league/LeagueRules.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/member/LeagueOtherMemberUI.h"
#include "app/host/InputBox.h"
#include "base/Formatting.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

using namespace engine;

namespace {

/// The title of the declaration editor: the caption of the first card bound, kept for the whole run.
std::string& declarationCaption()
{
    static std::string caption;
    return caption;
}

} // namespace

bool canApplyTo(const SLeagueInfo& league, bool selfInLeague, int64_t playerPower)
{
    return !selfInLeague && league.closed == 0 && meetsBattlePower(playerPower, league.minBattlePower);
}

// Tests the cases in order, and the first that fits gives the note. Membership comes before
// closure, so a player in a league is told of that even when this league is closed. Once
// canApplyTo has failed and neither case fits, only the power can be short, so no test is left:
// with 50000 asked and 30000 owned the note carries need 50000 and have 30000.
LeagueJoinNote joinNoteFor(const SLeagueInfo& league, bool selfInLeague, uint64_t ownLeagueId, int64_t playerPower)
{
    if (canApplyTo(league, selfInLeague, playerPower))
        return {league.autoEnter ? "guild_card_join_open" : "guild_card_join_apply"};
    if (selfInLeague)
        return {league.id == ownLeagueId ? "guild_card_join_member" : "guild_card_join_other"};
    if (league.closed != 0)
        return {"guild_card_join_closed"};
    return {"guild_card_join_power", league.minBattlePower, playerPower};
}

void LeagueInfoUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextInfo", "m_pTextMessage", "m_pTextContact", "m_pTextMember"})
        find.get<Text>(caption);
    if (auto* caption = find.get<Text>("m_pTextDecl_info"); caption && declarationCaption().empty())
        declarationCaption() = shownText(caption);
    find(m_pImageMark, "m_pImageMark");
    find(m_pTextGuild, "m_pTextGuild");
    find(m_pImageCountry, "m_pImageCountry");
    find(m_pTextCountry_Name, "m_pTextCountry_Name");
    find(m_pTextPopulation_num, "m_pTextPopulation_num");
    find(m_pTextAtk, "m_pTextAtk");
    find(m_pTextPresident, "m_pTextPresident");
    find(m_pTextDecl, "m_pTextDecl");
    find(m_pTextJoinNote, "m_pTextJoinNote");
    find(m_pBtnApplication, "m_pBtnApplication");
    find(m_pBtnContact, "m_pBtnContact");
    find(m_pBtnMember, "m_pBtnMember");
    find(m_pBtnMessage, "m_pBtnMessage");
    m_pLayerModify = find.optional<Widget>("m_pLayerModify");
    onClick("m_pBtnApplication", [this] { apply(); });
    if (m_pLayerModify)
        onClick("m_pLayerModify", [this] { editDeclaration(); });
}

void LeagueInfoUI::initControls()
{
    for (Text* label : {m_pTextGuild, m_pTextPresident, m_pTextCountry_Name, m_pTextPopulation_num, m_pTextAtk,
                        m_pTextDecl, m_pTextJoinNote})
        setString(label, "");
    for (Node* hidden :
         std::initializer_list<Node*>{m_pBtnApplication, m_pBtnContact, m_pBtnMember, m_pBtnMessage, m_pLayerModify})
        safeVisible(hidden, false);
    MessageSubject::singleton()->registerListener(this, &LeagueInfoUI::onSyncOtherLeague);
}

// A result other than 0 leaves the card as it is.
void LeagueInfoUI::onSyncOtherLeague(const CMSG_SYNC_OTHER_LEAGUE_INFO& message)
{
    if (message.result == 0)
        initData(ShowData{message.league});
}

// May run more than once on a card, since each good sync message ends here; what it adds must
// therefore replace what was there before.
void LeagueInfoUI::initData(const ShowData& data)
{
    const SLeagueInfo& league = data.league;
    const LeagueDataManager& manager = *LeagueDataManager::singleton();
    const uint64_t me = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    const int64_t power = GetMainPlayer()->getValue(AttributeNumber::BattlePower);
    safeVisible(m_pBtnApplication, canApplyTo(league, manager.isSelfInLeague(), power));
    const LeagueJoinNote note = joinNoteFor(league, manager.isSelfInLeague(), manager.getLeagueId(), power);
    // Both numbers go to whichever note was chosen; they are 0 except in the one about power.
    setText(m_pTextJoinNote, note.textId, FormatThousandsSeparator(note.need), FormatThousandsSeparator(note.have));
    for (Node* shown : std::initializer_list<Node*>{m_pBtnContact, m_pBtnMember, m_pBtnMessage})
        safeVisible(shown, true);
    if (m_pImageMark) {
        // Clears the former banner, or a second fill would stack its effect on the first.
        m_pImageMark->removeAllChildren();
        IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(static_cast<int>(league.banner)),
                              m_pImageMark);
    }
    m_leagueId = league.id;
    setString(m_pTextGuild, "(" + league.shortName + ")" + league.name);
    setString(m_pTextPresident, league.leaderName);
    if (const LanguageData* row =
            CLanguageConfig::singleton()->getLanguageInfo(static_cast<E_LANGUAGE_TYPE>(league.language))) {
        setString(m_pTextCountry_Name, TextConfigManager::singleton()->getText(row->name));
        if (m_pImageCountry)
            setImageTexture(m_pImageCountry, row->icon);
    }
    setString(m_pTextPopulation_num, std::to_string(league.memberCount) + "/" + std::to_string(league.memberLimit));
    setString(m_pTextAtk, FormateNumber(static_cast<uint64_t>(league.power)));
    setString(m_pTextDecl, league.declaration);

    if (m_pBtnContact) {
        const bool ownLeader = league.leaderId == me;
        SetButtonGray(m_pBtnContact, ownLeader);
        // The handlers copy what they need, because the record is only borrowed for this call:
        // onSyncOtherLeague passes a temporary. The guard inside keeps the leader from opening a
        // chat with himself even if the gray button still takes taps.
        m_pBtnContact->onClick([ownLeader, id = league.leaderId, head = league.leaderHead, name = league.leaderName,
                                shortName = league.shortName] {
            if (ownLeader)
                return;
            // The upper 32 bits of a player id hold the server: an id of 5 * 2^32 + 17 gives
            // server 5.
            const auto server = static_cast<uint16_t>(id >> 32);
            ChatManager& chat = *ChatManager::singleton();
            // Known contacts are left alone; a leader the chat has no entry for is added before
            // the window opens on his id.
            if (!chat.getContactInfo(id))
                chat.addContactInfo(server, id, name, shortName, head, 0, true);
            ChatTwoPersonUI::showUI(false, {.kind = 1, .playerId = id, .serverId = server, .closeCallback = nullptr});
        });
    }
    const bool own = league.id == manager.getLeagueId();
    if (m_pBtnMember)
        m_pBtnMember->onClick([own, id = league.id] {
            if (own)
                LeagueMemberUI::showUI(false);
            else
                LeagueOtherMemberUI::showUI(false, {.leagueId = id});
        });
    if (m_pBtnMessage)
        m_pBtnMessage->onClick([id = league.id, shortName = league.shortName] {
            CLeagueBoard::showUI(false, {.leagueName = shortName, .leagueId = id});
            ChatManager::singleton()->requestLeagueBoardAll(id);
        });
    setText(m_pBtnApplication, league.autoEnter ? "guild_check_button5" : "guild_check_button4");
    safeVisible(m_pLayerModify, own && manager.hasPermission(ELeagueQualityType::EditDeclaration));
}

// m_leagueId is set by then, as the button shows only after initData. It is hidden before closing,
// so that a second tap cannot send the request twice.
void LeagueInfoUI::apply()
{
    CMSG_APPLY_ENTER_LEAGUE request;
    request.leagueId = m_leagueId;
    sendMessage(request);
    safeVisible(m_pBtnApplication, false);
    close();
}

// Button 0 is confirm, first in the list below, and another index ends the edit without a change.
// On confirm the card shows the new text at once, without waiting for the server.
void LeagueInfoUI::editDeclaration()
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const std::vector<std::string> buttons = {texts.getText("ui_msg_btn_confirm").AsStdString(),
                                              texts.getText("ui_msg_btn_cancel").AsStdString()};
    // The answer comes back through a callback that uses this, which is why it is wrapped in
    // guarded.
    PlatformShowSimpleInputBox(shownText(m_pTextDecl), declarationCaption(), "", buttons,
                               guarded([this](int button, const std::string& text) {
                                   if (button != 0)
                                       return;
                                   setString(m_pTextDecl, text);
                                   LeagueDataManager::singleton()->reqSendDeclaration(text);
                               }));
}
