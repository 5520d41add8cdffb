/*
 * Drives the game under floods of server messages and measures what they cost. Some methods open
 * groups of screens so that their handlers listen, and lists of message ids beside them tell what
 * to send at each group. Frames go either straight to the dispatcher or through the sandbox
 * server, one a step. A measurement starts with `startWatching`, which notes the idle memory, and
 * ends with one of the checks against the bounds. As frames may end the session or cover the city
 * with dialogs, other methods bring the game back to a known state.
 */
#include "Tests/support/game/StressJourney.h"

#include "Engine/core/Log.h"
#include "Engine/widgets/CheckBox.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/TestFiles.h"
#include "UI/dominion/detail/DominionInfoUI.h"
#include "UI/dominion/trend/CWorldTrendUI.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/league/LeagueInviteUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/LeagueManageUI.h"
#include "UI/league/contribution/GuildContributionRankUI.h"
#include "UI/league/member/LeagueLevelAwardUI.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/member/LeagueOfficalUI.h"
#include "UI/league/member/LeagueOtherMemberUI.h"
#include "UI/league/member/LeagueViewNewMemberUI.h"
#include "UI/league/quest/LeagueRecruitUI.h"
#include "UI/league/tech/CLeagueDonateUI.h"
#include "UI/league/tech/CLeagueTechDonate.h"
#include "UI/league/tech/CLeagueTechUI.h"
#include "UI/league/tech/CLeagueUpradeUI.h"
#include "UI/league/war/DominionBuildingSpeedUpUI.h"
#include "UI/league/war/DominionBuildingUpgradeUI.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueDominionWarActivityUI.h"
#include "UI/league/war/LeagueReinforcementsUI.h"
#include "UI/league/war/LeagueWarRallyJoinUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "UI/league/war/LeagueWarRecordUI.h"
#include "UI/role/CRoleHeadSelect.h"
#include "UI/role/CRoleOther.h"
#include "UI/role/CRoleUI.h"
#include "UI/role/ChangeRoleNameUI.h"
#include "UI/role/RankEnterUI.h"
#include "UI/role/RankShow.h"
#include "UI/role/RankUI.h"
#include "base/ServerStores.h"
#include "base/core/DataStream.h"
#include "data/chat/ChatManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/player.h"
#include "net/messages/rank.h"
#include "tutorial/CTutorialManager.h"

#include "UI/bag/AllBagShopUI.h"
#include "UI/bag/CBagItemShopUI.h"
#include "UI/bag/CDragonShopExchangeUI.h"
#include "UI/bag/CDragonShopUI.h"
#include "UI/chat/CLeagueBoard.h"
#include "UI/chat/ChatBLockUI.h"
#include "UI/chat/ChatGroupUI.h"
#include "UI/chat/ChatMailUI.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/expedition/CExpeditionRevengeUI.h"
#include "UI/expedition/CExpeditionUI.h"
#include "UI/expedition/CLeagueExpeditionRecordUI.h"
#include "UI/expedition/CLeagueExpeditionUI.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/mail/CMailOtherUI.h"
#include "UI/march/CServerMigrationUI.h"
#include "UI/pve/CPveAttackUI.h"
#include "UI/pve/CPveAutoFightUI.h"
#include "UI/pve/CPveHeroExpeditionUI.h"
#include "UI/pve/CPveMainUI.h"
#include "UI/role/CButtonListUI.h"
#include "UI/role/CLanguageUI.h"
#include "UI/role/CSendUserQuestUI.h"
#include "UI/role/CSetingUI.h"
#include "UI/role/MusicUI.h"
#include "UI/role/NotifySettingUI.h"
#include "UI/role/account/CAccountFaceBookUI.h"
#include "UI/role/account/CAccountMailUI.h"
#include "UI/role/account/CAccountUI.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/BattleLoadingUI.h"
#include "app/screens/SceneChangeUI.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/item/ItemManager.h"
#include "data/mail/CMailManager.h"
#include "map/province/ProvinceMap.h"
#include "map/server/CServerMapBanner.h"
#include "map/server/CServerMapChangeCountryName.h"
#include "map/server/CServerMapMainUI.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/chat.h"
#include "net/messages/city.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/expedition.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"
#include "net/messages/itemShop.h"
#include "net/messages/mail.h"
#include "net/messages/player.h"
#include "net/messages/pve.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/stage/VideoBattleManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's runtime: the bytes its allocator has handed out and not taken back.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

