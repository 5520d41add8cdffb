/*
 * Lists the messages of the level sweep, with the shapes of frames to send for each and the checks
 * on the game's stores after a shape's last frame. levelSweepMessages() expands EVERY_MESSAGE into
 * entries that make their shapes when asked: shapesOf() joins the shapes drawn from a message's
 * field list, checked through checks(), with the handwritten ones, which bring their own check.
 * Known ids come from the registered tables through knownIdsOf(), so shapes are to be asked for
 * once the game has read its content. The lists live in function statics and are handed out by
 * reference or pointer.
 */
#include "Tests/support/game/LevelSweepShapes.h"

#include "Tests/support/game/LevelSweepFields.h"
#include "base/IdTables.h"

#include "EveryMessage.h"

#include "Tests/support/NeverRepeatingFrames.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/city/main/CMarqueeUI.h"
#include "UI/dominion/news/DominionInfomationUI.h"
#include "UI/equip/forge/NewEquipGet.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "base/SSTimer.h"
#include "base/ServerStores.h"
#include "config/city/CTrapConfigManager.h"
#include "config/dominion/CDominionConfig.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/event/CActivityIconConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/troop/CFariyConfig.h"
#include "data/chat/ChatManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/equip/CEquipDataManager.h"
#include "data/event/CActivityManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/mail/CMailGroup.h"
#include "data/mail/CMailManager.h"
#include "data/march/CFavoriteManager.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/CUserManager.h"
#include "data/shop/CGiftPackManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/activity.h"
#include "net/messages/boosts.h"
#include "net/messages/chat.h"
#include "net/messages/city.h"
#include "net/messages/daily.h"
#include "net/messages/dailySign.h"
#include "net/messages/defence.h"
#include "net/messages/dominion.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/equip.h"
#include "net/messages/expedition.h"
#include "net/messages/favorites.h"
#include "net/messages/garrison.h"
#include "net/messages/giftPack.h"
#include "net/messages/hero.h"
#include "net/messages/heroQueues.h"
#include "net/messages/item.h"
#include "net/messages/itemShop.h"
#include "net/messages/league.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/leagueContribution.h"
#include "net/messages/leagueHelp.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueMembers.h"
#include "net/messages/leagueQuest.h"
#include "net/messages/leagueTech.h"
#include "net/messages/login.h"
#include "net/messages/mail.h"
#include "net/messages/map.h"
#include "net/messages/march.h"
#include "net/messages/newbie.h"
#include "net/messages/player.h"
#include "net/messages/pve.h"
#include "net/messages/quest.h"
#include "net/messages/rank.h"
#include "net/messages/sacrifice.h"
#include "net/messages/science.h"
#include "net/messages/serverMap.h"
#include "net/messages/session.h"
#include "net/messages/tokenShop.h"
#include "net/messages/trade.h"
#include "net/messages/traps.h"
#include "net/messages/troops.h"
#include "net/messages/tutorial.h"
#include "net/messages/worldTrend.h"
#include "tutorial/CTutorialManager.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Row = LevelSweepShape;
using levelsweep::Check;
using levelsweep::kFrameBytes;

/// The message's frames, and again with never-repeating kinds where it holds a kind.
template <class Message, class Fill = ThroughFields>
std::vector<Row> row(const std::string& name, std::function<void(const sandbox::Frame&)> check = {})
{
    // There is no second try with the largest frame here, unlike in levelsweep::fullFrames(), so
    // the message's smallest frame has to fit kFrameBytes. The check is copied into both rows and
    // must hold for new kinds too.
    std::vector<Row> rows{{name, FullFrames<Message, Fill>(Kinds::Known, kFrameBytes), check}};
    if (FullFrames<Message, Fill>::namesKinds())
        rows.push_back({name + "_NewKinds", FullFrames<Message, Fill>(Kinds::NeverRepeating, kFrameBytes), check});
    return rows;
}

