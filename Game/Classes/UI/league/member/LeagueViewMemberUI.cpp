/*
 * Shows one player's name and figure with a button for each thing the viewer may do with him.
 * initData gathers what is known of both into a MemberActionContext, memberActions turns it into a
 * list of actions, and each action's button gets its click handler and a place in the list before
 * the window is fitted to it. Handlers that need the member's record look it up again when
 * pressed, because he may have left by then. While open, the popup rebuilds itself when its
 * player's record changes and closes when the league is left.
 */
#include "UI/league/member/LeagueViewMemberUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/member/LeagueLevelAwardUI.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/member/LeagueOfficalUI.h"
#include "UI/shop/trade/CTradeUI.h"
#include "config/display/CLordHeadConfig.h"
#include "config/enums/BuildingType.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueMembers.h"

using namespace engine;

namespace {

/// A league id carries its server's id in bits 32 to 47.
uint16_t serverIdOf(uint64_t leagueId)
{
    // The league id 0x0000000700000012 gives 7; the cast drops whatever lies above bit 47.
    return static_cast<uint16_t>(leagueId >> 32);
}

uint64_t selfId()
{
    const PlayerUser* self = GetMainPlayer();
    // Without a main player the id is 0.
    return self ? static_cast<uint64_t>(self->getJovID()) : 0;
}

const SLeagueMemberSynInfo* currentRecord(uint64_t playerId)
{
    // The result is null for a player outside the viewer's league, so callers test it before use.
    return LeagueDataManager::singleton()->getMember(playerId);
}

} // namespace

void LeagueViewMemberUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The strong references keep the buttons alive while they are out of the list, which is
    // emptied below and again on each initData.
    const auto keep = [&](Ref<Button>& member, const char* name) { member = find.get<Button>(name); };
    keep(m_pBtnMail, "m_pBtnMail");
    keep(m_pBtnSupport, "m_pBtnSupport");
    keep(m_pBtnLeaderTrans, "m_pBtnLeaderTrans");
    keep(m_pBtnLvUp, "m_pBtnLvUp");
    keep(m_pBtnLvDown, "m_pBtnLvDown");
    keep(m_pBtnKick, "m_pBtnKick");
    keep(m_pBtnInfo, "m_pBtnInfo");
    keep(m_pBtnOfficial, "m_pBtnOfficial");
    find(m_pListView, "m_pListView");
    find(m_pText, "m_pText");
    find(m_pImageFigure, "m_pImageFigure");
    m_pImageFrame = find.optional<Node>("m_pImageFrame");
    // The list starts empty, and initData puts in only the buttons that the viewer may use.
    if (m_pListView)
        m_pListView->removeAllItems();
}

void LeagueViewMemberUI::initControls()
{
    LeagueDataManager::singleton()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData& data) {
            if (event == LeagueDataManager::eEvent::Left) {
                // Changes to other players, and changes that name no player, do not rebuild the
                // popup. The fresh record is passed on together with the viewer's own league id,
                // since a member found there belongs to that league.
                close();
            } else if (event == LeagueDataManager::eEvent::MembersChanged && data.playerId != 0 &&
                       data.playerId == m_targetId) {
                if (const SLeagueMemberSynInfo* member = currentRecord(m_targetId))
                    initData({.member = *member, .leagueId = LeagueDataManager::singleton()->getLeagueId()});
            }
        });
}

Button* LeagueViewMemberUI::buttonOf(MemberAction action) const
{
    switch (action) {
    case MemberAction::ViewPlayer:
        return m_pBtnInfo.get();
    case MemberAction::Write:
        return m_pBtnMail.get();
    case MemberAction::SendResources:
        return m_pBtnSupport.get();
    case MemberAction::HandOverLeadership:
        return m_pBtnLeaderTrans.get();
    // One button stands for a change of rank in either direction; it opens LeagueLevelAwardUI with
    // just the player's id.
    case MemberAction::ChangeRank:
        return m_pBtnLvDown.get();
    case MemberAction::AppointOffice:
        return m_pBtnOfficial.get();
    case MemberAction::Expel:
        return m_pBtnKick.get();
    }
    // Reached only by a value outside the cases above; initData skips an action without a button.
    return nullptr;
}

