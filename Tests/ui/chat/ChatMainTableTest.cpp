/*
 * Opens the chat on the World channel over eight messages and checks its table callbacks, single
 * rows placed by hand, translation replies and the removal of a contact row. The table tests call
 * the dialog's data source methods directly instead of scrolling. The row tests close the dialog
 * first and put their rows on the effect layer. The last two work on the open list, where results
 * arrive only after some frames have been stepped.
 */
#include "Engine/platform/HttpClient.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/TableView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatCell_Personal.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/framework/UIManager.h"
#include "app/screens/CLoadingCtrl.h"
#include "data/chat/ChatManager.h"
#include "net/messages/ChatHistory.h"

// The chat's hidden table view, its cell cache and the two-person row: kept working, though no screen shows them;
// and what the open chat hears of translations and of deleted contact rows.

namespace {

/// With nobody logged in the player's own id is 0.
constexpr uint64_t kOwn = 0;
// Any id other than `kOwn` makes the sender somebody else, which decides the side and layout of a
// row.
constexpr uint64_t kMira = 90'001;

// Each test starts with the World tab open and its history already filled, so a test that wants a
// bare screen has to close the dialog itself.
struct ChatMainTable : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // Senders alternate: messages 100, 102, 104 and 106 are Mira's, and 101, 103, 105 and 107
        // are the player's own.
        for (uint64_t i = 0; i < 8; ++i) {
            ChatHistory message;
            message.un64Id = 100 + i;
            message.un64SenderId = i % 2 == 0 ? kMira : kOwn;
            message.eChannel = ChatChannel::World;
            message.strContent = "line " + std::to_string(i);
            message.strName = "Mira";
            // The store flag is false here, as this fixture opens no chat database.
            ChatManager::getInstance()->onDealSingleWithOtherType(message, false, false);
        }
        ChatMainUI::showUI(false, {.channel = ChatChannel::World});
        settle();
    }

    static ChatMainUI& dialog() { return *ChatMainUI::_getDialog(); }

    // Looks for the table by its type among the panel's direct children and gives null when there
    // is none, so callers assert before using it.
    static engine::TableView* table()
    {
        for (const auto& child : control<engine::Panel>("m_pPanelChat").getChildren()) {
            if (auto* const found = dynamic_cast<engine::TableView*>(child.get()))
                return found;
        }
        return nullptr;
    }

    // The message row is expected as the first child of the cell. A null cell, an empty one or a
    // child of another type gives null.
    static ChatCell_Global* rowIn(engine::TableViewCell* cell)
    {
        return cell && !cell->getChildren().empty() ? dynamic_cast<ChatCell_Global*>(cell->getChildren().front().get())
                                                    : nullptr;
    }
};

} // namespace

TEST_F(ChatMainTable, TheHiddenTableCountsTheTabsMessagesAndReusesCellsByKind)
{
    engine::TableView* const view = table();
    ASSERT_NE(view, nullptr);
    const ChatManager::History& world = ChatManager::getInstance()->getHistoryByChannel(ChatChannel::World);
    EXPECT_EQ(dialog().numberOfCellsInTableView(view), static_cast<int>(world.size()));

    // The size is asked for before the cell, so the row built for measuring is the one that
    // `tableCellAtIndex` has to hand out afterwards.
    const engine::Size size = dialog().tableCellSizeForIndex(view, 0);
    EXPECT_GT(size.height, 0) << "measured from the row that the cache keeps for it";
    engine::TableViewCell* const first = dialog().tableCellAtIndex(view, 0);
    ChatCell_Global* const row = rowIn(first);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getMessageId(), world[0].un64Id);
    EXPECT_EQ(first->getContentSize(), size) << "the measured row is the one placed";
}

TEST_F(ChatMainTable, ARowOutOfTheHistoryGetsNoCellAndTheQueueForgetsWhatItNeverHeld)
{
    engine::TableView* const view = table();
    ASSERT_NE(view, nullptr);
    // Index 999 lies far beyond the eight messages. The table still gets a cell, but one without a
    // row in it.
    engine::TableViewCell* const beyond = dialog().tableCellAtIndex(view, 999);
    ASSERT_NE(beyond, nullptr);
    EXPECT_TRUE(beyond->getChildren().empty());
    // A negative index yields a default size instead of reading before the start of the history.
    EXPECT_EQ(dialog().tableCellSizeForIndex(view, -1), engine::Size());
    // 101 is the id of a World message and Mira wrote four of them, yet the personal removals must
    // leave the World count at 8.
    dialog().removePersonalDeque(101);
    dialog().removePersonalChat(kMira);
    EXPECT_EQ(dialog().numberOfCellsInTableView(view), 8);
}

