/*
 * Feeds chat messages to the league board and the league group chat and reads back the rows, texts
 * and tips they show. Most messages are built as ChatHistory, packed into a network message,
 * turned into a frame and dispatched through the hub to the chat manager, which passes them to the
 * open dialog. Some cases call the dialog's refreshSingleChat directly to test its own filter and
 * row limit. Both fixtures share the manager and its message store, and the store is opened before
 * the set-up touches the manager.
 */
#include "Engine/widgets/ListView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/chat/CLeagueBoard.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatGroupUI.h"
#include "UI/chat/ChatList.h"
#include "UI/framework/text/EditBoxEx.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManager.h"
#include "net/MessageSubject.h"
#include "net/messages/chat.h"

#include <string>
#include <vector>

namespace {

/// With nobody logged in the player's own id is 0.
constexpr uint64_t kOwn = 0;
// Stands for anyone but the player; post() gives the name "Mira" to every sender other than kOwn.
constexpr uint64_t kMira = 90'001;
constexpr uint64_t kFens = 7'001;
constexpr uint64_t kCrows = 7'002;

/// The league board and the message to all members, fed as the chat manager feeds them.
struct ChatBoard : UiTest {
    static ChatManager& chat() { return *ChatManager::getInstance(); }

    void SetUp() override
    {
        UiTest::SetUp();
        ChatDBUtil* const store = ChatDBUtil::singleton();
        // The tables are created in the database opened here, so this call comes first.
        store->openDB("chat.db");
        store->createTable("chat0");
        store->createUnReadTable("chatunread0");
        store->createTranslateTable("chattranslate0");
        // The manager takes its messages from the hub once it exists.
        chat();
    }

    // Works for any message type with a toFrame(), and so covers packing and unpacking as well.
    // The hub gets a bare pointer, so the frame stays in a local that lives until the dispatch
    // returns.
    template <class Message>
    static void receive(const Message& message)
    {
        const std::string frame = message.toFrame();
        MessageSubject::singleton()->dispatch(frame.data());
    }

    // The defaults make a board post by another player. The id is repeated in the text, which
    // tells the rows apart in a screenshot.
    static ChatHistory post(uint64_t id, uint64_t sender = kMira, ChatChannel channel = ChatChannel::LeagueBoard)
    {
        ChatHistory message;
        message.un64Id = id;
        message.un64SenderId = sender;
        message.eChannel = channel;
        message.strContent = "post " + std::to_string(id);
        message.strName = sender == kOwn ? "Aldric" : "Mira";
        return message;
    }

    // Sends the posts in the order given, so a case can shuffle them. Even ids are the player's
    // own and odd ones Mira's: {105, 103, 104} holds one own post, 104.
    static void reply(const std::vector<uint64_t>& ids)
    {
        CMSG_LEAGUE_BOARD_RETURN page;
        for (const uint64_t id : ids)
            page.posts.push_back(post(id, id % 2 == 0 ? kOwn : kMira));
        receive(page);
    }

    // The dialog is shown first and the whole board requested after it. No reply comes by itself;
    // the case supplies it with reply().
    void openBoard(uint64_t league, const char* name)
    {
        CLeagueBoard::showUI(false, {.leagueName = name, .leagueId = league});
        chat().requestLeagueBoardAll(league);
        settle();
    }

    static std::vector<uint64_t> shownIds()
    {
        std::vector<uint64_t> ids;
        const auto& list = control<engine::ListView>("m_pListViewAll");
        for (int i = 0; i < list.getItemCount(); ++i) {
            // List items that are not message rows are skipped, so the result can be shorter than
            // the list.
            if (const auto* const row = list.getItem<ChatCell_Global>(i))
                ids.push_back(row->getMessageId());
        }
        return ids;
    }
    // Unlike shownIds() this counts every list item and dereferences the result, so the index must
    // be that of a message row.
    static ChatCell_Global& row(int index)
    {
        return *control<engine::ListView>("m_pListViewAll").getItem<ChatCell_Global>(index);
    }
    static EditBoxEx& input() { return control<EditBoxEx>("m_pEditBoxChat"); }
};

} // namespace

TEST_F(ChatBoard, TheBoardFillsFromItsRepliesOldestAtTheTopAndMergesOlderAndNewerPosts)
{
    openBoard(kFens, "FEN");
    EXPECT_EQ(textOf("m_pTextChatText"), "Message board of FEN");
    EXPECT_TRUE(shownIds().empty()) << "nothing until the whole board comes";

    // Deliberately unsorted, so that the order of the rows must come from the ids.
    reply({105, 103, 104});
    EXPECT_EQ(shownIds(), (std::vector<uint64_t>{103, 104, 105}));
    EXPECT_EQ(row(0).getPlayerId(), kMira) << "another's post opens a conversation";
    EXPECT_EQ(row(1).getPlayerId(), 0U) << "the player's own opens none";

    reply({101, 102});
    EXPECT_EQ(shownIds(), (std::vector<uint64_t>{101, 102, 103, 104, 105})) << "older posts go above, in order";
    // Newer posts, again out of order, have to be sorted in below the five already there.
    reply({107, 106});
    EXPECT_EQ(shownIds(), (std::vector<uint64_t>{101, 102, 103, 104, 105, 106, 107}));

    // World messages are tried on both routes, first through the hub and then straight into the
    // dialog; the count must stay at seven after both.
    receive([] {
        CMSG_CHAT_HISTORY batch;
        batch.messages = {post(300, kMira, ChatChannel::World)};
        return batch;
    }());
    CLeagueBoard::_getDialog()->refreshSingleChat(post(301, kMira, ChatChannel::World));
    EXPECT_EQ(shownIds().size(), 7U) << "only board messages";
    CLeagueBoard::_getDialog()->refreshSingleChat(post(108));
    EXPECT_EQ(shownIds().back(), 108U);
    shot("league-board");
}

