/*
 * Builds the league's home screen, keeps it current and opens the other league screens from it.
 * bindController resolves the layout's nodes and wires the buttons, initControls hides the count
 * badges and registers for changes, and initData fills in what the managers already hold. From
 * then on events lead to the update methods, which refresh one part of the screen at a time; the
 * league's data itself stays in the singletons. Handlers that need a permission or a building
 * level check it first and show a message when it is lacking.
 */
#include "UI/league/LeagueMainUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/chat/CLeagueBoard.h"
#include "UI/chat/ChatGroupUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/CLeagueHelpUI.h"
#include "UI/league/LeagueInviteUI.h"
#include "UI/league/LeagueManageUI.h"
#include "UI/league/LeagueMsgCell.h"
#include "UI/league/LeagueScrollMsgUI.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/quest/LeagueRecruitUI.h"
#include "UI/league/tech/CLeagueTechUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "config/league/LeagueQuestConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueHelp.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueQuest.h"

using namespace engine;

namespace {

/// The log's newest line is asked for this often while the screen is open; the chat manager sends at most one
/// request in ten seconds.
constexpr float kLogPollSeconds = 5;
constexpr float kPressZoom = 0.05f;

void showNoPermission()
{
    ConfirmParam param;
    param.reset();
    const TextConfigManager& texts = *TextConfigManager::singleton();
    param.content = &texts.getConfig("guild_invite_tooltip");
    param.buttonText = &texts.getConfig("mesbox_use_gold_check_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, nullptr);
}

/// Whether the quest dot is lit: the quest held can be handed in, or, with none held, a new one can be taken.
bool questDotLit(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& quest)
{
    // A quest id of 0 means that none is held, and the dot then depends on the tries: 2 used of 3
    // lights it, 3 of 3 does not.
    if (quest.questId == 0)
        return quest.usedTries != quest.allowedTries;
    const auto* row = LeagueQuestConfigManager::singleton()->getQuest(quest.questId);
    if (!row)
        return false;
    // Reaching the target is enough: a completed number of 5 against a target of 5 lights the dot,
    // 4 does not.
    return LeagueQuestConfigManager::GetLeagueQuestCompeleteNumber(row, quest.targetIndex, quest.progress) >=
           LeagueQuestConfigManager::GetLeagueQuestTargetNumber(row, quest.targetIndex);
}

} // namespace

LeagueMainUI::LeagueMainUI() = default;

LeagueMainUI::~LeagueMainUI()
{
    // The managers outlive this screen, and the league listener's lambda captures this, so each
    // registration made in initControls is undone here; a later event would otherwise call into a
    // destroyed object.
    LeagueDataManager::singleton()->unregisterListener(this);
    LeagueHelpDataManager::singlton()->unRegisterListener(this);
    MessageSubject::singleton()->unregisterListener(this);
}

void LeagueMainUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    initBaseInfoUI(find, onClick);
    find(m_pTextAnnouncement, "m_pTextAnnouncement");
    find(m_pImageNumWar, "m_pImageNumWar");
    find(m_pTextWar, "m_pTextWar");
    find(m_pImageNumTech, "m_pImageNumTech");
    find(m_pImageNumShop, "m_pImageNumShop");
    find(m_pImageNumHelp, "m_pImageNumHelp");
    find(m_pTextHelp, "m_pTextHelp");
    find(m_pImageNumProp, "m_pImageNumProp");
    find(m_pImgCircle, "m_pImgCircle");
    find(m_pTextCircle, "m_pTextCircle");
    find(m_pImageSolicitation_order, "m_pImageSolicitation_order");
    find.get<Node>("m_pTextTech");
    find.get<Node>("m_pTextShop");
    find.get<Node>("m_pTextProp");
    find.get<Node>("m_pLayerAnnouncement");
    // Captions that the layout localises; the button list is kept as it is.
    for (const char* caption :
         {"m_pTextUnionmessage", "m_pTextInfo", "m_pTextLeagueWar", "m_pTextLeagueTech", "m_pTextLeagueShop",
          "m_pTextLeagueHelp", "m_pTextLeagueProp", "m_pTextSolicitation_order", "m_pTextMail", "m_pTextInvite",
          "m_pTextMember", "m_pTextFighting", "m_pTextManagement"})
        find.get<Text>(caption);
    find.get<Node>("m_pScrollView");
    setString(find.get<Text>("m_pTextSolicitation_num"), "1");
    safeVisible(find.get<Node>("m_pCircle"), false);
    // The label is handed over with its layout text still in place, because initData later fills
    // the number online into that text.
    m_online.initFromNode(find.get<Text>("m_pTextguildr_online_numbe"));

