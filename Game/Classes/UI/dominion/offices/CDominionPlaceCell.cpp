/*
 * Shows one office and carries out the actions on it. Both forms of showInfo() go through
 * showPlace(), which clears the holder and reports the cell to its owner, and then fill in the
 * holder if there is one. Recall and grant first ask the player, and only a confirmed answer
 * reaches CDominionMemberManager. The detail panel starts a recall or a chat through onBtnMenu(),
 * and the member picker starts a grant through grantPlayer(). A holder id of 0 stands for a vacant
 * office throughout.
 */
#include "UI/dominion/offices/CDominionPlaceCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "base/Formatting.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/dominion.h"

namespace {

/// Asks a question, in the style of its text id, whose yes runs `confirmed`.
void ask(const char* textId, const SSString& question, std::function<void()> confirmed)
{
    // A copy, because the question replaces the text and the shared table entry must keep its own.
    TextInfo content = TextConfigManager::singleton()->getConfig(textId);
    content.text = question;
    TwoButtonParam param;
    param.content = &content;
    param.yesText = &TextConfigManager::singleton()->getConfig("ui_msg_btn_confirm");
    param.noText = &TextConfigManager::singleton()->getConfig("ui_msg_btn_cancel");
    // Any result other than Confirm ends the matter without a call.
    CMessageBoxMgr::singleton()->showConfirm(param, [confirmed = std::move(confirmed)](eMessageBoxEvent result) {
        if (result == eMessageBoxEvent::Confirm)
            confirmed();
    });
}

// Recall and grant give up silently when the current territory has no configuration entry.
bool shownTerritoryIsKnown()
{
    return CDominionConfig::singleton()->getConfig(
        static_cast<int>(CDominionMemberManager::singleton()->getCurDominionID()));
}

} // namespace

CDominionPlaceCell* CDominionPlaceCell::create()
{
    return createFromFile<CDominionPlaceCell>("ui/guild_placeinfo_cell_2.csb");
}

void CDominionPlaceCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImagePlace, "m_pImagePlace");
    find(m_pText_10, "Text_10");
    find(m_pImage_3, "Image_3");
    find(m_pText_1, "Text_1");
    find(m_pImageHeroicon, "m_pImageHeroicon");
    find(m_pText_4, "Text_4");
    onClick("Image_12", [this] { onBtnOperate(); });
}

// Needs m_place to be set. The holder is reset here, so a vacant office ends with id 0 unless the
// caller then sets a holder. The owner is told on each show, a refresh included, which just
// registers the same cell again.
void CDominionPlaceCell::showPlace()
{
    m_playerId = 0;
    if (m_owner.placeShown)
        engine::callCopyOf(m_owner.placeShown, static_cast<unsigned>(m_place->PlaceID), this);
    setText(m_pText_1, "guild_placeinfo_place", tableText(m_place->TID));
    runShowLongTextAction(m_pText_1);
}

void CDominionPlaceCell::showHolder(const std::string& name, int64_t power, int head)
{
    // Negative power is raised to 0 before the unsigned cast, which would turn -1 into
    // 18446744073709551615.
    setText(m_pText_10, "guild_placeinfo_fight", FormateNumber(static_cast<uint64_t>(std::max<int64_t>(power, 0))));
    setPicture(m_pImage_3, m_place->Icon);
    setText(m_pText_4, "guild_placeinfo_playname", name);
    // A head without a configuration entry leaves the portrait as it was.
    if (const LordHeadInfo* portrait = CLordHeadConfig::singleton()->getHeadInfo(head))
        setPicture(m_pImageHeroicon, portrait->smallIcon);
}

void CDominionPlaceCell::showInfo(const DominionPlace* place)
{
    // This return also makes updateSelf() do nothing on a cell that has not shown an office yet.
    if (!place)
        return;
    m_place = place;
    showPlace();
    const SLeagueMemberSynInfo* holder =
        CDominionMemberManager::singleton()->getMemberByPlace(static_cast<unsigned>(place->PlaceID));
    safeVisible(m_pImagePlace, holder != nullptr);
    if (holder) {
        m_playerId = holder->playerId;
        showHolder(holder->name, holder->power, holder->head);
    } else {
        setText(m_pText_4, "guild_placeinfo_noplayer");
    }
    runShowLongTextAction(m_pText_4);
}

// The holder's id is taken even when the league has no record of him, so the office still counts
// as held. A later updateSelf() uses the other form and asks the office manager for the holder
// instead.
void CDominionPlaceCell::showInfo(const DominionPlace* place, const SDominionOfficialInfoBase* holder)
{
    if (!place)
        return;
    m_place = place;
    showPlace();
    safeVisible(m_pImagePlace, holder != nullptr);
    if (holder) {
        m_playerId = holder->playerId;
        if (const SLeagueMemberSynInfo* member = LeagueDataManager::singleton()->getMember(holder->playerId))
            showHolder(member->name, member->power, member->head);
    } else {
        setText(m_pText_4, "guild_placeinfo_noplayer");
    }
    runShowLongTextAction(m_pText_4);
}