void LeagueViewMemberUI::addButton(Widget* button)
{
    if (button && m_pListView)
        m_pListView->pushBackItem(button);
}

void LeagueViewMemberUI::showFigure(uint8_t head)
{
    if (const LordHeadInfo* row = CLordHeadConfig::singleton()->getHeadInfo(head))
        setImageTexture(m_pImageFigure, row->bigIcon);
}

void LeagueViewMemberUI::initData(const ShowData& card)
{
    // The listener compares changes with this id, so it is set before any return.
    m_targetId = card.member.playerId;
    // Actions and buttons are cleared up front, so that the early return below cannot leave those
    // of the player shown before.
    m_actions.clear();
    if (m_pListView)
        m_pListView->removeAllItems();

    const LeagueDataManager& league = *LeagueDataManager::singleton();
    // A record here means that the target is in the viewer's own league, and it is preferred to
    // the card, which may be older. Without one he is a stranger and the context keeps its
    // defaults.
    const SLeagueMemberSynInfo* target = currentRecord(m_targetId);
    const uint64_t self = selfId();
    MemberActionContext context;
    if (target) {
        const SLeagueMemberSynInfo* viewer = currentRecord(self);
        // Without the viewer's own record there is no rank to set against the target's, so the
        // popup offers no buttons.
        if (!viewer)
            return;
        context.inOwnLeague = true;
        context.self = m_targetId == self;
        context.targetRank = target->rank;
        context.viewerRank = viewer->rank;
        context.ownRank = league.getSelfRank();
        context.viewerLeads = league.getLeagueInfo().leaderId == self;
        context.hasMarket = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::Market) >= 1;
        setString(m_pText, target->name);
        showFigure(target->head);
    } else {
        // For a stranger the card is the only source of name and figure.
        setString(m_pText, card.member.name);
        showFigure(card.member.head);
    }
    m_actions = memberActions(context);

    // The handlers capture this copy, so each acts on the player it was made for.
    const uint64_t id = m_targetId;
    for (MemberAction action : m_actions) {
        Button* button = buttonOf(action);
        if (!button)
            continue;
        switch (action) {
        case MemberAction::ViewPlayer:
            button->onClick([id] {
                const PlayerUser* player = GetMainPlayer();
                CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(id),
                                                             player ? static_cast<unsigned>(player->getServerId()) : 0);
            });
            break;
        case MemberAction::Write:
            // The whole card is captured because a stranger has no record to look up later.
            // Whether he is one is settled now, not when the button is pressed.
            button->onClick([this, card, stranger = target == nullptr] { write(card, stranger); });
            break;
        case MemberAction::SendResources:
            button->onClick([this, id] { sendResources(id); });
            break;
        case MemberAction::HandOverLeadership:
            button->onClick([this, id] { handOverLeadership(id); });
            break;
        case MemberAction::ChangeRank:
            button->onClick([id] { LeagueLevelAwardUI::showUI(false, {.playerId = id}); });
            break;
        case MemberAction::AppointOffice:
            button->onClick([id] { LeagueOfficalUI::showUI(false, {.playerId = id}); });
            break;
        case MemberAction::Expel:
            button->onClick([this, id] { expel(id); });
            break;
        }
        // The buttons appear in the order in which memberActions returned the actions.
        addButton(button);
    }
    fitToButtons();
}

void LeagueViewMemberUI::fitToButtons()
{
    if (!m_pListView)
        return;
    // The list is as tall as the buttons it holds, from one (the player's own office) to every one, and the window
    // closes up around it and the figure beside it.
    m_pListView->forceDoLayout();
    // The layout just done makes the inner height match the buttons now in the list; read earlier,
    // it could still belong to the previous set.
    const Size list = m_pListView->getContentSize();
    // The width stays and only the height follows: a list 180 wide with 240 of content becomes 180
    // by 240.
    m_pListView->setContentSize({list.width, m_pListView->getInnerContainerSize().height});
    if (m_pImageFrame)
        layOut(m_pImageFrame->getParent());
    // The list's size has changed since its first layout, so its items are placed once more.
    m_pListView->forceDoLayout();
}

