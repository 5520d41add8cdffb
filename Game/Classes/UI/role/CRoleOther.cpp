/*
 * Fills a dialog with one player's record and sends the taps on its buttons to the league, chat,
 * clipboard and message-box services. bindController looks up the widgets and keeps the text ids
 * that the layout gives them, initControls adds the statistics cell to the list, and initData
 * stores the record and draws it through updateUI. The drawing needs the saved ids, so binding has
 * to come first. The button handlers work from the stored record. The answer to the invitation
 * runs in a static method, which looks up the open dialog again.
 */
#include "UI/role/CRoleOther.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/role/COtherRoleAttrCell.h"
#include "UI/role/CRoleUI.h"
#include "app/host/OpenUrl.h"
#include "config/display/CLordHeadConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "net/MessageSubject.h"
#include "net/messages/league.h"

using namespace engine;

namespace {

/// The details that the card reads by number.
enum Detail : size_t { kLevel = 0, kPower = 2, kOfficeDominion = 14, kOfficePlace = 15, kLeagueFlag = 16 };

// Shows a tip with only its second line set and a duration of 2. The text is passed on by pointer,
// and a null pointer is passed on as it is.
void showTip(const SSString* text)
{
    SysTipInfo info;
    info.secondLine = text;
    info.duration = 2.0f;
    CSystemTip::show(info);
}

} // namespace

void CRoleOther::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // These labels carry fixed text and are optional, so they are filled once here and need no
    // member.
    for (const char* label : {"m_pTextAlliance_Non", "m_pTextOffice_Non", "m_pTextCopy", "m_pTextOfficeAttack"})
        fillText(find.optional<Text>(label));
    find(m_pListView, "m_pListView");
    find(m_pTextInfo, "m_pTextInfo");
    find(m_townHallLevel, "m_pTextHeroLv");
    find(m_lordPortrait, "m_pImgHero");
    find(m_pHerohead, "m_pHerohead");
    find(m_pBtnLeague, "m_pBtnLeague");
    fillText(m_pBtnLeague);
    fillText(find.optional<Button>("m_pBtnSend"));
    find(m_pTextPower, "m_pTextPower");
    find(m_pTextLanguage, "m_pTextLanguage");
    m_league.bind(find);
    find(m_pBtnCancel, "m_pBtnCancel");
    find(m_pNodeVipEffect, "m_pNodeVipEffect");
    find(m_pTextTrophy, "m_pTextTrophy");

    // updateUI formats the player's values into the texts of these ids on each draw, so they have
    // to be kept before the first one.
    m_powerTextId = savedTextId(m_pTextPower);
    m_nameTextId = savedTextId(m_pTextInfo);
    m_levelTextId = savedTextId(m_townHallLevel);
    m_languageTextId = savedTextId(m_pTextLanguage);
    m_trophyTextId = saveString(m_pTextTrophy).AsStdString();

    onClick("m_pBtnLeague", [this] { onBtnLeague(); });
    onClick("m_pBtnSend", [this] { onBtnMessage(); });
    onClick("m_pBtnCopy", [this] { onBtnCopy(); });
    onClick("m_pBtnShield", [this] { onBtnShield(); });
    onClick("m_pBtnCancel", [this] { onBtnInviteLeague(); });
}

void CRoleOther::initControls()
{
    // Without a list to hold it the statistics are not kept at all.
    if (!m_attrCell && m_pListView) {
        // updateUI leaves out the statistics while this cell is null. The check above also keeps a
        // second call from adding another cell.
        m_attrCell = COtherRoleAttrCell::create();
        m_pListView->pushBackItem(m_attrCell);
    }
}

void CRoleOther::initData(const ShowData& data)
{
    // The card keeps its own copy, so a tap on a button later acts on the player that is drawn
    // here.
    m_player = data.player;
    updateUI();
}

