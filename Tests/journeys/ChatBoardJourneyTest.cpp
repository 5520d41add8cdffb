/*
 * Plays through the league board, the league's message to all, its event log, the block list and
 * the conversation list by tapping controls as a player would, and compares the rows on screen
 * with the requests the sample server recorded. A typical test enters the city, opens a window,
 * lets it settle and awaits replies before it reads rows. The chat manager is shared by these
 * windows, so a block made in one place changes the rows of another. Board requests are limited in
 * time by that manager, which is why several tests move the clock forward before expecting the
 * next one.
 */
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/chat/CLeagueBoard.h"
#include "UI/chat/ChatBLockCell.h"
#include "UI/chat/ChatBLockUI.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatCell_Personal.h"
#include "UI/chat/ChatGroupUI.h"
#include "UI/chat/ChatMailUI.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/framework/text/EditBoxEx.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/LeagueScrollMsgUI.h"
#include "UI/role/CRoleOther.h"
#include "base/SSTimer.h"
#include "config/enums/LeagueEnums.h"
#include "data/chat/ChatManager.h"
#include "net/messages/chat.h"
#include "net/messages/leagueLatest.h"

#include <algorithm>
#include <vector>

using namespace sample;

namespace {

// Has to differ from the sample league's id, since the test with two boards tells by it which
// league a request or a post was meant for.
constexpr uint64_t kCrowsId = 7'002;

/// The league's board, its message to all members and event log from the league home, and the chat's block list
/// and conversation list, against the sample server.
struct ChatBoardJourney : Journey {
    // Expects the city to be on screen already. It returns void because the ASSERT macros can only
    // be used in a function that returns nothing.
    void openLeague()
    {
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
        ASSERT_TRUE(isOpen<LeagueMainUI>());
    }

    static ChatManager& chat() { return *ChatManager::getInstance(); }
    // The board, the block list and the conversation list all call their list m_pListViewAll, so
    // the list is looked up again on each call and the row type tells which window's rows are
    // meant.
    static engine::ListView& list() { return control<engine::ListView>("m_pListViewAll"); }
    // Collects the rows of one type from top to bottom and skips items for which getItem gives
    // null. The pointers lead to rows of the live list, so the tests call this again after a reply
    // may have added or removed some.
    template <class Row = ChatCell_Global>
    static std::vector<Row*> rows()
    {
        std::vector<Row*> found;
        for (int i = 0; i < list().getItemCount(); ++i) {
            if (auto* const row = list().getItem<Row>(i))
                found.push_back(row);
        }
        return found;
    }
    static std::vector<uint64_t> shownIds()
    {
        std::vector<uint64_t> ids;
        for (const ChatCell_Global* row : rows())
            ids.push_back(row->getMessageId());
        return ids;
    }
};

} // namespace