/// The message's frames in the one shape that `Fill` gives them. Nothing is filled before the first frame: a shape
/// that names the tables' rows asks the tables, which are read once the game has its content.
template <class Message, class Fill>
Row oneShape(const std::string& name, std::function<void(const sandbox::Frame&)> check = {})
{
    return {name, FullFrames<Message, Fill>(Kinds::Known, kFrameBytes), std::move(check)};
}

/// Mails of the mailbox's first kind under mail ids never sent before, their attachments items of the table.
struct KnownMails {
    void operator()(CMSG_MAILBOX_MAIL& message, NeverRepeatingFiller& filler) const
    {
        // The field list goes first, as it makes the mails and their attachments; the loop below
        // then overwrites only the attachments' kinds and ids and leaves the fresh mail ids alone.
        message.fields(filler);
        const std::vector<int64_t>& items = levelsweep::knownIdsOf(IdKind::Item);
        // Counts on across the mails of one frame and starts again with the next frame. With eight
        // known items, the ninth attachment of a frame names the first item again.
        size_t turn = 0;
        for (MailInfo& mail : message.mails) {
            for (MailAccessory& attachment : mail.accessory) {
                attachment.kind = MailAccessory::kItem;
                // Without a table of items the filler's own ids stay, and the modulo by zero is
                // avoided.
                if (!items.empty())
                    attachment.id = static_cast<uint32_t>(items[turn++ % items.size()]);
            }
        }
    }
};

/// The board's field list sends the posts it holds and reads as many as the frame says: they are filled here.
struct BoardPosts {
    void operator()(CMSG_LEAGUE_BOARD_RETURN& message, NeverRepeatingFiller& filler) const
    {
        // The list has to get its length before the loop, which fills only the posts that are
        // there.
        message.posts.resize(filler.count());
        for (ChatHistory& post : message.posts)
            filler(post);
    }
};

void expectTheLastRecordOnTheSlot(const sandbox::Frame& last)
{
    // The frame is read back to learn what was sent last. Records for the same slot replace one
    // another, so the slot must show the type of the final record and not of an earlier one.
    const auto sent = CMSG_BUILDING_INFO::fromFrame(last.data()).buildings;
    ASSERT_FALSE(sent.empty());
    const CMainCityBuilding* const building = CBuildingDataManager::singleton()->getBuilding(sent.back().slot);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->getBuildTpye(), sent.back().type);
}

void expectTheTablesPiecesOnly(const sandbox::Frame&)
{
    // The store may drop a piece whose configID the table lacks, but must not keep it: one such
    // piece left in the store fails here under its key.
    for (const auto& [keyId, piece] : CEquipDataManager::singleton()->getAllEquipInfo())
        EXPECT_NE(HeroEquipConfig::singleton()->getEquipConfig(piece.data.configID), nullptr) << keyId;
}

void expectOneListOfPieces(const sandbox::Frame& last)
{
    // The message brings the whole list, so the store may hold no more than the last frame sent.
    // If 300 frames of 50 pieces each added up, 15,000 would be held where 50 are allowed. Fewer
    // is fine, as pieces unknown to the table may be left out.
    const size_t sent = CMSG_SYN_ALL_EQUIP::fromFrame(last.data()).pieces.size();
    EXPECT_LE(CEquipDataManager::singleton()->getAllEquipInfo().size(), sent);
    EXPECT_LE(CEquipDataManager::singleton()->getAllEquipBagInfo().size(), sent);
}

void expectTheStatedPiecesAtMost(const sandbox::Frame&)
{
    // This message brings single pieces that add up over the frames, so the bound is the store's
    // own limit and not the size of the last frame.
    EXPECT_LE(CEquipDataManager::singleton()->getAllEquipInfo().size(), kMostServerRecords);
}

void expectTheStatedResultsWaitingAtMost(const sandbox::Frame&)
{
    EXPECT_LE(CGiftPackManager::singleton()->getPopList().size(), kMostWaiting);
}

void expectTheStatedNoticesWaitingAtMost(const sandbox::Frame&)
{
    // With no banner open there is no queue to measure, and the check passes.
    if (const CMarqueeUI* const banner = CMarqueeUI::_getDialog()) {
        EXPECT_LE(banner->waitingCount(), kMostWaiting);
    }
}