void CDominionPlaceCell::onBtnOperate()
{
    if (m_owner.menuAsked)
        engine::callCopyOf(m_owner.menuAsked, this);
}

void CDominionPlaceCell::onBtnMenu(MenuKind kind)
{
    switch (kind) {
    case MenuKind::Recall:
        confirmRecall();
        break;
    case MenuKind::View:
        CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(m_playerId), 0);
        break;
    case MenuKind::Chat:
        chat();
        break;
    }
}

void CDominionPlaceCell::confirmRecall()
{
    if (!m_place || !shownTerritoryIsKnown())
        return;
    // The id is copied into the answer's function, so the recall concerns the office that the
    // question named, whatever the cell shows by then.
    const auto placeId = static_cast<unsigned>(m_place->PlaceID);
    // The holder is asked from the manager again instead of using m_playerId, so an office vacated
    // since the last show raises no question.
    const SLeagueMemberSynInfo* holder = CDominionMemberManager::singleton()->getMemberByPlace(placeId);
    if (!holder)
        return;
    ask("msg_placeget_clean", tableText("msg_placeget_clean", holder->name, tableText(m_place->TID)),
        guarded([this, placeId] {
            // The order matters: updateSelf() reads the holder from the manager, so it follows the
            // dismissal, and onBtnOperate() comes last because the panel it refreshes reads the
            // holder from this cell.
            CDominionMemberManager::singleton()->dismissPlayer(placeId);
            updateSelf();
            onBtnOperate();
        }));
}

void CDominionPlaceCell::chat() const
{
    const PlayerUser* player = GetMainPlayer();
    const SLeagueMemberSynInfo* holder = m_playerId ? LeagueDataManager::singleton()->getMember(m_playerId) : nullptr;
    // A record alone is not enough: isMember() must agree before a chat opens.
    if (!player || !holder || !LeagueDataManager::singleton()->isMember(m_playerId))
        return;
    const auto serverId = static_cast<uint16_t>(player->getServerId());
    ChatManager* chat = ChatManager::getInstance();
    // The contact is added before the chat opens, and only when there is none yet.
    if (!chat->getContactInfo(holder->playerId))
        chat->addContactInfo(serverId, holder->playerId, holder->name,
                             LeagueDataManager::singleton()->getLeagueInfo().shortName, holder->head, 0, true);
    ChatTwoPersonUI::showUI(false,
                            {.kind = 1, .playerId = holder->playerId, .serverId = serverId, .closeCallback = nullptr});
}

// Takes one of two ways. A member without an office leads to a plain question and a grant; one who
// holds an office is asked about by both office names, and a yes vacates the old office before
// granting the new one.
void CDominionPlaceCell::grantPlayer(const unsigned long long& playerId)
{
    const SLeagueMemberSynInfo* member = LeagueDataManager::singleton()->getMember(playerId);
    if (!m_place || !member || !LeagueDataManager::singleton()->isMember(playerId) || !shownTerritoryIsKnown())
        return;
    const auto placeId = static_cast<unsigned>(m_place->PlaceID);
    const SSString placeName = tableText(m_place->TID);
    if (member->dominionId != 0) {
        const DominionPlace* current = CDominionPlaceConfig::singleton()->getPlaceInfo(
            static_cast<int>(member->dominionId), static_cast<int>(member->placeId));
        // The old office must be known too, since the question names it.
        if (!CDominionConfig::singleton()->getConfig(static_cast<int>(member->dominionId)) || !current)
            return;
        // Plain copies, because the answer comes later and the member's record may have changed by
        // then.
        const unsigned oldDominion = member->dominionId;
        const unsigned oldPlace = member->placeId;
        ask("msg_placeget_replace", tableText("msg_placeget_replace", member->name, tableText(current->TID), placeName),
            guarded([this, playerId, placeId, oldDominion, oldPlace] {
                if (!m_place)
                    return;
                CDominionMemberManager* manager = CDominionMemberManager::singleton();
                // The office id comes first here and the territory id second, the reverse of
                // getPlaceInfo() above.
                manager->dismissPlayerWithoutNoticeServer(oldPlace, oldDominion);
                manager->grantPlayer(placeId, playerId);
            }));
        return;
    }
    ask("msg_placeget_get", tableText("msg_placeget_get", placeName, member->name), guarded([this, playerId, placeId] {
            if (m_place)
                CDominionMemberManager::singleton()->grantPlayer(placeId, playerId);
        }));
}