TEST_F(ChatMainTable, ATwoPersonRowWritesItsTimeInALabelOfItsOwn)
{
    ChatHistory said;
    said.un64Id = 900;
    said.un64SenderId = kMira;
    said.un64ReceiverId = kOwn;
    said.eChannel = ChatChannel::Personal;
    said.strContent = "see you";
    said.strName = "Mira";
    EXPECT_STREQ(ChatCell_ForTwoPerson::getPersonaPath(said), "ui/chat_talkinfo_cell_1.csb");
    // Same message with sender and receiver swapped, so the different layout path can only come
    // from who is speaking.
    ChatHistory own = said;
    own.un64SenderId = kOwn;
    own.un64ReceiverId = kMira;
    EXPECT_STREQ(ChatCell_ForTwoPerson::getPersonaPath(own), "ui/chat_talkinfo_cell_2.csb");

    // Closes the chat that `SetUp` opened, so that the two rows stand on the effect layer without
    // the dialog.
    ChatMainUI::closeUI();
    settle();
    ChatCell_ForTwoPerson* const row = ChatCell_ForTwoPerson::create(said);
    row->setPosition(20, 700);
    UIManager::singleton()->getEffectLayer()->addChild(row);
    ChatCell_ForTwoPerson* const mine = ChatCell_ForTwoPerson::create(own);
    mine->setPosition(20, 450);
    UIManager::singleton()->getEffectLayer()->addChild(mine);
    for (ChatCell_ForTwoPerson* const shown : {row, mine}) {
        const std::string time = textOf(shown->findController<engine::Node>("m_pTextTime"));
        EXPECT_FALSE(time.empty());
        // A brace left in the text would mean that a placeholder of the time format was never
        // filled in.
        EXPECT_EQ(time.find('{'), std::string::npos) << time;
    }
    EXPECT_TRUE(shows("see you"));
    shot("chat-two-person-rows");
}