void expectTheStatedMarchNoticesAtMost(const sandbox::Frame&)
{
    EXPECT_LE(OwnMarchManager::singleton()->notices().size(), kMostServerRecords);
}

void expectTheStatedLeagueMembersAtMost(const sandbox::Frame&)
{
    // The player's own record is kept beside the others.
    EXPECT_LE(LeagueDataManager::singleton()->getAllMembers().size(), kMostServerRecords + 1);
}

/// A store full of made-up ids takes no more of them: the last one sent is not held.
/// Whether the shape sent more records than a store keeps: only then is the last one left out.
bool sentMoreThanAStoreKeeps()
{
    // Counts one record a frame, which suits the three checks below that read a single id from the
    // last frame. The comparison is strict: with exactly kMostServerRecords frames the last record
    // still fits, and nothing need be refused.
    return static_cast<size_t>(levelSweepFramesAShape()) > kMostServerRecords;
}

void expectTheLastMonthCardRefused(const sandbox::Frame& last)
{
    if (!sentMoreThanAStoreKeeps())
        return;
    const auto sent = CMSG_MONTH_CARD_INFO::fromFrame(last.data());
    // A time left of 0 stands for a card that the store does not hold. The id comes from the last
    // frame, the first to be turned away once the store is full being long past.
    EXPECT_EQ(CGiftPackManager::singleton()->getLetfTime(sent.categoryId), 0);
}

void expectTheLastNewcomerTierRefused(const sandbox::Frame& last)
{
    if (!sentMoreThanAStoreKeeps())
        return;
    // A tier that the store had taken in would be reported as rewarded, so false shows that the
    // last one was left out.
    EXPECT_FALSE(
        NewBieAcitveManager::singleton()->isChargeGet(CMSG_NEWBIE_CHARGE_REWARDED::fromFrame(last.data()).tierId));
}

void expectTheLastNewcomerInvestmentRefused(const sandbox::Frame& last)
{
    if (!sentMoreThanAStoreKeeps())
        return;
    EXPECT_FALSE(
        NewBieAcitveManager::singleton()->isInvestGotReward(CMSG_NEWBIE_INVEST_REWARDED::fromFrame(last.data()).rowId));
}

/// Boxes that each stand alone: no more of them open than may wait.
void expectTheStatedBoxesAtMost(const sandbox::Frame&)
{
    EXPECT_LE(CMessageBoxMgr::singleton()->openExtraBoxes(), kMostWaiting);
}

/// A forge that succeeds leaves the pop-up that presents the piece standing.
void expectTheForgedPieceShown(const sandbox::Frame& last)
{
    const auto sent = CMSG_EQUIP_OPERATE_RESULT::fromFrame(last.data());
    // Other operations and failed forges ask nothing of the pop-up, so the check then passes
    // without looking.
    if (sent.operation == CMSG_EQUIP_OPERATE_RESULT::Operation::Forge && sent.succeeded) {
        EXPECT_NE(NewEquipGet::_getDialog(), nullptr) << "a forge presents its piece";
    }
}

void expectTheNewestLeagueEventsOnly(const sandbox::Frame& last)
{
    // The log is bounded as a whole, and an entry of an unknown kind must not take up a place in
    // it.
    const ChatManager::EventLog& log = ChatManager::singleton()->getLeagueScroll();
    EXPECT_LE(log.size(), kMostLeagueEvents);
    for (const auto& [id, entry] : log)
        EXPECT_TRUE(entry.hasKnownKind()) << id;
    const auto sent = CMSG_LEAGUE_LATEST_RETURN::fromFrame(last.data()).entries;
    // Searches from the back of the frame for the last entry that the log is expected to keep. If
    // a frame ends with 7 of a known kind, 8 a quest history and 9 of an unknown kind, the answer
    // is 7, and 7 must be the log's last key.
    const auto newest = std::ranges::find_if(sent.rbegin(), sent.rend(), [](const LeagueLatestInfo& entry) {
        return entry.hasKnownKind() && !entry.isQuestHistory();
    });
    // A last frame without such an entry fails here, before the iterator is read.
    ASSERT_NE(newest, sent.rend());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.rbegin()->first, newest->id);
}

