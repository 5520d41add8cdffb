/*
 * Follows a player through the world and league chat, a private conversation, translation, the
 * mailbox's chat row and the emoji picker, mostly by tapping the real controls. Conversation tests
 * start from a row in the world chat, send a line and move the clock until the peer's answer comes
 * in. What the server counted, what the rows show and what the chat manager holds are checked
 * against one another. Two tests reload the game in the middle, after which controls and rows
 * found earlier must be looked up again. Windows are closed wherever they would cover the main
 * screen.
 */
#include "Engine/scene/Director.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/SamplePeople.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatCell_Personal.h"
#include "UI/chat/ChatMailUI.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/framework/UIManager.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/mail/cells/CMailMainCell.h"
#include "app/logic/CGameLogic.h"
#include "config/chat/CEmojiConfig.h"
#include "config/enums/BuildingType.h"
#include "data/chat/ChatManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/chat.h"

#include <chrono>

using namespace sample;
using namespace std::chrono_literals;

namespace {

// A sample person who has a plain message in the world chat and who answers private lines, which
// the conversation tests rely on.
constexpr uint64_t kOsric = 90'002;

/// The public chat and the private conversations, as a player of a town hall of level 6 reaches them.
struct ChatConversation : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Changed on the server before enterCity, so that the game already loads the city with
        // this town hall.
        player().state<sandbox::City>().buildings[kTownHallSlot].level = 6;
        enterCity();
    }

    static ChatManager& chat() { return *ChatManager::getInstance(); }

    void openWorldChat()
    {
        // Dialogs that opened by themselves on entering the city would lie over the chat button,
        // so they are closed before it is tapped.
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        settle();
        tap("m_pChat");
        settle();
        ASSERT_TRUE(isOpen<ChatMainUI>());
        // Selects the world tab explicitly, so the helper does not depend on the tab that the chat
        // happens to open with.
        tap("m_pButtonQuality");
        advance(100ms);
    }

    static std::vector<ChatCell_Global*> rows()
    {
        std::vector<ChatCell_Global*> found;
        const auto& list = control<engine::ListView>("m_pListViewAll");
        for (int i = 0; i < list.getItemCount(); ++i) {
            if (auto* const row = list.getItem<ChatCell_Global>(i))
                found.push_back(row);
        }
        return found;
    }

    /// The newest plain row of a sender.
    static ChatCell_Global* plainRowOf(uint64_t sender)
    {
        // Rows run from oldest to newest and the loop keeps overwriting its find, so the last
        // match is the newest. The result is null when the sender has no plain row, which callers
        // check.
        ChatCell_Global* found = nullptr;
        for (ChatCell_Global* const row : rows()) {
            // Rows with a click action of their own are passed over, because the callers need an
            // ordinary message that can be tapped for a conversation or translated.
            if (!row->hasClickAction() && row->getSenderId() == sender)
                found = row;
        }
        return found;
    }

    /// Opens a conversation with Osric from his world message.
    void talkToOsric()
    {
        openWorldChat();
        ChatCell_Global* const row = plainRowOf(kOsric);
        ASSERT_NE(row, nullptr);
        tap(row->findController<engine::ImageView>("m_pImageBg"));
        settle();
        ASSERT_TRUE(isOpen<ChatTwoPersonUI>());
    }
};

} // namespace