void LeagueViewMemberUI::write(const Param& card, bool stranger)
{
    ChatManager& chat = *ChatManager::getInstance();
    const uint16_t serverId = serverIdOf(card.leagueId);
    if (stranger) {
        // A player of another league is no member of the player's own, so his contact carries no abbreviation.
        if (!chat.getContactInfo(card.member.playerId))
            chat.addContactInfo(serverId, card.member.playerId, card.member.name, "", card.member.head, 0, true);
        ChatTwoPersonUI::showUI(
            false, {.kind = 1, .playerId = card.member.playerId, .serverId = serverId, .closeCallback = nullptr});
        return;
    }
    // For a fellow member the name and figure come from the current record, not from the card. If
    // he has left meanwhile, no chat opens.
    const SLeagueMemberSynInfo* member = currentRecord(card.member.playerId);
    if (!member)
        return;
    // A contact that is already known is left as it is.
    if (!chat.getContactInfo(member->playerId))
        chat.addContactInfo(serverId, member->playerId, member->name,
                            LeagueDataManager::singleton()->getLeagueInfo().shortName, member->head, 0, true);
    ChatTwoPersonUI::showUI(false,
                            {.kind = 1, .playerId = member->playerId, .serverId = serverId, .closeCallback = nullptr});
}

void LeagueViewMemberUI::sendResources(uint64_t playerId)
{
    const SLeagueMemberSynInfo* member = currentRecord(playerId);
    if (!member)
        return;
    // Both coordinates must be 0 for the notice to replace the trade window; a member at 0, 15
    // passes.
    if (member->x == 0 && member->y == 0) {
        ConfirmParam box;
        box.reset();
        box.content = &TextConfigManager::singleton()->getConfig("prompt_box_fail_assistance");
        CMessageBoxMgr::singleton()->showConfirm(box, nullptr);
        return;
    }
    CTradeUI::showUI(false, {.playerId = playerId});
}

void LeagueViewMemberUI::handOverLeadership(uint64_t playerId)
{
    const SLeagueMemberSynInfo* member = currentRecord(playerId);
    // A member who has left cannot lead, and the question would have nobody to name.
    if (!member)
        return;
    // The text is copied before the name is filled in, so the shared table entry keeps its
    // placeholder.
    TextInfo question = TextConfigManager::singleton()->getConfig("msg_guild_shift");
    question.text = question.filled(member->name);
    ConfirmParam box;
    box.reset();
    box.content = &question;
    // The callback captures the id alone and not the dialog, so it still works if the popup has
    // closed before the answer.
    CMessageBoxMgr::singleton()->showConfirm(box, [playerId](eMessageBoxEvent event) {
        if (event != eMessageBoxEvent::Confirm)
            return;
        CMSG_CHANGE_LEAGUE_LEADER request;
        request.playerId = playerId;
        sendMessage(request);
        // The windows close as soon as the request is sent, without waiting for the server's
        // answer.
        LeagueViewMemberUI::closeUI();
        LeagueMemberUI::closeUI();
        LeagueMainUI::closeUI();
    });
}

void LeagueViewMemberUI::expel(uint64_t playerId)
{
    // The question names the member, so it needs a record that still exists at the time of the
    // press.
    const SLeagueMemberSynInfo* member = currentRecord(playerId);
    if (!member)
        return;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    TextInfo question = texts.getConfig("guild_member_expel_confirmation_box");
    question.text = question.filled(member->name);
    TwoButtonParam box;
    box.reset();
    box.content = &question;
    box.yesText = &texts.getConfig("ui_msg_btn_confirm");
    box.noText = &texts.getConfig("ui_msg_btn_cancel");
    CMessageBoxMgr::singleton()->showConfirm(box, [playerId](eMessageBoxEvent event) {
        if (event != eMessageBoxEvent::Confirm)
            return;
        CMSG_KICK_MEMBER request;
        request.playerId = playerId;
        sendMessage(request);
        // Only the popup closes here. The member list can stay open, since it follows the league's
        // changes through its own listener.
        LeagueViewMemberUI::closeUI();
    });
}