void expectGroupsOfTheStatedMailsWithTheTablesAttachments(const sandbox::Frame&)
{
    size_t mails = 0;
    for (const auto& [order, group] : CMailManager::singleton()->getTypeMap(E_MAIL_SHOW_TYPE::Mailbox)) {
        // The limit holds for each group by itself, while the sum over the groups serves the last
        // expectation only.
        EXPECT_LE(group->getSize(), CMailGroup::kMostMails);
        mails += group->getSize();
        for (size_t i = 0; i < group->getSize(); ++i) {
            // Works on a copy, so that counting the unknown attachments leaves the kept mail as it
            // is. A count of 0 means that the mail held none that the tables do not know.
            std::vector<MailAccessory> attachments = group->getMailByIndex(i)->getData().accessory;
            ASSERT_EQ(dropUnknownAttachments(attachments), 0U) << "mail " << group->getMailByIndex(i)->getData().id;
        }
    }
    // An empty mailbox would pass the loop above without a single comparison; this makes sure that
    // there was something to compare.
    EXPECT_GT(mails, 0U) << "the mails of the table's kinds are kept";
}

void expectTheStatedFavoritesAtMost(const sandbox::Frame&)
{
    EXPECT_LE(CFavoriteManager::singleton()->getFavoriteInfo().size(), kMostFavorites);
}

void expectTheStatedRevengesAtMost(const sandbox::Frame&)
{
    EXPECT_LE(CLaunchExpedition::singleton()->getRevengeInfoVec().size(), kMostServerRecords);
}

/// The league's territories, their buildings and offices, of the tables' territories only.
void expectTheTablesTerritoriesBuiltOnly(const sandbox::Frame&)
{
    const LeagueDominionDataManager& league = *LeagueDominionDataManager::singleton();
    for (const auto& [territory, building] : league.getAllDominionInfo())
        EXPECT_NE(CDominionConfig::singleton()->getConfig(territory), nullptr) << territory;
    for (const auto& [territory, offices] : league.getAllOfficialInfo())
        EXPECT_NE(CDominionConfig::singleton()->getConfig(territory), nullptr) << territory;
}

void expectTheScriptsTutorialsAtMost(const sandbox::Frame&)
{
    const CTutorialManager& tutorials = *CTutorialManager::singleton();
    // The limit below is the script's own count, so the script must have been read for the
    // comparison to say anything.
    ASSERT_GT(tutorials.getScriptTutorialCount(), 0U);
    EXPECT_LE(tutorials.getDoneCount(), tutorials.getScriptTutorialCount());
}

void expectTheStatedRealmsAtMost(const sandbox::Frame&)
{
    // The realms are held in two places, by the user manager and by the world map, and the same
    // limit goes for both.
    EXPECT_LE(static_cast<size_t>(CUserManager::singleton()->getServerInfoCount()), CUserManager::kMostRealms);
    EXPECT_LE(RurerevMap::getInstance()->getServerInfos().size(), CUserManager::kMostRealms);
}

void expectTheTablesTrapsOnly(const sandbox::Frame&)
{
    for (const int trap : CTrapManager::singleton()->getAllTrapList())
        EXPECT_NE(CTrapConfigManager::singleton()->getTrap(trap), nullptr) << trap;
}

/// Garrisons and rallies each hold one of the player's hero queues: no more of them than queues a player can have out,
/// and a march row for each queue at most.
void expectTheQueuesOutAtMost(const sandbox::Frame&)
{
    // The limit comes from the game's configuration. Castles, dominions and stations draw on the
    // same queues and are added up: with a limit of 5, two castles, two dominions and one station
    // pass, and one garrison more fails.
    const size_t most = CGlobalConfig::singleton()->getMostQueuesOut();
    const ClientDefendInfo& standing = LeagueDataManager::singleton()->getAllDefendInfo();
    EXPECT_LE(standing.castles.size() + standing.dominions.size() + standing.stations.size(), most);
    EXPECT_LE(OwnMarchManager::singleton()->rallies().size(), most);
    EXPECT_LE(OwnMarchManager::singleton()->rows().size(), most);
}