TEST_F(ChatConversation, AWorldLineWithAnEmojiIsRelayedAndFastLinesAreRefused)
{
    openWorldChat();
    const size_t before = rows().size();
    const int64_t sent = sandbox::Server::now();
    typeInto("m_pEditBoxChat", "Hello from the keep 🐉");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHAT_SEND>(), 1U);
    EXPECT_EQ(server.last<CMSG_CHAT_SEND>().channel, ChatChannel::World);
    EXPECT_EQ(server.last<CMSG_CHAT_SEND>().content, "Hello from the keep 🐉");
    advance(200ms);
    // One line sent must give exactly one new row, even though the line is both sent here and
    // relayed by the server.
    ASSERT_EQ(rows().size(), before + 1);
    EXPECT_EQ(rows().back()->getContent(), "Hello from the keep 🐉") << "the confirmed line is at the bottom";
    shot("chat-main-emoji-line");

    typeInto("m_pEditBoxChat", "again");
    awaitReplies();
    // The second line is stopped before it leaves the game: the server's count stays at 1, a
    // notice appears and the text remains in the box, so the player does not lose it.
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 1U) << "the game waits four seconds itself";
    EXPECT_TRUE(shows(text("tid_chat_main_send_busy")));
    EXPECT_EQ(textOf("m_pEditBoxChat"), "again");
    // Dismisses the notice so that it no longer covers the chat when the next line is typed.
    tap("m_pButtonConfirm");

    // The server takes a world line as soon as the game's own four seconds are over.
    ASSERT_TRUE(stepUntil([] { return !chat().isInSendMessageCoolDownTime(); }, 5s));
    EXPECT_LT(sandbox::Server::now() - sent, 5);
    typeInto("m_pEditBoxChat", "in time for the server");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 2U);
    advance(200ms);
    EXPECT_EQ(rows().back()->getContent(), "in time for the server");

    // A line sent past the game's cool-down, as its territory share is, comes too soon for the server.
    const size_t shown = rows().size();
    // Calling the manager directly goes round the check made by the chat screen, so this line does
    // reach the server, as the count of 3 shows, and it is the server that turns it down.
    chat().sendChatMessage(ChatChannel::World, "too soon for the server", 0, 0, "");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 3U);
    advance(200ms);
    EXPECT_TRUE(shows(text("speak_interva_full")));
    EXPECT_EQ(rows().size(), shown) << "a refused line gets no row";
}

TEST_F(ChatConversation, ALeagueLineShowsInTheMainScreensPreview)
{
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    settle();
    tap("m_pChat");
    settle();
    tap("m_pButtonCombat");
    advance(100ms);
    typeInto("m_pEditBoxChat", "Shields up ⚔");
    awaitReplies();
    advance(200ms);
    // The chat has to be closed before the check, because its own row holds the same text and
    // would satisfy shows() without any preview.
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    settle();
    EXPECT_TRUE(shows("Shields up ⚔")) << "the main screen previews the league";
}

TEST_F(ChatConversation, ATapOnARowOpensAConversationThatSendsAndHearsTheAnswer)
{
    talkToOsric();
    EXPECT_EQ(ChatTwoPersonUI::_getDialog()->getPeerId(), kOsric);
    EXPECT_TRUE(shows("Osric"));
    typeInto("m_pEditBoxChat", "Hi Osric, any timber left?");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHAT_SEND>(), 1U);
    EXPECT_EQ(server.last<CMSG_CHAT_SEND>().channel, ChatChannel::Personal);
    EXPECT_EQ(server.last<CMSG_CHAT_SEND>().receiverId, kOsric);
    advance(200ms);
    const auto& list = control<engine::ListView>("m_pListViewAll");
    ASSERT_GE(list.getItemCount(), 1);
    // The newest line stands at the bottom. The item is fetched by the current count each time, so
    // the same expression finds the answer once it has been appended.
    EXPECT_EQ(list.getItem<ChatCell_Global>(list.getItemCount() - 1)->getContent(), "Hi Osric, any timber left?");

    // Covers the time that the peer takes to answer; the reply is then awaited, and a further
    // moment lets the list add its row.
    advance(3500ms);
    awaitReplies();
    advance(100ms);
    EXPECT_EQ(list.getItem<ChatCell_Global>(list.getItemCount() - 1)->getContent(), "Got it, thank you!")
        << "the answer is appended while the conversation is open";
    // The answer counts as read because its conversation is open. When the conversation is closed,
    // as in the restart test below, the same answer leaves one unread.
    EXPECT_EQ(chat().getContactInfoUnread(kOsric), 0) << "read as it arrives";
    shot("chat-two-person-answered");

    tap("m_pBtnClose");
    advance(100ms);
    EXPECT_TRUE(isOpen<ChatMainUI>()) << "the chat comes back on its world tab";
}

