/*
 * Feeds personal messages into the chat manager, opens the mail dialog over them and checks the
 * rows, the ticks and the contacts left in the manager. A test that wants a filled list calls
 * `conversations` before `open`, while messages said later must reach the dialog that is already
 * open. Rows are built a page at a time, so the tests compare three things that can differ: the
 * loaded rows, the dialog's selection and the manager's contacts.
 */
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/chat/ChatCell_Personal.h"
#include "UI/chat/ChatMailUI.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManager.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

/// The conversation list over contacts 1 to N, contact i's last message having id 100 * i.
struct ChatMailList : UiTest {
    static ChatManager& chat() { return *ChatManager::getInstance(); }

    // The database and its tables must exist before a test feeds messages, because `said` passes
    // its store flag as true by default.
    void SetUp() override
    {
        UiTest::SetUp();
        ChatDBUtil* const store = ChatDBUtil::singleton();
        store->openDB("chat.db");
        store->createTable("chat0");
        store->createUnReadTable("chatunread0");
        store->createTranslateTable("chattranslate0");
    }

    // The contact is the sender, so the message is an incoming one and raises that contact's
    // unread count, which the mark-read test relies on.
    static void said(uint64_t contact, uint64_t id, bool store = true)
    {
        ChatHistory message;
        message.un64Id = id;
        message.un64SenderId = contact;
        message.eChannel = ChatChannel::Personal;
        message.strContent = "hello " + std::to_string(id);
        message.strName = "Player " + std::to_string(contact);
        chat().onDealSingleWithOtherType(message, store, false);
    }
    static void conversations(int count)
    {
        // Ids grow with the contact: for a count of 8 they run from 100 to 800, so contact 8 has
        // the newest message and belongs at the bottom.
        for (int contact = 1; contact <= count; ++contact)
            said(static_cast<uint64_t>(contact), 100 * static_cast<uint64_t>(contact));
    }

    // Must run before `dialog()` or `list()` is used, as both dereference what they look up.
    void open()
    {
        ChatMailUI::showUI(false);
        settle();
        ASSERT_TRUE(isOpen<ChatMailUI>());
    }
    static ChatMailUI& dialog() { return *ChatMailUI::_getDialog(); }
    static engine::ListView& list() { return control<engine::ListView>("m_pListViewAll"); }

    /// The contacts of the rows, from the top.
    static std::vector<uint64_t> contacts()
    {
        std::vector<uint64_t> ids;
        for (int i = 0; i < list().getItemCount(); ++i)
            ids.push_back(list().getItem<ChatCell_Personal>(i)->getPlayerId());
        return ids;
    }
    // Finds loaded rows only. With 20 conversations, contact 14 has no row until the first
    // `pageUp`, and asking for it earlier throws.
    static ChatCell_Personal& rowOf(uint64_t contact)
    {
        for (int i = 0; i < list().getItemCount(); ++i) {
            if (auto* row = list().getItem<ChatCell_Personal>(i); row->getPlayerId() == contact)
                return *row;
        }
        throw std::runtime_error("no row");
    }
    void pageUp()
    {
        dialog().onUIRequestChat();
        step();
    }
};

} // namespace

TEST_F(ChatMailList, SixNewestConversationsOpenAndPagingAddsTheRestOnce)
{
    conversations(8);
    open();
    EXPECT_EQ(contacts(), (std::vector<uint64_t>{3, 4, 5, 6, 7, 8})) << "the newest at the bottom";
    shot("chat-mail-list");
    pageUp();
    // The first page held 3 to 8, so this one adds 1 and 2 on top. The second request finds
    // nothing older and must not repeat a row.
    EXPECT_EQ(contacts(), (std::vector<uint64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    pageUp();
    EXPECT_EQ(contacts().size(), 8U);
}

TEST_F(ChatMailList, ARefilledTopRowAndAnAppendedContactStillPageEveryConversationOnce)
{
    conversations(14);
    open();
    ASSERT_EQ(contacts().front(), 9U);
    // The top row takes a newer message than the list's copy holds, and a stranger writes.
    said(9, 5'000);
    // Contact 40 had no conversation before, so this message needs a new row, whereas contact 9
    // already has one.
    said(40, 5'001);
    EXPECT_EQ(contacts().front(), 9U) << "refilled in place";
    EXPECT_EQ(contacts().back(), 40U) << "appended at the bottom";
    // Contacts 1 to 8 are still unloaded. At six a page two requests would do, so the others check
    // that paging past the end adds nothing.
    for (int page = 0; page < 4; ++page)
        pageUp();
    std::vector<uint64_t> shown = contacts();
    ASSERT_EQ(shown.size(), 15U) << "every conversation, and only once";
    // Sorting puts equal ids side by side, which is where `adjacent_find` looks for them.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end());
}

TEST_F(ChatMailList, SelectAllReachesUnloadedConversationsAndDeleteRemovesThemAll)
{
    conversations(20);
    open();
    ASSERT_EQ(contacts().size(), 6U);
    tap("m_pPanelCheckBox");
    // Six rows are loaded but 20 contacts are selected, so the selection cannot be gathered from
    // the rows alone.
    EXPECT_EQ(dialog().getSelection().size(), 20U);
    EXPECT_TRUE(rowOf(20).isCheckBoxSelect());
    pageUp();
    EXPECT_TRUE(rowOf(14).isCheckBoxSelect()) << "a paged-in row of a chosen contact is ticked";
    tap("m_pButtonThree");
    EXPECT_TRUE(contacts().empty());
    EXPECT_TRUE(chat().getAllContactInfo().empty());
    EXPECT_FALSE(control<engine::CheckBox>("m_pCheckBoxCheck").isSelected());
    EXPECT_TRUE(dialog().getSelection().empty());
}

TEST_F(ChatMailList, UntickingSelectAllLeavesLaterRowsUntickedAndDeletesNothing)
{
    conversations(8);
    open();
    // The second tap takes back the first, and row 1 is loaded only afterwards, so it shows which
    // state a new row takes over.
    tap("m_pPanelCheckBox");
    tap("m_pPanelCheckBox");
    pageUp();
    EXPECT_FALSE(rowOf(1).isCheckBoxSelect());
    tap("m_pButtonThree");
    EXPECT_EQ(chat().getAllContactInfo().size(), 8U);
}

TEST_F(ChatMailList, MarkReadClearsExactlyTheTickedConversations)
{
    conversations(4);
    open();
    // Unless every contact starts unread, a zero after the tap would prove nothing.
    for (uint64_t contact = 1; contact <= 4; ++contact)
        ASSERT_GT(chat().getContactInfoUnread(contact), 0) << contact;
    rowOf(2).setCheckBoxSelect(true);
    rowOf(3).setCheckBoxSelect(true);
    tap("m_pBtnchat_mail");
    EXPECT_EQ(chat().getContactInfoUnread(2), 0);
    EXPECT_EQ(chat().getContactInfoUnread(3), 0);
    EXPECT_GT(chat().getContactInfoUnread(1), 0);
    EXPECT_GT(chat().getContactInfoUnread(4), 0);
    EXPECT_FALSE(rowOf(2).isCheckBoxSelect());
    EXPECT_TRUE(dialog().getSelection().empty());
}

TEST_F(ChatMailList, AnEmptyListFillsFromTheFirstPrivateMessage)
{
    open();
    EXPECT_TRUE(contacts().empty());
    // Deleting with no rows and no selection must leave the dialog able to take its first message.
    tap("m_pButtonThree");
    said(7, 700);
    EXPECT_EQ(contacts(), (std::vector<uint64_t>{7}));
}