    // Each row pairs a node name from the layout with its handler. The announcement's layer opens
    // the log, as does the announcement text, which initData wires.
    static constexpr Tap<LeagueMainUI> kTaps[] = {
        {"m_pBtnLeagueWar", &LeagueMainUI::onClickWar},
        {"m_pBtnLeagueTech", &LeagueMainUI::onClickTech},
        {"m_pBtnLeagueShop", &LeagueMainUI::onClickShop},
        {"m_pBtnLeagueHelp", &LeagueMainUI::onClickHelp},
        {"m_pBtnLeagueProp", &LeagueMainUI::onClickProp},
        {"m_pBtnUnionmessage", &LeagueMainUI::onClickUnion},
        {"m_pBtnSolicitation_order", &LeagueMainUI::onClickQuests},
        {"m_pBtnLeagueMail", &LeagueMainUI::onClickMail},
        {"m_pBtnLeagueInvite", &LeagueMainUI::onClickInvite},
        {"m_pBtnLeagueMember", &LeagueMainUI::onClickMember},
        {"m_pBtnFighting", &LeagueMainUI::onClickFighting},
        {"m_pBtnLeagueManager", &LeagueMainUI::onClickManage},
        {"m_pLayerAnnouncement", &LeagueMainUI::onClickLog},
    };
    bindTaps(onClick, this, kTaps);
    for (const char* name : {"m_pBtnLeagueWar", "m_pBtnLeagueTech", "m_pBtnLeagueShop", "m_pBtnLeagueHelp",
                             "m_pBtnLeagueProp", "m_pBtnUnionmessage", "m_pBtnSolicitation_order"}) {
        if (auto* button = find.optional<Button>(name)) {
            button->setPressedActionEnabled(true);
            button->setZoomScale(kPressZoom);
        }
    }
    // The whole log is asked for once here; the repeating action in initData then asks only for
    // what is new.
    ChatManager::singleton()->requestLeagueScrollAll();
}

void LeagueMainUI::initControls()
{
    for (Node* badge : {m_pImageNumWar, m_pImageNumTech, m_pImageNumShop, m_pImageNumHelp, m_pImageNumProp})
        safeVisible(badge, false);
    LeagueHelpDataManager::singlton()->registerListener(this);
    // Leaving the league closes the screen. A change of attributes redraws the panel, but only
    // while a league id is set, and a change of members refreshes the badge for invitations and
    // applicants.
    LeagueDataManager::singleton()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        LeagueDataManager& manager = *LeagueDataManager::singleton();
        switch (event) {
        case LeagueDataManager::eEvent::Left:
            close();
            break;
        case LeagueDataManager::eEvent::AttributeChanged:
            if (manager.getLeagueId() != 0)
                setLeagueInfo(manager.getLeagueInfo());
            break;
        case LeagueDataManager::eEvent::MembersChanged:
            updateInviteNum();
            break;
        default:
            break;
        }
    });
    // Shows whatever log the chat manager already holds, without waiting for the reply to the
    // request made in bindController.
    updateLeagueScroll();
    LeagueDataManager::singleton()->reqBattleInfo(0);
    // The method's parameter type selects the message, so this listens for the player's quest
    // state from the server.
    MessageSubject::singleton()->registerListener(this, &LeagueMainUI::updateRecruitNum);
}

void LeagueMainUI::initData()
{
    // The delay comes first, so the first poll goes out 5 seconds after this call. Each call of
    // initData adds another repeating action, so it should run once per screen.
    runAction(act::repeatForever(act::sequence(
        {act::delay(kLogPollSeconds), act::call([] { ChatManager::singleton()->requestLeagueScrollNew(); })})));
    LeagueDataManager& manager = *LeagueDataManager::singleton();
    if (manager.getLeagueId() == 0)
        return;
    setLeagueInfo(manager.getLeagueInfo());
    if (m_pTextAnnouncement)
        m_pTextAnnouncement->onClick([this] { onClickLog(); });
    updateHelpNum();
    updateInviteNum();
    updateBattleCount();
    if (m_pImageSolicitation_order)
        safeVisible(m_pImageSolicitation_order, questDotLit(manager.getOwnerQuestInfo()));
    int online = 0;
    // A member is online when offlineSince is 0, and entries without a rank are left out. Ranked
    // members with 0, 0 and 1700 give 2.
    for (const auto& [id, member] : manager.getAllMembers())
        if (member.rank != kLeagueRankNone && member.offlineSince == 0)
            ++online;
    if (m_online.label)
        setString(m_online.label, m_online.filled(online));
}