TEST_F(ChatBoard, AShowWithAnotherLeagueRebuildsTheBoardForThatLeague)
{
    openBoard(kFens, "FEN");
    reply({103, 104});
    ASSERT_EQ(shownIds().size(), 2U);

    // The first board is still open here, so this covers the switch within a living dialog and not
    // a fresh opening.
    openBoard(kCrows, "STC");
    EXPECT_EQ(textOf("m_pTextChatText"), "Message board of STC");
    EXPECT_TRUE(shownIds().empty()) << "the last league's posts are gone";
    EXPECT_EQ(CLeagueBoard::_getDialog()->getLeagueId(), kCrows);
    reply({201});
    EXPECT_EQ(shownIds(), (std::vector<uint64_t>{201}));

    // The same league again changes nothing.
    CLeagueBoard::showUI(false, {.leagueName = "STC", .leagueId = kCrows});
    // A repeated show must neither clear the list nor wait for a new reply, since none is sent
    // here.
    EXPECT_EQ(shownIds(), (std::vector<uint64_t>{201}));
}

TEST_F(ChatBoard, ClosingDropsThePostsAndTheNextOpeningWaitsForTheWholeBoard)
{
    openBoard(kFens, "FEN");
    reply({103, 104});
    CLeagueBoard::closeUI();
    step();
    // Looks at the manager's own posts, because emptying the dialog's list alone would let old
    // posts return at the next opening.
    EXPECT_TRUE(chat().getLeagueBoard().empty());
    reply({103, 104});
    EXPECT_TRUE(chat().getLeagueBoard().empty()) << "a reply for no open board is dropped";
    openBoard(kFens, "FEN");
    EXPECT_TRUE(shownIds().empty());
}

TEST_F(ChatBoard, PostingChecksTheTextAndOnlyTheSendButtonPosts)
{
    // A cool-down still running would keep the text in the box and fail the first send, so time
    // passes beforehand.
    advance(5s);
    openBoard(kFens, "FEN");
    typeInto("m_pEditBoxChat", "hello");
    EXPECT_EQ(input().getString(), "hello") << "the keyboard's enter posts nothing";

    // One character over the limit: 256 is refused and leaves the text alone, while 255 below is
    // sent and empties the box.
    input().setString(std::string(256, 'a'));
    tap("m_pButton_23");
    EXPECT_EQ(input().getString().size(), 256U) << "too long: nothing at all";
    EXPECT_FALSE(isShown("m_pBtnConfirm"));

    input().setString(std::string(255, 'a'));
    tap("m_pButton_23");
    EXPECT_TRUE(input().getString().empty()) << "posted";

    // No time has been advanced since the last send, so this one must meet the cool-down.
    input().setString("again");
    tap("m_pButton_23");
    EXPECT_EQ(input().getString(), "again") << "within the cool-down the text stays";
    EXPECT_TRUE(shows(text("tid_chat_main_send_busy")));
}

TEST_F(ChatBoard, AnEmptyPostAsksForAText)
{
    openBoard(kFens, "FEN");
    input().setString("");
    tap("m_pButton_23");
    EXPECT_TRUE(shows(text("chat_word_no_enough")));
}

TEST_F(ChatBoard, TheEmojiButtonShowsAndHidesThePickerAndAPickJoinsTheText)
{
    openBoard(kFens, "FEN");
    input().setString("hi ");
    tap("m_pButtonExpression");
    ASSERT_TRUE(isShown("m_pNode1"));
    // Picking the same picture twice must add it twice, after the text already in the box and
    // without closing the picker.
    tap("m_pNode1/m_pImageBg");
    tap("m_pNode1/m_pImageBg");
    EXPECT_EQ(input().getString(), "hi " + text("emoji_smile") + text("emoji_smile"));
    EXPECT_TRUE(isShown("m_pNode1")) << "a pick leaves it open";
    shot("league-board-emoji");
    tap("m_pButtonExpression");
    EXPECT_FALSE(isShown("m_pNode1"));
}