TEST_F(ChatMainTable, VipRowsAndShareRowsShowTheirBadgesAndArrows)
{
    ChatMainUI::closeUI();
    settle();
    // Builds a World row at height `y`. The message id is derived from `y`, so the four rows get
    // the distinct ids 1900, 1740, 1580 and 1420.
    const auto place = [](uint64_t sender, uint8_t vip, std::string text, std::string extend, float y) {
        ChatHistory message;
        message.un64Id = 800 + static_cast<uint64_t>(y);
        message.un64SenderId = sender;
        message.un64ReceiverId = sender == kOwn ? kMira : kOwn;
        message.eChannel = ChatChannel::World;
        message.strContent = std::move(text);
        message.strExtend = std::move(extend);
        message.strName = sender == kOwn ? "Edith" : "Mira";
        message.strLeagueName = "FEN";
        message.cVipLevel = vip;
        ChatCell_Global* const row = ChatCell_Global::create(message);
        row->initData(message);
        row->setPosition(20, y);
        UIManager::singleton()->getEffectLayer()->addChild(row);
        return row;
    };
    ChatCell_Global* const vipOther = place(kMira, 5, "A VIP speaks", "", 1100);
    ChatCell_Global* const vipOwn = place(kOwn, 2, "And so do I", "", 940);
    // The text is empty and the share is carried by the JSON extension alone, which must be enough
    // to give the row its arrow and click action.
    ChatCell_Global* const share =
        place(kMira, 0, "", R"({"type":3,"x":318,"y":644,"serverId":1,"name":"Osric's Keep"})", 780);
    // No extension here: the link has to be found in the written text, where 312,640 becomes
    // "X:312 Y:640". The share above uses 318 and 644, so the two cannot be mixed up.
    ChatCell_Global* const coordinate = place(kMira, 0, "Wolves at 312,640!", "", 620);
    EXPECT_NE(vipOther->findController<engine::Node>("m_pNodeVip"), nullptr);
    EXPECT_NE(vipOwn->findController<engine::Node>("m_pNodeVip"), nullptr);
    EXPECT_TRUE(share->hasClickAction());
    EXPECT_TRUE(share->findController<engine::Node>("m_pImageArrow")->isVisible());
    EXPECT_TRUE(coordinate->hasClickAction());
    EXPECT_TRUE(shows("X:312 Y:640"));
    shot("chat-rows-vip-share-and-place");
}

namespace {

/// The first of Mira's rows in the open chat's list.
ChatCell_Global* firstRowOfMira()
{
    // The list may hold rows of other kinds; those fail the cast and are skipped.
    const auto& list = UiTest::control<engine::ListView>("m_pListViewAll");
    for (int i = 0; i < list.getItemCount(); ++i) {
        if (auto* const row = list.getItem<ChatCell_Global>(i); row && row->getSenderId() == kMira)
            return row;
    }
    return nullptr;
}

// Returns the indicator whether or not it is visible. Callers can thus tell a row that never
// waited, which gives null, from one that has stopped waiting.
const engine::Node* loadingIndicatorOf(const ChatCell_Global& row)
{
    for (const auto& child : row.findController<engine::Node>("m_pImaTranslate")->getChildren()) {
        if (dynamic_cast<const CLoadingCtrl*>(child.get()))
            return child.get();
    }
    return nullptr;
}

} // namespace

TEST_F(ChatMainTable, TheOpenChatHearsWhetherATranslationCameOrNot)
{
    std::string reply = "not what the service says";
    // The transport captures `reply` by reference, so assigning a new text below changes the next
    // answer without installing another transport.
    engine::HttpClient::instance().setTransport([&reply](const engine::HttpRequest&) {
        engine::HttpResponse response;
        response.status = 200;
        response.body = reply;
        return response;
    });
    ChatCell_Global* const row = firstRowOfMira();
    ASSERT_NE(row, nullptr);
    // Waiting for the client completes the request, and the two steps after it give the chat
    // frames in which to pass the result on to the row.
    const auto translate = [&] {
        tap(row->findController<engine::Widget>("m_pButtonIcon"));
        engine::HttpClient::instance().waitUntilIdle();
        step(2);
    };
    translate();
    const engine::Node* const waiting = loadingIndicatorOf(*row);
    ASSERT_NE(waiting, nullptr) << "the row waited for the translation";
    EXPECT_FALSE(waiting->isVisible()) << "and stops waiting once the service has failed";
    EXPECT_FALSE(row->isTranslateContent());

    // A well-formed answer for the same row. The earlier failure must not keep the row from asking
    // again.
    reply = R"({"error":null,"data":{"0":{"t":"ligne traduite"}}})";
    translate();
    EXPECT_TRUE(row->isTranslateContent());
    EXPECT_TRUE(shows("ligne traduite"));
    // The transport refers to the local `reply`, so it must not be used once this test has
    // returned.
    engine::HttpClient::instance().setTransport({});
}

TEST_F(ChatMainTable, ADeletedContactRowLeavesTheOpenChatOnceItsConversationIsGone)
{
    ChatHistory said;
    said.un64Id = 950;
    said.un64SenderId = kMira;
    said.un64ReceiverId = 77;
    said.eChannel = ChatChannel::Personal;
    said.strContent = "see you";
    said.strName = "Mira";
    // The contact has to be known to the manager first, or its absence at the end would say
    // nothing about the deletion.
    ChatManager::getInstance()->addContactInfo(said, false, true);
    ASSERT_NE(ChatManager::getInstance()->getContactInfo(kMira), nullptr);
    auto& list = control<engine::ListView>("m_pListViewAll");
    // The World tab has no contact rows of its own, so one is pushed into the list by hand and
    // counted in `rows`.
    ChatCell_Personal* const contact = ChatCell_Personal::create(said);
    list.pushBackItem(contact);
    const int rows = list.getItemCount();

    // Runs the row's delete handler directly. Removing the row at once could destroy it while its
    // own handler is still running, so the list drops it in a later step.
    contact->clickDelete();
    EXPECT_EQ(list.getItemCount(), rows) << "never inside the row's own tap";
    step(2);
    EXPECT_EQ(list.getItemCount(), rows - 1);
    EXPECT_EQ(ChatManager::getInstance()->getContactInfo(kMira), nullptr);
}