// Each line of a conversation bears the VIP level of whoever wrote it: the player's own lines his, the peer's his.
TEST_F(ChatConversation, TheOwnLinesOfAConversationBearThePlayersVipLevelAndNotThePeers)
{
    const int64_t own = GetMainPlayer()->getValue(AttributeNumber::VipLevel);
    ASSERT_GT(own, 0);
    // With equal levels the check at the end could not tell the player's badge from the peer's, so
    // the test insists on a difference first.
    ASSERT_NE(sandbox::samplePerson(kOsric)->vipLevel, own) << "a peer of another level";
    talkToOsric();
    typeInto("m_pEditBoxChat", "Hi Osric, any timber left?");
    awaitReplies();
    advance(3500ms);
    awaitReplies();
    advance(100ms);
    // Gives an empty string for a missing or hidden badge, so the comparison below fails with a
    // readable text instead of following a null pointer.
    const auto badge = [](const ChatCell_Global* row) {
        const engine::Node* const text = row->findDescendant("m_pTextVip");
        return text && text->isVisible() ? textOf(text) : std::string();
    };
    const auto& list = control<engine::ListView>("m_pListViewAll");
    const ChatCell_Global* mine = nullptr;
    for (int i = 0; i < list.getItemCount(); ++i) {
        // A conversation has two speakers, so a row that is not from Osric is the player's own.
        // The last such row is kept.
        if (const auto* const row = list.getItem<ChatCell_Global>(i); row && row->getSenderId() != kOsric)
            mine = row;
    }
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(badge(mine), "VIP " + std::to_string(own)) << "as beside his portrait on the main screen";
    shot("chat-two-person-vip");
}

TEST_F(ChatConversation, APushedAnswerRaisesTheBadgesAndComesBackAfterARestart)
{
    talkToOsric();
    typeInto("m_pEditBoxChat", "See you at the ford.");
    awaitReplies();
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    // Leaving the conversation brings the chat back, which hides the badges.
    advance(100ms);
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    settle();
    // The answer comes in while no conversation is open, and therefore stays unread and raises
    // both badges.
    advance(3500ms);
    awaitReplies();
    advance(100ms);
    EXPECT_EQ(chat().getContactInfoUnread(kOsric), 1);
    EXPECT_TRUE(isShown("m_pTalk")) << "the chat badge";
    EXPECT_TRUE(isShown("m_pImgCrcle_0")) << "the mail badge counts the conversation";

    CGameLogic::singleton()->reloadGame();
    enterCity();
    awaitReplies();
    // Looked up after the reload, since histories from before it belong to the earlier run of the
    // game. The result is null if nothing was stored for this peer.
    const ChatManager::History* const kept = chat().getHistoryByPlayerId(kOsric);
    ASSERT_NE(kept, nullptr) << "read back from the store";
    // At least the player's line and the answer must have been kept. The answer is the newer of
    // the two and so stands at the front.
    ASSERT_GE(kept->size(), 2U);
    EXPECT_EQ(kept->front().strContent, "Got it, thank you!");
    EXPECT_EQ(chat().getContactInfoUnread(kOsric), 1);
}

TEST_F(ChatConversation, ATranslationSwapsTheTextAndIsKeptAcrossARestart)
{
    openWorldChat();
    ChatCell_Global* const row = plainRowOf(kOsric);
    ASSERT_NE(row, nullptr);
    // The id outlives the row: after the reload the old row pointer is no longer usable, and the
    // message is found again by this id.
    const uint64_t id = row->getMessageId();
    const std::string original = row->getContent();
    const size_t requests = server.http().received().size();
    tap(row->findController<engine::Widget>("m_pButtonIcon"));
    awaitReplies();
    advance(1s);
    // Makes sure that the tap caused a new web request, so that the last one recorded, read below,
    // is not left over from the login.
    ASSERT_GT(server.http().received().size(), requests);
    EXPECT_EQ(server.http().received().back().path, "/api/translate.php");
    EXPECT_TRUE(row->isTranslateContent());
    EXPECT_TRUE(shows(": " + original)) << "the stand-in marks its translations";
    shot("chat-main-translated");

    CGameLogic::singleton()->reloadGame();
    enterCity();
    awaitReplies();
    // Counted after the login has finished and before the chat opens, so that any translation
    // asked for by showing the rows would raise the number.
    const size_t after = server.http().received().size();
    openWorldChat();
    bool translated = false;
    for (ChatCell_Global* const shown : rows())
        translated |= shown->getMessageId() == id && shown->isTranslateContent();
    EXPECT_TRUE(translated) << "the translation comes from the store";
    EXPECT_EQ(server.http().received().size(), after) << "and asks the service for nothing";
}