void LeagueMainUI::updateLeagueScroll()
{
    // This entry supplies the style. Its own text is blanked, so a log with nothing to show gives
    // an empty line, not the table's text.
    TextInfo line = TextConfigManager::singleton()->getConfig("alliance_scroll_information");
    line.text = SSString();
    const ChatManager::EventLog& log = ChatManager::singleton()->getLeagueScroll();
    // Walks back from the end of the log and stops at the first entry whose kind has a formatter.
    // An entry of kind 200, which has none, is passed over and the one before it is tried.
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        TextInfo formatted = line;
        if (getTextInfo(entry->second, &formatted, nullptr)) {
            // The formatter replaced the whole style with that of its own text, so the size meant
            // for this line is put back.
            formatted.fontSize = line.fontSize;
            line = formatted;
            break;
        }
    }
    setStyledText(m_pTextAnnouncement, line, line.text);
}

void LeagueMainUI::updateBattleCount()
{
    const int count = LeagueDataManager::singleton()->getBattleCount();
    // The number is written only from 1 upwards. At 0 the badge is hidden, and the old number
    // stays in it unseen.
    if (count >= 1)
        setString(m_pTextWar, SSString::of(count));
    safeVisible(m_pImageNumWar, count >= 1);
}

void LeagueMainUI::updateHelpNum()
{
    const int count = LeagueHelpDataManager::singlton()->getCountUnDeal();
    if (count >= 1)
        setString(m_pTextHelp, SSString::of(count));
    safeVisible(m_pImageNumHelp, count >= 1);
}

void LeagueMainUI::updateInviteNum()
{
    if (!m_pImgCircle || !m_pTextCircle)
        return;
    const LeagueDataManager& manager = *LeagueDataManager::singleton();
    // One badge covers two sources: 2 unread invitations and 3 pending requests show as 5, and
    // either alone lights it.
    const int count = manager.getUnreadInvites() + manager.getPendingJoinRequests();
    if (count >= 1)
        setString(m_pTextCircle, SSString::of(count));
    safeVisible(m_pImgCircle, count >= 1);
}

void LeagueMainUI::updateRecruitNum(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& quest)
{
    // Works from the message itself, so the result does not depend on whether the league manager
    // has stored it yet.
    if (m_pImageSolicitation_order)
        safeVisible(m_pImageSolicitation_order, questDotLit(quest));
}

void LeagueMainUI::onClickWar()
{
    LeagueWarRallyUI::showUI(false);
}

void LeagueMainUI::onClickTech()
{
    CLeagueTechUI::showUI(false);
}

void LeagueMainUI::onClickShop()
{
    AllBagShopUI::showUI(false, {.tab = BagShopType::LeagueShop});
}

void LeagueMainUI::onClickHelp()
{
    sendMessage(CMSG_QUERY_LEAGUE_HELP{});
    CLeagueHelpUI::showUI(false);
}

void LeagueMainUI::onClickProp()
{
    LeagueDominionInfoUI::showUI(false);
}

void LeagueMainUI::onClickUnion()
{
    if (LeagueDataManager::singleton()->hasPermission(ELeagueQualityType::GroupMessage))
        ChatGroupUI::showUI(false);
    else
        showNoPermission();
}

void LeagueMainUI::onClickQuests()
{
    const int limit = LeagueQuestConfigManager::singleton()->Lv_limit;
    // The limit itself is allowed: with a limit of 10, level 10 enters and level 9 gets the tip,
    // which receives the limit as its value.
    if (CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall) >= limit)
        LeagueRecruitUI::showUI(false);
    else
        CSystemTip::showTid("msg_guild_call_lvlimit", limit);
}

void LeagueMainUI::onClickMail()
{
    const LeagueDataManager& manager = *LeagueDataManager::singleton();
    CLeagueBoard::showUI(false, {.leagueName = manager.getLeagueInfo().shortName, .leagueId = manager.getLeagueId()});
    ChatManager::singleton()->requestLeagueBoardAll(manager.getLeagueId());
}

void LeagueMainUI::onClickInvite()
{
    if (LeagueDataManager::singleton()->hasPermission(ELeagueQualityType::Invite))
        LeagueInviteUI::showUI(false);
    else
        showNoPermission();
}

void LeagueMainUI::onClickMember()
{
    LeagueMemberUI::showUI(false, {.pendingOnly = LeagueDataManager::singleton()->getPendingJoinRequests() > 0});
}

void LeagueMainUI::onClickFighting()
{
    // Opens no dialog itself: with the permission, it only asks for the dominion information
    // through CLaunchExpedition.
    if (LeagueDataManager::singleton()->hasPermission(ELeagueQualityType::Expedition))
        CLaunchExpedition::singleton()->requestDominionInfo();
    else
        CSystemTip::showTid("msg_guild_total_anabasis_error2");
}

void LeagueMainUI::onClickManage()
{
    LeagueManageUI::showUI(false);
}

void LeagueMainUI::onClickLog()
{
    LeagueScrollMsgUI::showUI(false);
}