void StressJourney::deliver(const sandbox::Frame& frame)
{
    // The dispatcher gets a pointer without a length. A copy of exactly the frame's size ends
    // where its heap block ends, so that AddressSanitizer can catch a handler that reads past the
    // frame.
    const std::vector<char> exact(frame.begin(), frame.end());
    MessageSubject::singleton()->dispatch(exact.data());
}

// Prefers the body of the last frame that the server sent under the id, without its header, as it
// has the shape the handler expects.
std::string StressJourney::sampleBody(uint16_t id)
{
    const auto& sent = player().lastSent();
    if (const auto found = sent.find(id); found != sent.end())
        return found->second.substr(sandbox::kFrameHeaderSize);
    std::string body;
    // The fallback is 48 bytes, twelve little-endian ones. The length must be given, since the
    // literal holds zero bytes and would otherwise end after its first byte.
    for (int i = 0; i < 12; ++i)
        body.append("\1\0\0\0", 4);
    return body;
}

// Compares the handled ids before and after the screens open and returns those that were added. An
// id that something already handled is left out, even when one of these screens hears it too, so
// the result depends on what was open before the call. The screens are left open.
std::vector<uint16_t> StressJourney::openListeningScreens()
{
    const std::vector<uint16_t> before = MessageSubject::singleton()->handledIds();
    ProvinceMap::showUI(true);
    CServerMapMainUI::showUI();
    CServerMapBanner::showUI(false, {.serverId = 1});
    CServerMapChangeCountryName::showUI(false);
    CServerMigrationUI::showUI(false, {.serverId = 2});
    // The chat hears the chat manager's messages through it.
    ChatMainUI::showUI(false, {.channel = ChatChannel::World});
    ChatTwoPersonUI::showUI(false, {.kind = 1, .playerId = 90'001, .serverId = 1, .closeCallback = {}});
    // The league's screens hear their lists, replies and rankings.
    LeagueMainUI::showUI();
    LeagueManageUI::showUI();
    LeagueInviteUI::showUI();
    LeagueInfoUI::showUI();
    LeagueJoinSearchUI::showUI();
    // The member screens hear another league's list, office cool-downs, a player's card and the applicants' answer.
    LeagueMemberUI::showUI();
    LeagueOtherMemberUI::showUI(false, {.leagueId = 7'002});
    LeagueOfficalUI::showUI(false, {.playerId = 1'001});
    LeagueLevelAwardUI::showUI(false, {.playerId = 5'003});
    // Opens only when the league's data holds this member, because the window is given a copy of
    // the member's record.
    if (const SLeagueMemberSynInfo* applicant = LeagueDataManager::singleton()->getMember(5'008))
        LeagueViewNewMemberUI::showUI(false, {.member = *applicant});
    // The territory's screens and the world trend hear their lists and the territory's detail.
    CWorldTrendUI::showUI(false);
    DominionDefenceUI::showUI(false, {.dominionId = 1});
    DominionInfoUI::showUI(false, {.dominionId = 1});
    openLeagueTechnologyAndQuests();
    // The war screens hear territories, buildings, rallies, marches' times, records and the embassy.
    openWarScreens();
    std::vector<uint16_t> own;
    for (const uint16_t id : MessageSubject::singleton()->handledIds())
        if (std::find(before.begin(), before.end(), id) == before.end())
            own.push_back(id);
    return own;
}

void StressJourney::openLeagueTechnologyAndQuests()
{
    CLeagueTechUI::showUI(false);
    CLeagueTechDonate::showUI(false, {.techId = 3});
    CLeagueUpradeUI::showUI(false, {.techId = 1});
    CLeagueDonateUI::showUI(false);
    GuildContributionRankUI::showUI(false);
    LeagueRecruitUI::showUI(false);
    // Each quest tab hears its replies from its first showing on.
    if (LeagueRecruitUI* quests = LeagueRecruitUI::_getDialog()) {
        // Goes from the last tab to the first, so that each has been shown once and the first is
        // the one left open. Buttons are numbered from one: tab 0 is `m_pButton_1`.
        for (int tab = LeagueRecruitUI::kTabs - 1; tab >= 0; --tab)
            if (auto* button = dynamic_cast<engine::CheckBox*>(findControl("m_pButton_" + std::to_string(tab + 1))))
                quests->onTabClicked(button);
    }
}

void StressJourney::openWarScreens()
{
    LeagueDominionInfoUI::showUI(false);
    LeagueDominionWarActivityUI::showUI(false);
    LeagueWarRallyUI::showUI(false);
    LeagueWarRecordUI::showUI(false);
    LeagueReinforcementsUI::showUI(false);
    LeagueDataManager& league = *LeagueDataManager::singleton();
    // These two windows are built from a territory's record, so they open only if the league's
    // data already has the sample one.
    if (const ClientDominionInfo* dominion = league.getDominionInfo(sandbox::kSampleDominionId, false)) {
        DominionBuildingUpgradeUI::showUI(false, *dominion);
        DominionBuildingSpeedUpUI::showUI(false, {.dominionId = dominion->dominionId,
                                                  .buildingId = dominion->dominionId,
                                                  .level = static_cast<uint32_t>(dominion->level),
                                                  .remaining = 600,
                                                  .critical = true});
    }
    // Any rally will do, so the first is taken; an empty list has no first entry to read.
    if (!league.getAllRallyBattle().empty())
        LeagueWarRallyJoinUI::showUI(false, {.rallyId = league.getAllRallyBattle().begin()->first});
}

void StressJourney::openBagAndShops()
{
    AllBagShopUI::showUI();
    if (AllBagShopUI* bag = AllBagShopUI::_getDialog()) {
        // Clicks the first item in the bag, so that the item's own part of the screen is in use as
        // well. An empty or absent list leaves the bag open with nothing chosen.
        const std::vector<int>* ids = ItemManager::singleton()->getItemIDListItemUseType(ItemUseType::All);
        if (ids && !ids->empty())
            bag->getBag().onItemCellClicked(0, ids->front());
    }
    CBagItemShopUI::showUI();
    CDragonShopExchangeUI::showUI();
    CDragonShopUI::showUI();
    CIndependentShopListUI::showUI(false, {.shopKind = static_cast<int>(ITEM_SHOP_TYPE::Energy)});
    CBuyResourceUI::showUI(false, {.attribute = AttributeNumber::Wood});
}

// Kept by hand beside the method that opens the screens, as are the other id lists below: a screen
// added there that hears another message needs its id added here. An id may stand in several
// lists, as the attribute change does, because each list is meant for its own group of screens.
std::vector<uint16_t> StressJourney::bagAndShopIds()
{
    return {CMSG_ITEM_INFO::kId, CMSG_ITEM_USE_RESULT::kId, CMSG_SYN_ATTRIBUTE_CHANGE::kId,
            CMSG_SYN_ITEM_SHOP_INFO::kId, CMSG_ITEM_SHOP_BUY_RETURN::kId};
}

void StressJourney::openExpeditionScreens()
{
    CLaunchExpedition::singleton()->requestExpeditionInfo();
    CExpeditionRevengeUI::showUI(false);
    CLaunchExpedition::singleton()->requestDominionInfo();
    CLeagueExpeditionRecordUI::showUI(false);
    // Both requests are out by now, so one wait takes in the answers to both, and the half second
    // after it lets the screens take them up.
    awaitReplies();
    advance(0.5s);
}

std::vector<uint16_t> StressJourney::expeditionIds()
{
    return {CMSG_EXPEDITION_INFO_RETURN::kId,
            CMSG_RAID_PLAYER_ERROR_RETURN::kId,
            CMSG_REVENGE_INFO::kId,
            CMSG_ADD_REVENGE_INFO::kId,
            CMSG_UPDATE_REVENGE_INFO::kId,
            CMSG_DEL_EXPIRED_REVENGE_INFO::kId,
            CMSG_BUY_REVENGE_BUFF_RETURN::kId,
            CMSG_UPDATE_REVENGE_POINT::kId,
            CMSG_SYN_AWARD_INFO::kId,
            CMSG_MATCH_DOMINION_INFO::kId,
            CMSG_DOMINION_MATCH_MODULE_ERROR::kId,
            CMSG_SYN_DOMINION_TIMES::kId,
            CMSG_SYNC_LEAGUE_EXPEDITION_RECORD::kId};
}

void StressJourney::openCampaignScreens()
{
    CPveMainUI::showUI(false, {});
    CPveAttackUI::showUI(false, {.stageId = 10101, .state = E_FIGHT_STATE::Passed});
    CPveAutoFightUI::showUI(false, {.stageId = 10101});
    CPveHeroExpeditionUI::showUI(
        false,
        {.npcHeroes = {{1007, 5, 0}}, .energy = 6, .stageId = 10101, .preselected = {}, .onMarch = {}, .tipFor = {}});
}

std::vector<uint16_t> StressJourney::campaignIds()
{
    return {CMSG_SYN_ALL_PVE::kId,      CMSG_SYN_ONE_PVE::kId,        CMSG_SYN_CHAPTER_REWARD::kId,
            CMSG_PVE_FIGHT_RESULT::kId, CMSG_SYN_AUTO_PVE_FIGHT::kId, CMSG_SYN_ATTRIBUTE_CHANGE::kId,
            CMSG_HERO_INFO::kId};
}

// Opens the mailbox at the page's list and, for a page with a single type, one mail of it in a
// window as well. It needs mails that the mail manager already holds: an empty group leaves the
// mailbox open and skips the mail.
void StressJourney::openMailScreens(MailPage page)
{
    struct Opening {
        MailPage page;
        MailType group;
        E_MAIL_LIST_TYPE list;
        /// The type of the mail shown in the single-mail window, or None for a page that reads a whole group.
        MailType single;
    };
    static constexpr Opening kOpenings[] = {
        {MailPage::Battle, MailType::BattleReport, E_MAIL_LIST_TYPE::Battle, MailType::BattleReport},
        {MailPage::Scout, MailType::ScoutReport, E_MAIL_LIST_TYPE::Detect, MailType::ScoutReport},
        // Both kinds of notice: the mailbox shows one with its attachments, the window a typed one.
        {MailPage::Notice, MailType::SystemNotice, E_MAIL_LIST_TYPE::Announcement, MailType::System},
        {MailPage::Gathering, MailType::GatherReport, E_MAIL_LIST_TYPE::Gather, MailType::None},
        {MailPage::Monsters, MailType::OtherReport, E_MAIL_LIST_TYPE::Monster, MailType::None},
    };
    // The result is read without a check, so each page must have its row in the table.
    const Opening& opening = *std::find_if(std::begin(kOpenings), std::end(kOpenings),
                                           [page](const Opening& each) { return each.page == page; });
    CMailManager* const mail = CMailManager::singleton();
    CMailAllUI::showUI(false);
    if (CMailAllUI* const mailbox = CMailAllUI::_getDialog()) {
        mailbox->onCallBack(opening.list, nullptr);
        const CMailGroup* const group = mail->getMailGroup(opening.group, E_MAIL_SHOW_TYPE::Mailbox);
        // Battle reports are left out here because they are opened by id further down.
        if (page != MailPage::Battle && opening.single != MailType::None && group && group->getSize() > 0)
            mailbox->onCallBack(CMailUI::getTypeByMail(*group->getTopData()), group->getTopData());
    }
    if (page == MailPage::Battle) {
        if (CMailGroup* const battles = mail->getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox);
            battles && battles->getSize() > 0)
            mail->openMailById(battles->getTopData()->getData().id);
    } else if (opening.single != MailType::None) {
        const CMailGroup* const group = mail->getMailGroup(opening.single, E_MAIL_SHOW_TYPE::Mailbox);
        if (group && group->getSize() > 0) {
            // One that brings something where there is one, as a mail shared in chat reaches the window: a copy.
            size_t shown = 0;
            // Stops at the last mail even if none brings anything. Of three mails of which only
            // the second has an accessory, index 1 is shown; without any, index 2.
            while (shown + 1 < group->getSize() && group->getMailByIndex(shown)->getData().accessory.empty())
                ++shown;
            CMailOtherUI::showUI(false, {.mail = group->getMailByIndex(shown)->getData()});
        }
    }
    awaitReplies();
}

std::vector<uint16_t> StressJourney::mailIds()
{
    return {CMSG_MAILBOX_MAIL_IDS::kId,
            CMSG_MAILBOX_MAIL::kId,
            CMSG_BATTLE_DETAIL_REPORT::kId,
            CMSG_SYNC_LEAGUE_EXPEDITION_MAIL::kId,
            CMSG_CHAT_READ_SHARE_MAIL_RESULT::kId,
            CMSG_CHAT_HISTORY::kId,
            CMSG_ITEM_INFO::kId,
            CMSG_HERO_INFO::kId,
            CMSG_SYN_ATTRIBUTE_CHANGE::kId};
}

void StressJourney::openChatAndShare()
{
    static constexpr ChatChannel kTabs[] = {ChatChannel::World, ChatChannel::League, ChatChannel::OwnLanguage};
    // Lasts across calls, so that repeated openings go round the channels: World, League,
    // OwnLanguage, then World again.
    static size_t tab = 0;
    ChatMainUI::showUI(false, {.channel = kTabs[tab++ % std::size(kTabs)]});
    // A conversation with the sample player who writes first; its peer's messages reach it.
    ChatTwoPersonUI::showUI(false, {.kind = 1, .playerId = 90'001, .serverId = 1, .closeCallback = {}});
    // The callback writes an empty JSON object in place of a real thing to share.
    DominionInfomationShareUI::showUI(
        false, {.kind = 0, .mode = 1, .write = [](MyEnumShareType, std::string& text) { text = "{}"; }});
}

void StressJourney::openChatBoards()
{
    CLeagueBoard::showUI(false, {.leagueName = "EMB", .leagueId = sandbox::kSampleLeagueId});
    // Asks for the same league as the board just opened, so that the answer belongs to what it
    // shows.
    ChatManager::getInstance()->requestLeagueBoardAll(sandbox::kSampleLeagueId);
    ChatGroupUI::showUI(false);
    ChatMailUI::showUI(false);
    ChatBLockUI::showUI(false);
}

std::vector<uint16_t> StressJourney::chatBoardIds()
{
    // Starts from the chat's own list, so that an id added there is sent at the boards too.
    std::vector<uint16_t> ids = chatIds();
    ids.push_back(CMSG_LEAGUE_LATEST_RETURN::kId);
    return ids;
}

std::vector<uint16_t> StressJourney::chatIds()
{
    return {CMSG_CHAT_BLOCK::kId,     CMSG_CHAT_HISTORY::kId,        CMSG_CHAT_SEND_RETURN::kId,
            CMSG_CHAT_ERROR::kId,     CMSG_LEAGUE_BOARD_RETURN::kId, CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN::kId,
            CMSG_SHARE_COOL_DOWN::kId};
}

void StressJourney::openSettingsScreens()
{
    CSetingUI::showUI(false);
    CAccountUI::showUI(false);
    CAccountFaceBookUI::showUI(false);
    CAccountMailUI::showUI(false, {.mode = E_ACCOUNT_MAIL_BIND});
    NotifySettingUI::showUI(false);
    CLanguageUI::showUI(false);
    MusicUI::showUI(false);
    CSendUserQuestUI::showUI(false);
    CButtonListUI::showUI(false, {});
}

std::vector<uint16_t> StressJourney::settingsIds()
{
    return {CMSG_SYN_CLOSE_PUSH::kId, CMSG_SYN_ATTRIBUTE_CHANGE::kId, CMSG_ATTRIBUTE_INFO::kId, CMSG_BUILDING_INFO::kId,
            CMSG_SYNC_SERVER_INFO_LIST::kId};
}

// Needs a main player, so the game must have logged in: one of the ranking's rows carries that
// player's own id, next to a row for somebody else.
void StressJourney::openProfileAndRankings()
{
    CRoleUI::showUI(false);
    CRoleHeadSelect::showUI(false);
    ChangeRoleNameUI::showUI(false);
    RankEnterUI::showUI(false);
    std::vector<RankInfo> places = {{5'002, 2, 1, "Brenna", "Ember Wardens", 96'400},
                                    {static_cast<uint64_t>(GetMainPlayer()->getJovID()), 1, 1, "Aldric", "", 12'480}};
    Core::DataStream stream;
    // The ranking opens from a stream, so its contents are written as a message first. The rows go
    // in by pointer and must live until this call returns.
    writeRankShow(stream, {static_cast<int32_t>(RankType::Power), 2, "rank_info_btn_power", &places});
    RankUI::showUIWithStream(false, stream);
    CRoleOther::showUI(false, {.player = CUserManager::singleton()->getOtherAttr()});
}

std::vector<uint16_t> StressJourney::profileIds()
{
    return {CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE::kId, CMSG_SYN_OTHER_EXTRA_ATTRIBUTE::kId, CMSG_CHANGE_NAME_RETURN::kId,
            CMSG_RANK_INFO_RETURN::kId,           CMSG_SYN_ATTRIBUTE_CHANGE::kId,      CMSG_ATTRIBUTE_INFO::kId};
}

// Answers whether the map is visible at the end. A map that is already open is left as it is, and
// a game without the city's world button, such as one that is still loading, gives false at once.
bool StressJourney::openTheMap()
{
    // Dialogs that frames may have stacked over the city's world button, and those waiting behind one, such as the
    // cards of purchases delivered while one stands, each shown when the one before it is closed.
    constexpr size_t kMostBackPresses = 8 + kMostWaiting;
    if (RurerevMap::getInstance()->isVisible())
        return true;
    // Shown and reachable differ: a button that is shown but covered can be freed by closing
    // dialogs, one that is not shown cannot.
    if (!isShown("m_pLayerMap"))
        return false;
    // The limit ends the loop when a dialog does not close on the back key. The step after each
    // press lets the next waiting dialog come up before the button is tested again.
    for (size_t presses = 0; presses < kMostBackPresses && !isReachable("m_pLayerMap"); ++presses) {
        pressBack();
        step();
    }
    if (!isReachable("m_pLayerMap"))
        return false;
    tap("m_pLayerMap");
    awaitReplies();
    advance(3s);
    return RurerevMap::getInstance()->isVisible();
}

// With an empty name it keeps a video that is already playing, or else takes the next sample
// record; with a name it always starts that record afresh. Answers whether the video's scene is
// open.
bool StressJourney::playAVideo(const std::string& record)
{
    static size_t next = 0;
    VideoBattleManager& video = *VideoBattleManager::singleton();
    if (record.empty() && video.isWorkerRunning() && isOpen<SceneCSBUI>())
        return true;
    std::string name = record;
    if (name.empty()) {
        const std::vector<std::string> records = TestFiles::sampleRecords();
        // Also keeps the remainder below from dividing by zero.
        if (records.empty())
            return false;
        // The counter lasts across calls: with three records they play as 0, 1, 2 and 0 again.
        name = records[next++ % records.size()];
    }
    // A soft restart or a dropped connection just before leaves no game to play the video in.
    recover();
    // One that has ended, or one that frames left without its scene, goes as the result's button lets it go.
    video.exitPlay();
    step();
    video.playLocalJsonFile("battles/" + name + ".json");
    if (!stepUntil([] { return isOpen<SceneCSBUI>(); }, 30s)) {
        // Tells which stage the start has stuck at. The battle is asked for only once the worker
        // is parked, so a last figure of 0 means either a worker that is not parked or one without
        // a battle.
        std::printf("no video scene: logged in %d, online %d, loading screen %d, clouds %d, worker %d, battle %d\n",
                    CGameLogic::singleton()->isActiveState(), player().isOnline(), isOpen<BattleLoadingUI>(),
                    isOpen<SceneChangeUI>(), video.isWorkerRunning(),
                    video.isWorkerParked() && video.getBattle() != nullptr);
        std::fflush(stdout);
    }
    return isOpen<SceneCSBUI>();
}

// The result speaks for the main window alone; the member list is opened over it but not checked.
bool StressJourney::openTheLeague()
{
    LeagueMainUI::showUI();
    LeagueMemberUI::showUI();
    return isOpen<LeagueMainUI>();
}

bool StressJourney::openEventMapAndLeague()
{
    // The map comes first, as it is reached by a tap on the city's button, which the league's and
    // events' windows would cover.
    if (!openTheMap() || !openTheLeague())
        return false;
    ActivityUI::showUI(false, {.activeFlag = 1});
    ActivityRandDetailUI::showUI(false);
    settle();
    awaitReplies();
    return eventMapAndLeagueOpen();
}

// The state that a long run can test again after each batch of frames, to know when the screens
// must be reopened. The random event's detail window is not part of it.
bool StressJourney::eventMapAndLeagueOpen()
{
    return RurerevMap::getInstance()->isVisible() && isOpen<LeagueMainUI>() && isOpen<ActivityUI>();
}

void StressJourney::enterWithTheTutorial()
{
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    // Cleared before the city is entered, so that the server already counts no tutorial as done
    // when the player logs in.
    player().state<sandbox::TutorialsDone>().ids.clear();
    enterCity();
    advance(1s);
}

// Does nothing while any tutorial runs. Otherwise it forgets those that are done and logs in
// again, since it is on entering that the game starts them.
void StressJourney::keepTheTutorialRunning()
{
    if (CTutorialManager::singleton()->isInAnyTutorial())
        return;
    player().state<sandbox::TutorialsDone>().ids.clear();
    restart();
    advance(1s);
}

void StressJourney::recover()
{
    // Either sign is enough to restart: a game that has left its active state, or a player whose
    // connection the server has lost.
    if (!CGameLogic::singleton()->isActiveState() || !player().isOnline())
        restart();
}

void StressJourney::restart()
{
    CGameLogic::singleton()->reloadGame();
    enterCity();
}

namespace {

/// A line such as "VmRSS:  123456 kB" of the process's status, in megabytes.
double statusMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field is given with its colon, so the number starts right behind it; `strtod` skips
        // the blanks and stops before the unit. "VmRSS:  204800 kB" gives 200.
        if (line.starts_with(field))
            return std::strtod(line.c_str() + field.size(), nullptr) / 1024;
    }
    // Reached when the file cannot be read or has no such line.
    return 0;
}

} // namespace

double StressJourney::residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

// The highest resident size since the process began or since `resetPeakMemory` last set it back,
// so it also catches memory that was freed before the check.
double StressJourney::peakResidentMegabytes()
{
    return statusMegabytes("VmHWM:");
}

double StressJourney::heapMegabytes()
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer replaces the allocator, so the C library's own figures would not show the
    // game's blocks.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and missing from the first figure, so the two are
    // added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
#endif
}

void StressJourney::resetPeakMemory()
{
    // "5" sets the peak back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void StressJourney::enterCityQuietly()
{
    // Silences the log, whose lines would otherwise come with each bad frame and cost time in the
    // measurement. The sink stays in place after the city is entered.
    engine::setLogSink([](std::string_view) {});
    enterCity();
    advance(std::chrono::seconds(2));
}

// Each frame is made just before it is sent, from its index starting at 0, and gets a step of its
// own, so its cost shows in the longest frame. The wait at the end lets the last answers arrive
// before anything is measured.
void StressJourney::flood(int frames, const std::function<sandbox::Frame(int)>& frame)
{
    for (int i = 0; i < frames; ++i) {
        server.pushFrame(frame(i));
        step();
    }
    awaitReplies();
}

// Must run before any check of the bounds, once the game has settled. It notes the idle size,
// brings the peak down to it and drops the longest frame so far, so that what loading cost does
// not count.
void StressJourney::startWatching()
{
    m_idleMegabytes = residentMegabytes();
    resetPeakMemory();
    takeLongestFrame();
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps what is freed aside, up to its quarantine's 256 MB, before it hands it out again: a game that
// allocates and frees a frame's worth a frame fills it without holding more. Its red zones, shadow and allocator
// besides about treble what the game holds: the level sweep's map with its screens reaches 650 to 670 MB above the
// idle under it, where the same sweep stays 16 MB above the idle without it. The game's own bound is held there.
constexpr double kMostExtraMegabytes = 3 * 200 + 256;
#else
// ThreadSanitizer builds use this figure too; the one above comes to 856 MB.
constexpr double kMostExtraMegabytes = 200;
#endif

} // namespace

void StressJourney::expectWithinBounds(const char* what)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers make every frame several times slower; the bound is the one for the game as it ships.
    constexpr double kLongestFrameSeconds = 0.1 * 5;
#else
    // A tenth of a second, against half a second under either sanitizer.
    constexpr double kLongestFrameSeconds = 0.1;
#endif
    // Taken once and passed on, so that the printed line and the check speak of the same frame.
    const double longest = takeLongestFrame().count();
    expectMemoryWithinBounds(what, longest);
    EXPECT_LT(longest, kLongestFrameSeconds) << what;
}

// For runs whose frames may be long: the longest one is printed but not held to a bound.
void StressJourney::expectMemoryWithinBounds(const char* what)
{
    expectMemoryWithinBounds(what, takeLongestFrame().count());
}

void StressJourney::expectMemoryWithinBounds(const char* what, double longestFrameSeconds)
{
    // The peak counts, not the present size: an idle 300 MB and a peak of 450 MB give 150 MB,
    // within the plain bound even if all of it has been freed since.
    const double extra = peakResidentMegabytes() - m_idleMegabytes;
    std::printf("%s: peak memory %.1f MB above the idle %.1f MB, longest frame %.1f ms\n", what, extra, m_idleMegabytes,
                longestFrameSeconds * 1000);
    std::fflush(stdout);
    EXPECT_LT(extra, kMostExtraMegabytes) << what;
}

// The screen's size is worked out before the base is built, so `screenSetting` must not use
// anything of the object.
StressJourney::StressJourney() : Journey(Graphics::OnlyForShots, screenSetting()) {}

engine::Size StressJourney::screenSetting()
{
    const char* value = std::getenv("STRESS_SCREEN");
    unsigned width = 0, height = 0;
    // Both numbers must be read and be at least 100, or the phone's screen is used: "1280x720" is
    // taken, while "1280" and "80x720" are not.
    if (!value || std::sscanf(value, "%ux%u", &width, &height) != 2 || width < 100 || height < 100)
        return kPhoneScreen;
    return {static_cast<float>(width), static_cast<float>(height)};
}

uint64_t StressJourney::setting(const char* variable, uint64_t usual)
{
    const char* value = std::getenv(variable);
    // Only an unset variable gives the usual value. A text that does not start with a number gives
    // 0, and "12abc" gives 12.
    return value ? std::strtoull(value, nullptr, 10) : usual;
}