TEST_F(ChatBoardJourney, TheBoardPagesOlderPostsInTakesAPostAndShowsItWithTheNextNewerPosts)
{
    enterCity();
    openLeague();
    // Clears what the server has recorded so far, so that the request read below is one caused by
    // opening the board.
    server.forgetReceived();
    tap("m_pBtnLeagueMail");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<CLeagueBoard>());
    const auto asked = server.last<CMSG_LEAGUE_BOARD_REQUEST>();
    EXPECT_EQ(asked.leagueId, sandbox::kSampleLeagueId);
    EXPECT_EQ(asked.mode, LeagueDataRequestType::All);
    EXPECT_EQ(textOf("m_pTextChatText"), "Message board of EMB");
    std::vector<uint64_t> ids = shownIds();
    ASSERT_EQ(ids.size(), 10U) << "the newest page";
    // Ids grow with time, so ascending ids from the top mean that the oldest post stands first and
    // the newest last.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << "oldest at the top";
    shot("league-board-journey");

    // The chat manager lets a board request through only some ten seconds after the last one.
    advance(11s);
    // One drag may not reach the end of the list, so up to three are tried, and the loop stops as
    // soon as more than the first ten posts are shown. The count of 20 below is the first page of
    // 10 plus one older page of 10.
    for (int drag = 0; drag < 3 && shownIds().size() == 10; ++drag) {
        dragBy("m_pListViewAll", {0, -1200});
        settle();
        awaitReplies();
    }
    EXPECT_EQ(server.last<CMSG_LEAGUE_BOARD_REQUEST>().mode, LeagueDataRequestType::Older);
    ids = shownIds();
    EXPECT_EQ(ids.size(), 20U);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));

    // An emoji from the picker goes into the post.
    tap("m_pButtonExpression");
    tap("m_pNode2/m_pImageBg");
    tap("m_pButtonExpression");
    auto& box = control<EditBoxEx>("m_pEditBoxChat");
    // setString only fills the box and replaces its text, so the emoji already picked is read back
    // and appended. The button tapped below does the sending, unlike typeInto, which sends the
    // line by itself.
    box.setString("See you at the forge " + box.getString());
    // Kept because a successful post empties the box; the same text is looked for later in the row
    // that comes back from the server.
    const std::string written = box.getString();
    tap("m_pButton_23");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_LEAGUE_BOARD_LEAVE_WORD>().content, "See you at the forge " + text("emoji_laugh"));
    EXPECT_EQ(server.last<CMSG_LEAGUE_BOARD_LEAVE_WORD>().leagueId, sandbox::kSampleLeagueId);
    EXPECT_TRUE(box.getString().empty());

    // Newer posts come with the next periodic request that the manager lets through.
    advance(31s);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_LEAGUE_BOARD_REQUEST>().mode, LeagueDataRequestType::Newer);
    ASSERT_FALSE(rows().empty());
    // The post is expected in the list after a request for newer posts, not straight after
    // sending. Being the newest, it stands in the last row.
    EXPECT_EQ(rows().back()->getContent(), written);
    EXPECT_EQ(rows().back()->getPlayerId(), 0U) << "the player's own post";
    shot("league-board-posted");

    tap("m_pBtnClose");
    step();
    // Closing the board also drops the posts that the manager held for it, so they do not linger
    // for a board opened later.
    EXPECT_TRUE(chat().getLeagueBoard().empty());
}

TEST_F(ChatBoardJourney, TheEventLogAsksAndShowsTheLeaguesEntries)
{
    enterCity();
    openLeague();
    server.forgetReceived();
    tap("m_pTextAnnouncement");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueScrollMsgUI>());
    EXPECT_GE(server.count<CMSG_LEAGUE_LATEST_REQUEST>(), 1U);
    EXPECT_FALSE(chat().getLeagueScroll().empty());
    EXPECT_GT(control<engine::ListView>("m_pListView").getItemCount(), 1);
}

TEST_F(ChatBoardJourney, TheMessageToAllListsWhatTheLeagueWasToldAndSendsWithItsOpening)
{
    auto& league = player().server().state<sandbox::SampleLeague>();
    // The member's rank and the league's leader id are two separate records that have to agree.
    // Both are set before enterCity, so that the game loads the player as leader from the start.
    league.members[kSelf].rank = kLeagueRankLeader;
    league.info.leaderId = kSelf;
    enterCity();
    openLeague();
    tap("m_pBtnUnionmessage");
    settle();
    ASSERT_TRUE(isOpen<ChatGroupUI>());
    EXPECT_EQ(textOf("m_pTextChatText"), text("league_chat_title"));
    // The window shows the whole group history, one row for one message. The next check rules out
    // that the two sizes agree merely because both are zero.
    EXPECT_EQ(rows().size(), chat().getGroupHistory().size());
    EXPECT_GE(rows().size(), 2U) << "the sample league's messages to all";
    EXPECT_TRUE(shows("To all members: war council at dusk."));
    shot("league-group-chat-journey");

    advance(5s);
    // typeInto also submits the line, so no send button is tapped here.
    typeInto("m_pEditBoxChat", "Gather at dawn");
    awaitReplies();
    const auto sent = server.last<CMSG_CHAT_SEND>();
    EXPECT_EQ(sent.channel, ChatChannel::LeagueGroup);
    // The player types the words alone and the game puts the league's opening in front of them.
    // The receiver is 0 because the message goes to a channel and not to one player.
    EXPECT_EQ(sent.content, text("league_chat_all") + "Gather at dawn");
    EXPECT_EQ(sent.receiverId, 0U);
    EXPECT_FALSE(isOpen<ChatGroupUI>());
    // Group history, like the channel histories, has its newest message at the front.
    EXPECT_EQ(chat().getGroupHistory().front().strContent, sent.content);
}