void expectTheTablesSoldiersOnly(const sandbox::Frame&)
{
    // No batch in training is a valid outcome, as the game may turn down a troop type that its
    // table lacks; a batch that is there must name a known one.
    if (const produceFairyInfo* const batch = CFairyManager::singleton()->getNormalFairyInfo()) {
        EXPECT_NE(CFariyConfig::singleton()->getFariyData(batch->troopType), nullptr) << batch->troopType;
    }
}

void expectTheTablesTerritoriesOnly(const sandbox::Frame&)
{
    for (const auto& [territory, record] : LeagueDataManager::singleton()->getAllDominionInfo(false))
        EXPECT_NE(CDominionConfig::singleton()->getConfig(static_cast<int>(territory)), nullptr) << territory;
}

/// The sample's three cycle events by turns, each record with times and notice minutes never sent before, its
/// notices days ahead and within the time before its opening.
struct KnownEvents {
    void operator()(CMSG_SYNC_CYCLE_ACTION_ID& message, NeverRepeatingFiller& filler) const
    {
        message.fields(filler);
        const uint32_t now = SSTimer::getServerTime();
        for (size_t i = 0; i < message.actions.size(); ++i) {
            SActionInfo& action = message.actions[i];
            // Gives 1, 2, 3, 1 and so on by position, so a list of more than three records names
            // the same event again.
            action.actionId = static_cast<uint32_t>(i % 3 + 1);
            // The remainder keeps the start within one day, so the event opens between 30 and 31
            // days from the server's present time.
            action.startTime = now + 30 * 86'400 + action.startTime % 86'400;
            for (auto* minutes : {&action.openNoticeMinutes, &action.closeNoticeMinutes})
                for (uint32_t& minute : *minutes)
                    minute %= 40'000;
        }
    }
};

/// The detail of one of the sample's events, its task kinds those of the tables and others, all repeated.
struct KnownEventDetail {
    void operator()(CMSG_SYNC_CYCLE_ACTION& message, NeverRepeatingFiller& filler) const
    {
        message.fields(filler);
        // Folds the filler's number into 1 to 3: 10 becomes 10 % 3 + 1 = 2.
        message.actionId = message.actionId % 3 + 1;
        for (uint32_t& task : message.tasks)
            task = task % 16 + 1;
    }
};

void expectTheTablesEventsAndEachNoticeOnce(const sandbox::Frame&)
{
    const CActivityManager& events = *CActivityManager::singleton();
    for (const auto& [id, action] : events.getActions())
        EXPECT_NE(CActivityIconConfig::singleton()->getActivityCfgInfo(id), nullptr) << id;
    for (const auto* table : {&events.getOpenNotices(), &events.getCloseNotices()}) {
        for (const auto& [time, notices] : *table) {
            // An event may give one notice for a given time, so a time cannot have more notices
            // than there are events. Repeated frames that added their notices again would pass
            // this number.
            EXPECT_LE(notices.size(), events.getActions().size()) << time;
            for (const auto& notice : notices)
                EXPECT_TRUE(notice.action.markRules.empty()) << "a notice holds its event's times only";
        }
    }
}

void expectTheTablesTaskKindsOnce(const sandbox::Frame&)
{
    std::vector<uint32_t> tasks = CActivityManager::singleton()->getEnumTask();
    for (const uint32_t task : tasks)
        EXPECT_NE(CActivityIconConfig::singleton()->getActivityTargetCfgInfo(task), nullptr) << task;
    // Sorting brings equal kinds side by side, which adjacent_find needs: 4, 2, 4 becomes 2, 4, 4
    // and the pair is found.
    std::ranges::sort(tasks);
    EXPECT_EQ(std::ranges::adjacent_find(tasks), tasks.end()) << "each kind once";
}

