#include "Engine/widgets/ListView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "data/chat/ChatManager.h"
#include "net/messages/ChatHistory.h"

#include <vector>

namespace {

/// With nobody logged in the player's own id is 0.
constexpr uint64_t kMira = 90'001;
constexpr uint64_t kOsric = 90'002;

/// A conversation shown as the player would open it, with the two players' stored messages.
struct ChatTwoPerson : UiTest {
    static ChatManager& chat() { return *ChatManager::getInstance(); }

    static void befriend(uint64_t id, const char* name, const char* league, uint64_t unread)
    {
        ContactInfo contact;
        contact.playerId = id;
        contact.name = name;
        contact.leagueName = league;
        contact.unreadCount = unread;
        chat().addContactInfo(contact, false, true);
    }

    /// Messages from the peer, ids rising from `first`; the newest is the last.
    static void said(uint64_t peer, uint64_t first, int count)
    {
        for (int i = 0; i < count; ++i) {
            ChatHistory message;
            message.un64Id = first + static_cast<uint64_t>(i);
            message.un64SenderId = peer;
            message.eChannel = ChatChannel::Personal;
            message.strContent = "line " + std::to_string(i + 1);
            message.strName = "Peer";
            chat().onDealSingleWithOtherType(message, false, false);
        }
    }

    static std::vector<uint64_t> shownIds()
    {
        std::vector<uint64_t> ids;
        const auto& list = control<engine::ListView>("m_pListViewAll");
        for (int i = 0; i < list.getItemCount(); ++i) {
            if (const auto* const row = list.getItem<ChatCell_Global>(i))
                ids.push_back(row->getMessageId());
        }
        return ids;
    }

    void open(uint64_t peer)
    {
        ChatTwoPersonUI::showUI(false, {.kind = 1, .playerId = peer, .serverId = 1, .closeCallback = {}});
        settle();
    }
};

} // namespace

TEST_F(ChatTwoPerson, TheFirstLoadShowsTheNewestSixAndPagingAddsOlderOnesUpToTheOldest)
{
    befriend(kMira, "Mira", "FEN", 4);
    said(kMira, 100, 7);
    open(kMira);
    ASSERT_TRUE(isOpen<ChatTwoPersonUI>());
    EXPECT_EQ(textOf("m_pTextChatText"), "[FEN] Mira");
    EXPECT_EQ(chat().getContactInfoUnread(kMira), 0) << "opening reads the conversation";
    EXPECT_EQ(shownIds(), (std::vector<uint64_t>{101, 102, 103, 104, 105, 106})) << "newest at the bottom";
    shot("chat-two-person");

    ChatTwoPersonUI::_getDialog()->onUIRequestChat();
    EXPECT_EQ(shownIds().front(), 100U);
    EXPECT_EQ(shownIds().size(), 7U);
    ChatTwoPersonUI::_getDialog()->onUIRequestChat();
    EXPECT_EQ(shownIds().size(), 7U) << "nothing is older than the oldest";
}

TEST_F(ChatTwoPerson, OnlyThePeersMessagesAreAppendedAndAStrangerKeepsTheLayoutTitle)
{
    open(kOsric);
    const std::string layoutTitle = textOf("m_pTextChatText");
    EXPECT_EQ(layoutTitle, text("tid_chat_talkinfo_title"));
    EXPECT_TRUE(shownIds().empty());

    said(kMira, 300, 1);
    EXPECT_TRUE(shownIds().empty()) << "another conversation";
    said(kOsric, 310, 1);
    EXPECT_EQ(shownIds(), (std::vector<uint64_t>{310}));
    ChatTwoPersonUI::_getDialog()->onUIRequestChat();
    EXPECT_EQ(shownIds(), (std::vector<uint64_t>{310}));
}

TEST_F(ChatTwoPerson, AShowWithAnotherPeerWhileOpenStartsThatConversation)
{
    befriend(kMira, "Mira", "FEN", 0);
    befriend(kOsric, "Osric", "", 2);
    said(kMira, 100, 3);
    said(kOsric, 200, 2);
    open(kMira);
    ASSERT_EQ(shownIds().size(), 3U);

    bool closed = false;
    ChatTwoPersonUI::showUI(false,
                            {.kind = 1, .playerId = kOsric, .serverId = 1, .closeCallback = [&] { closed = true; }});
    EXPECT_EQ(ChatTwoPersonUI::_getDialog()->getPeerId(), kOsric);
    EXPECT_EQ(textOf("m_pTextChatText"), "Osric");
    EXPECT_EQ(shownIds(), (std::vector<uint64_t>{200, 201})) << "the list is the new peer's";
    EXPECT_EQ(chat().getContactInfoUnread(kOsric), 0);
    ChatTwoPersonUI::_getDialog()->onUIRequestChat();
    EXPECT_EQ(shownIds().size(), 2U) << "paging works on the new peer's messages";

    ChatTwoPersonUI::showUI(false, {.kind = 1, .playerId = kOsric, .serverId = 1, .closeCallback = {}});
    EXPECT_EQ(shownIds().size(), 2U) << "the same peer keeps what is shown";
    ChatTwoPersonUI::closeUI();
    EXPECT_FALSE(closed) << "the callback of the last show is the one kept";
}