TEST_F(ChatBoardJourney, ABlockedPlayersRowsVanishAndTheBlockListLiftsTheBlock)
{
    enterCity();
    advance(2s);
    awaitReplies();
    // Reads the world history afresh on each call, so the same question can be asked before and
    // after the block. It needs no capture because chat() is a static member.
    const auto spokeMira = [] {
        const auto& world = chat().getHistoryByChannel(ChatChannel::World);
        return std::any_of(world.begin(), world.end(),
                           [](const ChatHistory& message) { return message.un64SenderId == kMira; });
    };
    ASSERT_TRUE(spokeMira());
    // What the profile card's block button does.
    ASSERT_TRUE(chat().addBlock(kMira, "Mira"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAT_CONTACT_OPERATION>().operation, CMSG_CHAT_CONTACT_OPERATION::Operation::Block);
    EXPECT_FALSE(spokeMira());
    ASSERT_TRUE(chat().isPlayerInBlock(kMira)) << "the server's list names the player";

    ChatMainUI::showUI(false, {.channel = ChatChannel::World});
    settle();
    tap("m_pImgBlock");
    settle();
    ASSERT_TRUE(isOpen<ChatBLockUI>());
    const auto blocked = rows<ChatBLockCell>();
    ASSERT_EQ(blocked.size(), 1U);
    EXPECT_EQ(textOf(blocked[0]->findDescendant("m_pTextName")), "[FEN] Mira");
    // The list shows more than the name and id given to addBlock: the league tag and the power of
    // 48,250, grouped by thousands, have to be known for the blocked player too.
    EXPECT_EQ(textOf(blocked[0]->findDescendant("m_pTextNum")), "Power: 48,250");
    shot("chat-block-list-journey");
    tap(blocked[0]->findDescendant("m_pButtonSure"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAT_CONTACT_OPERATION>().operation, CMSG_CHAT_CONTACT_OPERATION::Operation::Unblock);
    // The rows are collected anew, since the pointer in blocked belongs to a row that the lifted
    // block has taken off the list.
    EXPECT_TRUE(rows<ChatBLockCell>().empty());
    EXPECT_FALSE(chat().isPlayerInBlock(kMira));
}

TEST_F(ChatBoardJourney, TheConversationListPagesDownAndUpWithEveryConversationOnce)
{
    enterCity();
    // Builds twelve personal messages from twelve different senders, so that one push creates
    // twelve conversations and the list becomes long enough to page.
    CMSG_CHAT_HISTORY strangers;
    for (uint64_t i = 1; i <= 12; ++i) {
        ChatHistory message;
        message.un64Id = 50'000 + i;
        message.un64SenderId = 60'000 + i;
        message.un64ReceiverId = kSelf;
        message.eChannel = ChatChannel::Personal;
        message.strContent = "Hello from stranger " + std::to_string(i);
        message.strName = "Stranger " + std::to_string(i);
        // Gives the messages rising times: the first stranger wrote 99 seconds ago and the twelfth
        // 88 seconds ago, all of them in the past by the server's clock.
        message.tSendTime = SSTimer::getServerTime() - static_cast<int64_t>(100 - i);
        strangers.messages.push_back(message);
    }
    push(strangers);
    const size_t conversations = chat().getHistoryByChannel(ChatChannel::Personal).size();
    ASSERT_EQ(conversations, 13U) << "twelve strangers and Mira";

    ChatMailUI::showUI(false);
    settle();
    ASSERT_TRUE(isOpen<ChatMailUI>());
    EXPECT_EQ(rows<ChatCell_Personal>().size(), 6U);
    shot("chat-mail-list-journey");
    // The list opens with 6 of the 13 conversations and adds the rest as it is dragged. Going down
    // and up four times also shows whether passing the same place again adds a conversation a
    // second time.
    for (int drag = 0; drag < 4; ++drag) {
        dragBy("m_pListViewAll", {0, -1500});
        settle();
        dragBy("m_pListViewAll", {0, 1500});
        settle();
    }
    std::vector<uint64_t> contacts;
    for (const ChatCell_Personal* row : rows<ChatCell_Personal>())
        contacts.push_back(row->getPlayerId());
    EXPECT_EQ(contacts.size(), conversations);
    // adjacent_find compares neighbours alone, so the ids must be sorted first: in 60001, 60002,
    // 60001 the repeated id would otherwise go unnoticed.
    std::sort(contacts.begin(), contacts.end());
    EXPECT_EQ(std::adjacent_find(contacts.begin(), contacts.end()), contacts.end()) << "each once";
}

TEST_F(ChatBoardJourney, AnotherLeaguesBoardShownOverTheOwnTakesItsPostsAndItsPeriodicRequests)
{
    enterCity();
    openLeague();
    tap("m_pBtnLeagueMail");
    settle();
    awaitReplies();
    ASSERT_EQ(shownIds().size(), 10U);

    // Another league's card opens its board the same way while this one is open.
    CLeagueBoard::showUI(false, {.leagueName = "STC", .leagueId = kCrowsId});
    chat().requestLeagueBoardAll(kCrowsId);
    awaitReplies();
    EXPECT_EQ(textOf("m_pTextChatText"), "Message board of STC");
    EXPECT_EQ(shownIds().size(), 2U) << "only the other league's posts";
    EXPECT_TRUE(shows("Stone Crows recruit: power 50k and up."));

    // The requests recorded so far include those for the player's own league. Once they are
    // forgotten, whatever is counted after the 21 seconds was sent while the other league's board
    // was showing.
    server.forgetReceived();
    advance(21s);
    awaitReplies();
    ASSERT_GE(server.count<CMSG_LEAGUE_BOARD_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_LEAGUE_BOARD_REQUEST>().leagueId, kCrowsId);
    EXPECT_EQ(server.last<CMSG_LEAGUE_BOARD_REQUEST>().mode, LeagueDataRequestType::Newer);

    control<EditBoxEx>("m_pEditBoxChat").setString("Greetings, neighbours");
    tap("m_pButton_23");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_LEAGUE_BOARD_LEAVE_WORD>().leagueId, kCrowsId) << "the post goes to the league shown";
}

TEST_F(ChatBoardJourney, BlockingAPosterFromTheirCardEmptiesTheBoardOfThemAndTheBlockListLiftsIt)
{
    enterCity();
    openLeague();
    tap("m_pBtnLeagueMail");
    settle();
    awaitReplies();
    // Counts the rows on screen by sender, anew on each call. The vector is held in a local
    // because rows() returns a new one each time, and begin and end must come from the same
    // vector.
    const auto postsBy = [](uint64_t sender) {
        const auto shown = rows();
        return std::count_if(shown.begin(), shown.end(),
                             [sender](const ChatCell_Global* row) { return row->getSenderId() == sender; });
    };
    ASSERT_GT(postsBy(kBrenna), 0);
    ChatCell_Global* brenna = nullptr;
    // The loop does not stop at the first match, so it ends with Brenna's lowest row, which is her
    // newest post.
    for (ChatCell_Global* row : rows())
        if (row->getSenderId() == kBrenna && isReachable("m_pListViewAll"))
            brenna = row;
    ASSERT_NE(brenna, nullptr);
    // The row may lie outside the visible part of the list, where its portrait could not be
    // tapped. It is scrolled into view first, and one step lets the list take its new position.
    list().scrollToItem(list().getIndex(brenna));
    step();
    tap(brenna->findDescendant("m_pImageIcon"));
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<CRoleOther>()) << "the poster's card";
    tap("m_pBtnShield");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAT_CONTACT_OPERATION>().operation, CMSG_CHAT_CONTACT_OPERATION::Operation::Block);
    ASSERT_TRUE(chat().isPlayerInBlock(kBrenna)) << "the server's list names the player";
    CRoleOther::closeUI();
    step();
    EXPECT_EQ(postsBy(kBrenna), 0) << "the blocked player's posts are gone";
    // Posts by others must remain; otherwise the count of zero above could come from a board that
    // had been emptied altogether.
    EXPECT_FALSE(rows().empty());

    tap("m_pImgBlock");
    settle();
    ASSERT_TRUE(isOpen<ChatBLockUI>());
    const auto blocked = rows<ChatBLockCell>();
    ASSERT_EQ(blocked.size(), 1U);
    EXPECT_EQ(textOf(blocked[0]->findDescendant("m_pTextName")), "[EMB] Brenna");
    tap(blocked[0]->findDescendant("m_pButtonSure"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAT_CONTACT_OPERATION>().operation, CMSG_CHAT_CONTACT_OPERATION::Operation::Unblock);
    EXPECT_FALSE(chat().isPlayerInBlock(kBrenna));
}