TEST_F(ChatConversation, TheMailboxsChatRowLeadsToTheConversationList)
{
    talkToOsric();
    // Sending a line makes sure that there is a conversation with Osric for the list to show.
    typeInto("m_pEditBoxChat", "Meet me at the mill.");
    awaitReplies();
    advance(200ms);
    // Leaving the conversation brings the chat back.
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    advance(100ms);
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    settle();

    tap("m_pLayerMail");
    settle();
    ASSERT_TRUE(isOpen<CMailAllUI>());
    engine::TableView* const table = CMailAllUI::_getDialog()->getTableView(0);
    ASSERT_NE(table, nullptr);
    engine::TableViewCell* const cell = table->cellAtIndex(1);
    // A table may give null for a cell that is not there, and a cell may be empty. Both are ruled
    // out before the first child is taken.
    ASSERT_TRUE(cell && !cell->getChildren().empty()) << "the chat row stands second, under the favourites";
    // The table cell is a mere holder and the mail row is its first child. The cast gives null if
    // a row of another kind stands there.
    auto* const chatRow = dynamic_cast<CMailMainCell*>(cell->getChildren().front().get());
    ASSERT_NE(chatRow, nullptr);
    EXPECT_TRUE(shows(text("mail_group_chat"))) << "the row names the conversations";
    shot("mailbox-chat-row");
    tap(chatRow->getRootNode());
    settle();
    ASSERT_TRUE(isOpen<ChatMailUI>());

    const auto& list = control<engine::ListView>("m_pListViewAll");
    ChatCell_Personal* osric = nullptr;
    for (int i = 0; i < list.getItemCount(); ++i) {
        if (auto* const row = list.getItem<ChatCell_Personal>(i); row && row->getPlayerId() == kOsric)
            osric = row;
    }
    ASSERT_NE(osric, nullptr) << "the conversation with Osric is listed";
    EXPECT_TRUE(shows("Osric"));
    shot("chat-mail-list-from-the-mailbox");
    tap(osric->findController<engine::ImageView>("m_pImageBg"));
    settle();
    ASSERT_TRUE(isOpen<ChatTwoPersonUI>());
    EXPECT_EQ(ChatTwoPersonUI::_getDialog()->getPeerId(), kOsric);
    EXPECT_TRUE(shows("Meet me at the mill."));
}

TEST_F(ChatConversation, TheMainChatsEmojiPickerStandsWhollyOnScreenAndPicksIntoTheLine)
{
    openWorldChat();
    tap("m_pButtonExpression");
    ASSERT_TRUE(isShown("m_pNode1"));
    // The box is taken in world coordinates so that it can be compared with the window's own
    // edges, from 0 to its width and height, wherever the picker's parent stands.
    const engine::Rect picker = findControl("m_pNodeExpression")->getChildren().front()->getWorldBoundingBox();
    const engine::Size screen = engine::winSize();
    EXPECT_GE(picker.minX(), 0);
    EXPECT_LE(picker.maxX(), screen.width);
    EXPECT_GE(picker.minY(), 0);
    EXPECT_LE(picker.maxY(), screen.height);
    shot("chat-main-emoji-picker");
    // The picker's nodes are numbered from 1, so the number of emoji is also the number of the
    // last node. Picking the first and the last tests both ends of the range.
    const int last = CEmojiConfig::singleton()->getEmojiNums();
    tap("m_pNode1/m_pImageBg");
    // The picker stays open after a pick, so the second emoji is tapped without opening it again,
    // and the two must stand in the box in the order they were tapped.
    tap("m_pNode" + std::to_string(last) + "/m_pImageBg");
    const std::string picked =
        text(CEmojiConfig::singleton()->getEmoji(1)) + text(CEmojiConfig::singleton()->getEmoji(last));
    EXPECT_EQ(textOf("m_pEditBoxChat"), picked);

    // The emoji go out as their characters and come back as pictures in the row.
    tap("m_pButton_23");
    awaitReplies();
    advance(200ms);
    // Picking alone sends nothing: the single message counted here is the one sent with the
    // button, holding both emoji.
    ASSERT_EQ(server.count<CMSG_CHAT_SEND>(), 1U);
    EXPECT_EQ(server.last<CMSG_CHAT_SEND>().content, picked);
    EXPECT_EQ(rows().back()->getContent(), picked);
    shot("chat-main-emoji-row");
}