namespace {

// Extends the board fixture for its store set-up, its frames and its row readers; both dialogs
// name their list and edit box alike.
struct ChatGroup : ChatBoard {
    // Reuses post() with the group channel and adds the receiver, which is 0 for the messages to
    // all used in these cases.
    static ChatHistory group(uint64_t id, uint64_t sender, uint64_t receiver = 0)
    {
        ChatHistory message = post(id, sender, ChatChannel::LeagueGroup);
        message.un64ReceiverId = receiver;
        return message;
    }
    // Takes the way through the hub, one message per batch, so the manager decides what reaches
    // the dialog.
    static void said(const ChatHistory& message)
    {
        CMSG_CHAT_HISTORY batch;
        batch.messages = {message};
        receive(batch);
    }
    void openGroup()
    {
        ChatGroupUI::showUI(false);
        settle();
        ASSERT_TRUE(isOpen<ChatGroupUI>());
    }
};

} // namespace

TEST_F(ChatGroup, TheWholeGroupHistoryIsListedOldestAtTheTop)
{
    for (uint64_t id = 1; id <= 12; ++id)
        said(group(id, kMira));
    // The number of rows is measured against what the manager holds rather than the twelve sent,
    // so the test does not depend on how many it keeps. The newest, 12, must be among them.
    const size_t held = chat().getGroupHistory().size();
    ASSERT_GT(held, 0U);
    openGroup();
    EXPECT_EQ(textOf("m_pTextChatText"), text("league_chat_title"));
    const std::vector<uint64_t> ids = shownIds();
    ASSERT_EQ(ids.size(), held);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.back(), 12U);
    shot("league-group-chat");
}

TEST_F(ChatGroup, OnlyTheOwnMessagesToAllAreAppendedAndBeyondTenTheTopRowLeaves)
{
    openGroup();
    // Arrives while the dialog is open, yet only the player's own messages are added live.
    said(group(50, kMira));
    EXPECT_TRUE(shownIds().empty()) << "another member's: listed at the next opening";
    said(post(51, kOwn, ChatChannel::League));
    EXPECT_TRUE(shownIds().empty()) << "another channel";
    // Eleven messages, 60 to 70. The last one finds ten rows, which is still within the limit, so
    // the list grows to eleven.
    for (uint64_t id = 60; id < 71; ++id)
        ChatGroupUI::_getDialog()->refreshSingleChat(group(id, kOwn));
    EXPECT_EQ(shownIds().size(), 11U) << "up to ten it grows by one";
    // Now eleven rows are there, more than ten, so 60 leaves at the top as 71 joins at the bottom
    // and the count stays the same.
    ChatGroupUI::_getDialog()->refreshSingleChat(group(71, kOwn));
    EXPECT_EQ(shownIds().size(), 11U);
    EXPECT_EQ(shownIds().front(), 61U);
}

TEST_F(ChatGroup, ANewMessageIsFollowedOnlyWhileTheListRestsAtItsBottom)
{
    openGroup();
    // Ten rows, so that message 70 below is added without removing the top one, which would shift
    // the view being measured.
    for (uint64_t id = 60; id < 70; ++id)
        ChatGroupUI::_getDialog()->refreshSingleChat(group(id, kOwn));
    settle();
    auto& list = control<engine::ListView>("m_pListViewAll");
    list.jumpToTop();
    settle();
    const float read = list.getInnerContainerPosition().y;
    // Were the rows to fit into the list, top and bottom would be the same place and the check
    // that the view stays would prove nothing.
    ASSERT_LT(read, -5) << "the rows reach past the list, so that it scrolls";
    ChatGroupUI::_getDialog()->refreshSingleChat(group(70, kOwn));
    settle();
    EXPECT_EQ(list.getInnerContainerPosition().y, read) << "the player reads older messages: the view stays";

    // The same kind of message is sent again from the other end; only the scroll position decides
    // whether the list follows.
    list.jumpToBottom();
    settle();
    ChatGroupUI::_getDialog()->refreshSingleChat(group(71, kOwn));
    settle();
    EXPECT_TRUE(chat::isNearBottom(&list)) << "at the bottom the list follows the new row";
}

TEST_F(ChatGroup, SendingPutsTheOpeningBeforeTheTextAndClosesTheDialog)
{
    advance(5s);
    openGroup();
    auto& box = input();
    box.setString(std::string(256, 'b'));
    tap("m_pButton_23");
    EXPECT_TRUE(isOpen<ChatGroupUI>()) << "too long: nothing is sent";
    EXPECT_EQ(box.getString().size(), 256U);

    box.setString("gather at dawn");
    // Here the keyboard's enter sends and a successful send closes the dialog, whereas on the
    // league board enter posts nothing.
    typeInto("m_pEditBoxChat", "gather at dawn");
    EXPECT_FALSE(isOpen<ChatGroupUI>()) << "the keyboard's enter sends";
    step();

    openGroup();
    // The edit box is looked up again, because the earlier reference belongs to the dialog that
    // has closed.
    input().setString("and again");
    // The cool-down outlasts the dialog: it was started by the send before the reopening and still
    // refuses this one.
    tap("m_pButton_23");
    EXPECT_TRUE(isOpen<ChatGroupUI>()) << "within the cool-down it stays";
    EXPECT_EQ(input().getString(), "and again");
}