void expectTheNewsInViewOnly(const sandbox::Frame&)
{
    const DominionInfomationUI* const news = DominionInfomationUI::_getDialog();
    ASSERT_NE(news, nullptr) << "the news opens on its reply";
    ASSERT_NE(news->getTable(), nullptr);
    // The bound is on the cells that the table has built for its view and does not grow with the
    // news in the frame: a table that made a cell for every record would break it.
    EXPECT_LT(news->getTable()->getVisibleCells().size(), 40U);
}

std::vector<Row> joined(std::initializer_list<std::vector<Row>> parts)
{
    std::vector<Row> all;
    // The parts are copied, since the elements of an initializer list are const and cannot be
    // moved from.
    for (const std::vector<Row>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// What the game must hold after a message's frames, beyond the memory bound: a check for each of its shapes.
const std::map<uint16_t, Check>& checks()
{
    // Keyed by message id; a message without an entry is held to no check of its own.
    // fieldShapes() gives the same check to every shape it makes, so a check listed here has to
    // hold for new kinds, known ids and long texts alike.
    static const std::map<uint16_t, Check> all = {
        {CMSG_QUICK_LOGIN_RETURN::kId, expectTheStatedBoxesAtMost},
        {CMSG_SYSTEM_MESSAGE::kId, expectTheStatedNoticesWaitingAtMost},
        {CMSG_CHARGE_INFO::kId, expectTheStatedResultsWaitingAtMost},
        {CMSG_WEB_PLACARD::kId, expectTheStatedNoticesWaitingAtMost},
        {CMSG_NOTIFY_OWNER_MARCH::kId, expectTheStatedMarchNoticesAtMost},
        {CMSG_SYNC_SERVER_INFO_LIST::kId, expectTheStatedRealmsAtMost},
        {CMSG_SYNC_LEAGUE_MEMBER::kId, expectTheStatedLeagueMembersAtMost},
        {CMSG_PRODUCE_FAIRY_INFO::kId, expectTheTablesSoldiersOnly},
        {CMSG_TRAP_CONSTRUCTOR_INFO::kId, expectTheTablesTrapsOnly},
        {CMSG_SYNC_DEFEND_INFO::kId, expectTheQueuesOutAtMost},
        {CMSG_SYNC_OWNER_BUILDUP::kId, expectTheQueuesOutAtMost},
        {CMSG_MONTH_CARD_INFO::kId, expectTheLastMonthCardRefused},
        {CMSG_DOMINION_BUILD_INFO::kId, expectTheTablesTerritoriesBuiltOnly},
        {CMSG_SYNC_DOMINION_INFO::kId, expectTheTablesTerritoriesOnly},
        {CMSG_SYNC_DOMINION_SPECIALTY::kId, expectTheTablesTerritoriesOnly},
        {CMSG_SYNC_DOMINION_OFFICIAL_INFO::kId, expectTheTablesTerritoriesBuiltOnly},
        {CMSG_ADD_REVENGE_INFO::kId, expectTheStatedRevengesAtMost},
        {CMSG_FAVORITE_INFO_RETURN::kId, expectTheStatedFavoritesAtMost},
        {CMSG_UPDATE_FAVORITE_RETURN::kId, expectTheStatedFavoritesAtMost},
        {CMSG_SYN_ALL_COMPLETE_GUIDE::kId, expectTheScriptsTutorialsAtMost},
        {CMSG_LEAGUE_LATEST_RETURN::kId, expectTheNewestLeagueEventsOnly},
        {CMSG_SYNC_CYCLE_ACTION_ID::kId, expectTheTablesEventsAndEachNoticeOnce},
        {CMSG_DOMINION_LATEST_RETURN::kId, expectTheNewsInViewOnly},
        {CMSG_LEAGUE_NPC_TIP::kId, expectTheStatedNoticesWaitingAtMost},
        {CMSG_NOTICE_GET::kId, expectTheStatedNoticesWaitingAtMost},
        {CMSG_SYN_ALL_EQUIP::kId,
         [](const sandbox::Frame& last) {
             expectTheTablesPiecesOnly(last);
             // Both checks see the same last frame: the first looks at what the pieces are, the
             // second at how many are left.
             expectOneListOfPieces(last);
         }},
        {CMSG_UPDATE_ONE_EQUIP::kId,
         [](const sandbox::Frame& last) {
             expectTheTablesPiecesOnly(last);
             expectTheStatedPiecesAtMost(last);
         }},
        {CMSG_EQUIP_OPERATE_RESULT::kId, expectTheForgedPieceShown},
        {CMSG_NEWBIE_CHARGE_REWARDED::kId, expectTheLastNewcomerTierRefused},
        {CMSG_NEWBIE_INVEST_REWARDED::kId, expectTheLastNewcomerInvestmentRefused},
    };
    return all;
}

/// The shapes written by hand: the tables' ids in a message's records, or a field list that leaves a list to fill.
/// Each is put with its message by the id of its first frame, made once the game has its tables.
const std::vector<Row>& writtenShapes()
{
    // row() may return two shapes and oneShape() returns one, hence the braces that make a list of
    // it. The mails need no second shape with new kinds, since KnownMails sets the attachments'
    // kind itself.
    static const std::vector<Row> all = joined({
        row<CMSG_BUILDING_INFO, OneSlotBuildings>("OneSlotBuildings_151", expectTheLastRecordOnTheSlot),
        {oneShape<CMSG_MAILBOX_MAIL, KnownMails>("KnownMails_372",
                                                 expectGroupsOfTheStatedMailsWithTheTablesAttachments)},
        row<CMSG_LEAGUE_BOARD_RETURN, BoardPosts>("LeagueBoard_681"),
        row<CMSG_SYNC_CYCLE_ACTION, KnownEventDetail>("KnownCycleEventDetail_753", expectTheTablesTaskKindsOnce),
        row<CMSG_SYNC_CYCLE_ACTION_ID, KnownEvents>("KnownCycleEvents_754", expectTheTablesEventsAndEachNoticeOnce),
    });
    return all;
}

/// The shapes written by hand, by the id of the message whose frames they make.
const std::multimap<uint16_t, const Row*>& writtenShapesById()
{
    static const std::multimap<uint16_t, const Row*> all = [] {
        std::multimap<uint16_t, const Row*> byId;
        for (const Row& shape : writtenShapes()) {
            // A number of its own for a frame that is made only to read its id and is never sent,
            // so the sweep's running number does not move.
            uint64_t scratch = 3'000'000'000;
            // The address stays good because writtenShapes() returns a static vector that is not
            // changed once built. Two shapes of one message, such as a row and its "_NewKinds",
            // share an id, which is why this is a multimap.
            byId.emplace(sandbox::frameId(shape.frame(scratch)), &shape);
        }
        return byId;
    }();
    return all;
}

template <class Message>
const std::vector<Row>& shapesOf(const char* name)
{
    // Each message type has its own static, filled at the first call and reused afterwards; the
    // name counts at that first call only.
    static const std::vector<Row> shapes = [name] {
        const auto check = checks().find(Message::kId);
        std::vector<Row> all =
            levelsweep::fieldShapes<Message>(name, check == checks().end() ? Check{} : check->second);
        const auto [first, last] = writtenShapesById().equal_range(Message::kId);
        // The handwritten shapes follow those of the field list and keep the name and check they
        // were written with, whatever checks() holds for the message.
        for (auto written = first; written != last; ++written)
            all.push_back(*written->second);
        return all;
    }();
    return shapes;
}

} // namespace

const std::vector<SweptMessage>& levelSweepMessages()
{
// Turns one entry of EVERY_MESSAGE into a SweptMessage, its group and type names taken from the
// source text. The two lambdas put off the work: listing the messages makes no frame and asks no
// table until one of them is called.
#define SWEPT(group, Type)                                                                                             \
    SweptMessage{#group, #Type, Type::kId, []() -> const std::vector<Row>& { return shapesOf<Type>(#Type); },          \
                 [] { return FullFrames<Type>::kindsNamed(); }},
    static const std::vector<SweptMessage> all = {EVERY_MESSAGE(SWEPT)};
#undef SWEPT
    return all;
}

std::vector<std::string> levelSweepGroups()
{
    // The set gives each group once and in alphabetical order, however the messages are listed.
    std::set<std::string> names;
    for (const SweptMessage& message : levelSweepMessages())
        names.insert(message.group);
    return {names.begin(), names.end()};
}

// The handled ids must be sorted in ascending order, as binary_search relies on it: given 9, 4 it
// could miss an id that is there. The pointers lead into the static list of levelSweepMessages()
// and stay good for the run.
std::vector<const SweptMessage*> handledMessagesOf(const std::string& group, const std::vector<uint16_t>& handled)
{
    std::vector<const SweptMessage*> found;
    for (const SweptMessage& message : levelSweepMessages()) {
        if (message.group == group && std::binary_search(handled.begin(), handled.end(), message.id))
            found.push_back(&message);
    }
    return found;
}

namespace levelsweep {

const std::vector<int64_t>& knownIdsOf(IdKind kind)
{
    // Ids from 0 up to above the highest of every table; a few of those held, from the first to the last, so that a
    // table whose first rows are of one sort (the league log's plain texts) is named by its others too.
    constexpr int kHighestIdAsked = 200'000;
    constexpr size_t kNamed = 8;
    // Spares later calls the long walk through the ids. A std::map leaves its elements in place
    // when others are added, so references handed out earlier stay good.
    static std::map<IdKind, std::vector<int64_t>> asked;
    if (const auto found = asked.find(kind); found != asked.end())
        return found->second;
    std::vector<int64_t> held;
    if (const std::optional<IdTables::Table> table = IdTables::of(kind)) {
        for (int id = 0; id <= kHighestIdAsked; ++id) {
            if (table->holds(id))
                held.push_back(id);
        }
    }
    std::vector<int64_t> named;
    // Eight or fewer ids are all named. Of more, eight are picked at even steps, the first and the
    // last among them: 100 held ids give the positions 0, 14, 28, 42, 56, 70, 84 and 99.
    // Multiplying before dividing is what lets the last step land on the end, and with more than
    // eight ids no position comes twice.
    for (size_t i = 0; i < std::min(kNamed, held.size()); ++i)
        named.push_back(held[held.size() <= kNamed ? i : i * (held.size() - 1) / (kNamed - 1)]);
    // None may mean that the tables are not read yet: they are asked again.
    if (named.empty()) {
        // A static, since the function returns a reference. It is not entered in `asked`, so the
        // next call searches again.
        static const std::vector<int64_t> none;
        return none;
    }
    return asked[kind] = named;
}

std::vector<std::string> kindsWithoutIds(const std::string& message, const std::set<IdKind>& kinds)
{
    std::vector<std::string> wrong;
    // A kind gives one line at most. The table is looked up first because the second message needs
    // its name, and because knownIdsOf() returns an empty list in both cases and could not tell
    // them apart.
    for (const IdKind kind : kinds) {
        const std::optional<IdTables::Table> table = IdTables::of(kind);
        if (!table)
            wrong.push_back(message + " names " + idKindName(kind) + ", which no registered table holds");
        else if (knownIdsOf(kind).empty())
            wrong.push_back(message + " names " + idKindName(kind) + ", of which " + table->name + " holds none");
    }
    return wrong;
}

} // namespace levelsweep

int levelSweepFramesAShape()
{
    // Read once, at the first call, so that every shape and check of a run counts with the same
    // number. A setting above kMostServerRecords brings the checks on refused records into play;
    // at or below it they return early.
    static const int frames = static_cast<int>(StressJourney::setting("LEVEL_SWEEP_FRAMES", 300));
    return frames;
}