// Redraws the card from m_player and asks the server for nothing. Parts that depend on the player,
// such as the league button, are set both ways, so that nothing of a player shown before decides
// their state.
void CRoleOther::updateUI()
{
    const OtherAttr& other = m_player;
    if (m_pTextInfo) {
        const SServerInfo* const server = CUserManager::singleton()->getServerInfo(other.serverId);
        // With a known, named server the text takes three values: the name, the server id and the
        // server's name. Otherwise the layout's own text is used, which gets only the name and the
        // id.
        if (server && !server->serverName.empty())
            setText(m_pTextInfo, "lord_info_rurerev_new", other.name, other.serverId, server->serverName);
        else
            setText(m_pTextInfo, m_nameTextId, other.name, other.serverId);
        runShowLongTextAction(m_pTextInfo);
    }
    if (m_lordPortrait) {
        // A head id without a row in the table leaves both pictures as they are.
        if (const LordHeadInfo* const head = CLordHeadConfig::singleton()->getHeadInfo(other.headId)) {
            setPicture(m_lordPortrait, head->bigIcon);
            setPicture(m_pHerohead, head->smallIcon);
        }
    }
    setText(m_townHallLevel, m_levelTextId, other.details[kLevel]);
    setText(m_pTextPower, m_powerTextId, other.details[kPower]);
    if (m_attrCell)
        m_attrCell->updateUI(other);

    const bool inLeague = other.leagueId != 0;
    if (m_pBtnLeague) {
        m_pBtnLeague->setEnabled(inLeague);
        SetButtonGray(m_pBtnLeague, !inLeague);
    }
    m_league.showMembership(inLeague);
    const LeagueDataManager& league = *LeagueDataManager::getInstance();
    // Despite its name this is the invite button. It shows only if the player has no league and
    // the own rank may invite: with leagueId 0 and that right it appears, with leagueId 7 it stays
    // hidden whatever the rank.
    safeVisible(m_pBtnCancel, !inLeague && LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::Invite,
                                                                                        league.getSelfRank()));
    if (inLeague)
        showLeague();

    // A language id that the table does not know leaves the text unchanged.
    if (const LanguageData* const language =
            CLanguageConfig::singleton()->getLanguageInfo(static_cast<E_LANGUAGE_TYPE>(other.languageId)))
        setText(m_pTextLanguage, m_languageTextId, tableText(language->name));
    if (m_pNodeVipEffect) {
        // showVipEffect does nothing when the holder already has a badge, so the old one must go
        // first or a new level would not be drawn. Level 0 ends here with an empty holder.
        m_pNodeVipEffect->removeAllChildren();
        if (other.vipLevel >= 1)
            showVipEffect(other.vipLevel, m_pNodeVipEffect);
    }
    setText(m_pTextTrophy, m_trophyTextId, other.trophies);
}

// updateUI calls this only for a non-zero leagueId, after showMembership. The flag and the office
// come from the numbered details, the name and the figure from fields of their own.
void CRoleOther::showLeague()
{
    const OtherAttr& other = m_player;
    setText(m_league.name, savedTextId(m_league.name), other.leagueName);
    m_league.showFlag(other.details[kLeagueFlag]);
    m_league.showOffice(other.details[kOfficeDominion], other.details[kOfficePlace]);
    m_league.showFigure(other.leagueFigure);
}

void CRoleOther::onBtnLeague()
{
    LeagueDataManager::getInstance()->requestOtherLeague(static_cast<uint64_t>(m_player.leagueId));
}

void CRoleOther::onBtnMessage()
{
    const OtherAttr& other = m_player;
    const auto playerId = static_cast<uint64_t>(other.playerId);
    const auto serverId = static_cast<uint16_t>(other.serverId);
    ChatManager* const chat = ChatManager::singleton();
    // A chat partner who is not yet a contact is added from the record before the chat opens. An
    // existing contact is not added again.
    if (!chat->getContactInfo(playerId))
        chat->addContactInfo(serverId, playerId, other.name, other.leagueName, other.headId, 0, true);
    ChatTwoPersonUI::showUI(false, {.kind = 1, .playerId = playerId, .serverId = serverId, .closeCallback = nullptr});
}

void CRoleOther::onBtnCopy()
{
    OpenUrl::setClipboard(m_player.name.c_str());
    // The lambda runs at once and yields the address of the table's text, or null when the entry
    // is missing.
    showTip([] {
        const TextInfo* const entry = TextConfigManager::singleton()->tryGetConfig("tid_chat_main_copy_text_ok");
        return entry ? &entry->text : nullptr;
    }());
}

void CRoleOther::onBtnShield()
{
    const OtherAttr& other = m_player;
    // The tip is shown only when addBlock reports success.
    if (!ChatManager::singleton()->addBlock(static_cast<uint64_t>(other.playerId), other.name.c_str()))
        return;
    CSystemTip::showTid("tid_chat_main_screen_ok", other.name);
}

void CRoleOther::onBtnInviteLeague()
{
    const OtherAttr& other = m_player;
    const auto playerId = static_cast<uint64_t>(other.playerId);
    const TextConfigManager& texts = *TextConfigManager::singleton();
    // The row is copied because its text is replaced by the one with the player's name in it. The
    // other fields of the row stay as the table has them.
    TextInfo question = texts.getConfig("guild_msg_invite_player");
    question.text = tableText("guild_msg_invite_player", other.name);
    ConfirmParam param;
    param.reset();
    param.content = &question;
    // Without this entry the box keeps the button text that reset left.
    if (const TextInfo* const button = texts.tryGetConfig("guild_msg_invite_btn"))
        param.buttonText = button;
    // Only the id is captured, not this, so the answer does not depend on the card that asked
    // still being there.
    CMessageBoxMgr::singleton()->showConfirm(param, [playerId](const eMessageBoxEvent& event) {
        if (event == eMessageBoxEvent::Confirm)
            onInviteConfirmed(playerId);
    });
}

void CRoleOther::onInviteConfirmed(uint64_t playerId)
{
    // The invitation goes out whether or not a card is open by now. Only the change to the button
    // below depends on that.
    CMSG_INVITE_ENTER_LEAGUE invite;
    invite.playerId = playerId;
    sendMessage(invite);
    // A newer reply may have put another player on the card meanwhile: only the invited player's button greys.
    CRoleOther* const open = _getDialog();
    if (!open || !open->m_pBtnCancel || static_cast<uint64_t>(open->m_player.playerId) != playerId)
        return;
    open->m_pBtnCancel->setEnabled(false);
    SetButtonGray(open->m_pBtnCancel, true);
}
