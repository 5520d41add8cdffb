/*
 * Plays the share pop-ups and the public chat through their on-screen controls, and checks each
 * step from three sides: what the sandbox server received, what the chat history holds and which
 * rows are shown. The fixture sets the town hall level, enters the city and gives the tests
 * helpers to open a pop-up, pick a channel's button and read the chat's rows. A tap queues a
 * message that the server answers, so a test waits for the replies before it counts requests or
 * reads the history. History runs newest first while the rows run oldest first, so the front of
 * one matches the back of the other.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/dominion/DominionInfomationShareUISecond.h"
#include "UI/equip/strengthen/HeroEquipStrong.h"
#include "UI/framework/UIManager.h"
#include "base/JsonDocument.h"
#include "config/enums/BuildingType.h"
#include "config/settings/CGlobalConfig.h"
#include "data/chat/ChatManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/chat.h"

#include <chrono>

using namespace sample;

using namespace std::chrono_literals;

namespace {

// Reads only the kind number out of a share's JSON, so a test can check what was shared without
// depending on the other fields or their order.
int shareType(const std::string& extension)
{
    const base::JsonDocument json(extension);
    return json.root().getInt("type");
}

/// Sharing through the share pop-ups, and the public chat that shows what was shared.
struct ChatShare : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // The level is written to the sandbox's state before enterCity(), so the city is entered
        // with it. A derived fixture that wants another level must set the field in its
        // constructor, which runs before SetUp().
        player().state<sandbox::City>().buildings[kTownHallSlot].level = townHallLevel;
        enterCity();
    }

    static ChatManager& chat() { return *ChatManager::getInstance(); }

    /// The share pop-up of the worn weapon, from its hub.
    void openWeaponShare()
    {
        // Closing the open dialogs first lets a test call this helper repeatedly: the hero's
        // detail is then opened from the same starting point, whether or not an earlier share left
        // a pop-up behind.
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        settle();
        openHeroDetail(kHeroAldric);
        tap("m_pPanelEquipment_1");
        settle();
        // ASSERT in a helper returns from the helper only; the calling test carries on, with the
        // failure recorded.
        ASSERT_TRUE(isOpen<HeroEquipStrong>());
        tap("m_pBtnShare");
        settle();
        ASSERT_TRUE(isOpen<DominionInfomationShareUI>());
    }

    /// The share button of the channel whose row shows the text.
    engine::Node* shareButton(const std::string& channelText)
    {
        for (engine::Node* const button : findAll("m_pBtnShare_Players")) {
            if (shows(channelText, button->getParent()))
                return button;
        }
        throw std::runtime_error("no share row for " + channelText);
    }

    void openChatFromMainScreen()
    {
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        settle();
        tap("m_pChat");
        settle();
        ASSERT_TRUE(isOpen<ChatMainUI>());
    }

    // Collects the loaded chat rows from top to bottom. Items for which the list gives no
    // ChatCell_Global are left out, so a position in the result need not be the item's index in
    // the list. Tests call it again after each change instead of keeping an old result.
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

    // Searches only the rows loaded so far; null means that the message is not among them, though
    // the history may still hold it.
    static ChatCell_Global* rowOf(uint64_t messageId)
    {
        for (ChatCell_Global* const row : rows()) {
            if (row->getMessageId() == messageId)
                return row;
        }
        return nullptr;
    }

    // Six is the lowest level at which these tests expect world chat to work; ChatShareSmallTown
    // takes one less to get the refusal.
    int townHallLevel = 6;
};

} // namespace

// Follows one share the whole way: pop-up, request, confirmation in the history, row in the chat
// and finally the detail that the row opens.
TEST_F(ChatShare, APieceSharedToTheWorldOpensItsDetailFromTheChat)
{
    openWeaponShare();
    shot("chat-share-popup");
    // The row for a personal contact appears only after a contact is set, which this test never
    // does; the cool-down test below sets Mira first and finds the row.
    EXPECT_THROW(shareButton("To Mira"), std::runtime_error) << "no conversation has been opened yet";

    tap(shareButton("World chat"));
    EXPECT_TRUE(shows(text("tid_chat_share_mail_ok"))) << "the equipment dialogs ask for the mail's confirmation";
    awaitReplies();
    const CMSG_CHAT_SEND sent = server.last<CMSG_CHAT_SEND>();
    EXPECT_EQ(sent.channel, ChatChannel::World);
    EXPECT_TRUE(sent.content.empty());
    EXPECT_EQ(shareType(sent.extend), 17);
    EXPECT_FALSE(isOpen<DominionInfomationShareUI>());

    // The front of the history is the newest message. Comparing its extension with the sent one
    // proves that it is this share and not one of the sample messages.
    const ChatHistory& arrived = chat().getHistoryByChannel(ChatChannel::World).front();
    ASSERT_EQ(arrived.strExtend, sent.extend) << "the server's confirmation files the share in the world channel";
    EXPECT_EQ(arrived.un64SenderId, static_cast<uint64_t>(GetMainPlayer()->getJovID()));

    openChatFromMainScreen();
    tap("m_pButtonQuality");
    advance(100ms);
    ChatCell_Global* const row = rowOf(arrived.un64Id);
    ASSERT_NE(row, nullptr) << "the first page ends with the newest message";
    EXPECT_TRUE(row->hasClickAction());
    EXPECT_TRUE(isShown("m_pImageArrow"));
    shot("chat-main-world");

    tap(row->findController<engine::ImageView>("m_pImageBg_1"));
    advance(10ms);
    ASSERT_TRUE(isOpen<HeroEquipDetailInfo>());
    EXPECT_FALSE(isOpen<ChatMainUI>()) << "a share's tap closes the chat";
    EXPECT_TRUE(shows(text("equip_name_1")));
    shot("chat-equipment-detail");
}

// Shares to the world twice in a row, where the second is refused, then twice to a contact, where
// both go through.
TEST_F(ChatShare, AWorldShareWaitsForItsCoolDownAndAPersonalOneDoesNot)
{
    // Has to come before the pop-up opens, since the personal row is looked up there by the
    // contact's name.
    chat().setPersonalId(kMira);
    openWeaponShare();
    tap(shareButton("World chat"));
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHAT_SEND>(), 1U);

    openWeaponShare();
    // Read before the tap because the refusal names the seconds left; the same number is put into
    // the expected text below.
    const int left = DominionInfomationManager::singleton()->getTalkLeftTime(ChatChannel::World);
    EXPECT_GE(left, 59);
    tap(shareButton("World chat"));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 1U);
    std::string refusal = text("speak_interva_tips");
    // Swaps the three characters of the placeholder for the number, so 59 seconds left gives a
    // text with "59" in its place. If the text had no placeholder, find() would give npos and
    // replace() would throw.
    refusal.replace(refusal.find("{1}"), 3, std::to_string(left));
    EXPECT_TRUE(shows(refusal));
    EXPECT_FALSE(isOpen<DominionInfomationShareUI>()) << "a refusal closes the pop-up as a share does";

    // The last contact's row shares at once, and as often as the player likes.
    for (int i = 0; i < 2; ++i) {
        openWeaponShare();
        tap(shareButton("To Mira"));
        awaitReplies();
    }
    // One world share and two personal ones make three; the refused world share adds nothing.
    ASSERT_EQ(server.count<CMSG_CHAT_SEND>(), 3U);
    EXPECT_EQ(server.last<CMSG_CHAT_SEND>().channel, ChatChannel::Personal);
    EXPECT_EQ(server.last<CMSG_CHAT_SEND>().receiverId, kMira);
}

TEST_F(ChatShare, TheTilePopUpShowsItsCoordinatesAndStaysOpenAfterAShare)
{
    // Counts the writer's calls over the whole test. The lambda holds references to this counter,
    // so the counter has to outlive the pop-up's use of the writer.
    int writes = 0;
    DominionInfomationShareUISecond::showUI(false, {.kind = 0,
                                                    .mode = 2,
                                                    .write =
                                                        [&](MyEnumShareType, std::string& out) {
                                                            ++writes;
                                                            out = R"({"serverId":1,"type":3,"x":40,"y":52})";
                                                        },
                                                    .x = 40,
                                                    .y = 52});
    settle();
    EXPECT_TRUE(shows("X:40 Y:52"));
    shot("chat-share-tile-popup");

    // A second show keeps the first share.
    DominionInfomationShareUISecond::showUI(false, {.kind = 0, .mode = 2, .write = nullptr, .x = 1, .y = 1});
    // If the second show had replaced the first, its null writer could not have raised the counter
    // or produced kind 3, so the checks below tell the two apart.
    tap(shareButton("World chat"));
    awaitReplies();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(shareType(server.last<CMSG_CHAT_SEND>().extend), 3);
    // Unlike the equipment pop-up, which closes after a world share, this one is still open.
    EXPECT_TRUE(isOpen<DominionInfomationShareUISecond>());
}

// With kind 1 the pop-up calls the writer with the chosen share type and leaves sending to it.
// This writer only records the type, so the server must receive nothing and the pop-up must stay
// open.
TEST_F(ChatShare, AWriterThatSendsItselfIsOnlyCalled)
{
    std::vector<MyEnumShareType> asked;
    DominionInfomationShareUI::showUI(
        false, {.kind = 1, .mode = 0, .write = [&](MyEnumShareType type, std::string&) { asked.push_back(type); }});
    tap(shareButton("World chat"));
    awaitReplies();
    EXPECT_EQ(asked, std::vector{MyEnumShareType::World});
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 0U);
    EXPECT_TRUE(isOpen<DominionInfomationShareUI>());
}

TEST_F(ChatShare, TheMainScreensChatBarOpensTheTabOfItsNewestMessageWithAFirstPage)
{
    openChatFromMainScreen();
    advance(100ms);
    // The tab that opens depends on the newest message in the main screen's preview, so the
    // expected channel is read from there instead of being fixed.
    const ChatChannel preview = chat().getHistoryForMainUI().front().eChannel;
    const ChatManager::History& history = chat().getHistoryByChannel(preview);
    const std::vector<ChatCell_Global*> shown = rows();
    // The first page holds at most six rows: a history of four messages gives four rows, one of
    // ten gives six.
    ASSERT_EQ(shown.size(), std::min<size_t>(history.size(), 6));
    EXPECT_EQ(shown.back()->getMessageId(), history.front().un64Id) << "newest at the bottom";
    shot("chat-main-first-tab");

    tap("m_pButtonQuality");
    advance(100ms);
    const ChatManager::History& world = chat().getHistoryByChannel(ChatChannel::World);
    ASSERT_EQ(rows().size(), std::min<size_t>(world.size(), 6));
    EXPECT_TRUE(isShown("m_pimgBtn_1"));
    EXPECT_FALSE(isShown("m_pimgBtn_2"));
    bool plain = false;
    bool share = false;
    for (ChatCell_Global* const row : rows()) {
        (row->hasClickAction() ? share : plain) = true;
    }
    EXPECT_TRUE(plain && share) << "the sample world chat has plain messages and shares";
    shot("chat-main-world-sample");
}

// Tries both sides of the length limit: 256 characters are refused and stay in the box, 255 are
// sent and the box is emptied.
TEST_F(ChatShare, TheChatSendsWhatIsTypedWithinItsLimits)
{
    openChatFromMainScreen();
    tap("m_pButtonQuality");
    settle();

    typeInto("m_pEditBoxChat", std::string(256, 'a'));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 0U);
    EXPECT_EQ(textOf("m_pEditBoxChat"), std::string(256, 'a')) << "too long is kept, without a word";

    typeInto("m_pEditBoxChat", std::string(255, 'b'));
    awaitReplies();
    // The count runs from the start of the test, so exactly one also proves that the longer text
    // was not sent late.
    ASSERT_EQ(server.count<CMSG_CHAT_SEND>(), 1U);
    EXPECT_EQ(server.last<CMSG_CHAT_SEND>().content, std::string(255, 'b'));
    EXPECT_EQ(textOf("m_pEditBoxChat"), "");
    advance(200ms);
    EXPECT_EQ(rows().back()->getContent(), std::string(255, 'b')) << "the confirmed message is appended";
    shot("chat-main-own-message");

    // The box is empty after the successful send, so this tap tries to send nothing and must bring
    // up the tip.
    tap("m_pButton_23");
    settle();
    EXPECT_TRUE(shows(text("chat_word_no_enough")));
}

struct ChatShareSmallTown : ChatShare {
    // A constructor body is early enough, because the inherited SetUp() reads the level later.
    ChatShareSmallTown() { townHallLevel = 5; }
};

TEST_F(ChatShareSmallTown, WorldChatWaitsForATownHallOfLevelSix)
{
    openChatFromMainScreen();
    tap("m_pButtonLevel");
    settle();
    typeInto("m_pEditBoxChat", "hello");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 0U);
    EXPECT_TRUE(shows(text("msg_chat_notlv")));
}

TEST_F(ChatShare, ATapOnAnotherPlayersMessageLeavesTheChatForTheConversation)
{
    openChatFromMainScreen();
    tap("m_pButtonQuality");
    advance(100ms);
    ChatCell_Global* plain = nullptr;
    // There is no break, so the last match wins, which is the newest row without an action from
    // someone other than Mira.
    for (ChatCell_Global* const row : rows()) {
        if (!row->hasClickAction() && row->getSenderId() != kMira)
            plain = row;
    }
    ASSERT_NE(plain, nullptr);
    // Taken before the tap: the tap closes the chat, and the row should not be read after that.
    const uint64_t sender = plain->getSenderId();
    tap(plain->findController<engine::ImageView>("m_pImageBg"));
    settle();
    EXPECT_FALSE(isOpen<ChatMainUI>());
    EXPECT_NE(chat().getContactInfo(sender), nullptr) << "the sender became a contact";
}

TEST_F(ChatShare, ScrollingToTheTopPagesOlderMessagesInUntilTheOldest)
{
    CMSG_CHAT_HISTORY batch;
    for (uint64_t i = 0; i < 10; ++i) {
        ChatHistory said;
        said.un64Id = 5'010 - i;
        said.un64SenderId = kMira;
        said.eChannel = ChatChannel::World;
        said.strContent = "line " + std::to_string(10 - i);
        said.tSendTime = sandbox::Server::now();
        said.strName = "Mira";
        batch.messages.push_back(said);
    }
    push(batch);
    openChatFromMainScreen();
    tap("m_pButtonQuality");
    advance(100ms);
    const ChatManager::History& world = chat().getHistoryByChannel(ChatChannel::World);
    ASSERT_EQ(rows().size(), 6U) << "the newest message and the five before it";
    // Index 5 is the sixth newest message, which is the oldest of the six rows and so stands at
    // the top.
    EXPECT_EQ(rows().front()->getMessageId(), world[5].un64Id);

    // Asks for five older messages directly, without a scroll gesture. Six rows become eleven, and
    // the top row moves from index 5 of the history to index 10.
    ChatMainUI::_getDialog()->onUIRequestChat(5);
    ASSERT_EQ(rows().size(), 11U);
    EXPECT_EQ(rows().front()->getMessageId(), world[10].un64Id);
    EXPECT_EQ(rows().back()->getMessageId(), world.front().un64Id) << "the rows in view stay";

    // Keeps asking until a request adds no row. Starting from zero makes sure that at least one
    // request is made, and the row count from before each request is what the next check compares
    // with.
    for (size_t shown = 0; shown != rows().size();) {
        shown = rows().size();
        ChatMainUI::_getDialog()->onUIRequestChat(5);
    }
    EXPECT_EQ(rows().size(), world.size()) << "paging ends at the oldest";
    EXPECT_EQ(rows().front()->getMessageId(), world.back().un64Id);
}

TEST_F(ChatShare, AMessageOnAnotherTabRaisesItsBadgeAndOneOnTheShownTabIsAppended)
{
    openChatFromMainScreen();
    tap("m_pButtonQuality");
    advance(100ms);
    EXPECT_FALSE(isShown("m_pImageRed_1"));
    const size_t before = rows().size();

    CMSG_CHAT_HISTORY league;
    ChatHistory said;
    said.un64Id = 9'000;
    said.un64SenderId = kMira;
    said.eChannel = ChatChannel::League;
    said.strContent = "to arms";
    said.tSendTime = sandbox::Server::now();
    league.messages.push_back(said);
    // The world tab is the one shown, so the league message must raise the other tab's badge and
    // leave the rows alone.
    push(league);
    EXPECT_TRUE(isShown("m_pImageRed_1"));
    EXPECT_EQ(textOf("m_pTextNum_1"), "1");
    EXPECT_EQ(rows().size(), before);

    CMSG_CHAT_HISTORY world;
    // Only the id and the channel change; sender, text and time are carried over from the league
    // message. The new id keeps the two apart in the row checks.
    said.un64Id = 9'001;
    said.eChannel = ChatChannel::World;
    world.messages.push_back(said);
    push(world);
    advance(100ms);
    ASSERT_EQ(rows().size(), before + 1);
    EXPECT_EQ(rows().back()->getMessageId(), 9'001U);
    shot("chat-main-badge");

    // Opening the league tab clears its badge and shows the message that raised it as the last
    // row.
    tap("m_pButtonCombat");
    advance(100ms);
    EXPECT_FALSE(isShown("m_pImageRed_1"));
    EXPECT_EQ(rows().back()->getMessageId(), 9'000U);
}

TEST_F(ChatShare, AWorldShareASecondBeforeTheCoolDownEndsIsRefusedAndAtItsEndSent)
{
    // Opens the pop-up with a fresh writer each time, so the test can share again without going
    // through the hero's equipment.
    const auto share = [&] {
        DominionInfomationShareUI::showUI(false, {.kind = 0, .mode = 2, .write = [](MyEnumShareType, std::string& out) {
                                                      out = R"({"serverId":1,"type":3,"x":4,"y":5})";
                                                  }});
        tap(shareButton("World chat"));
    };
    // The cool-down counts whole seconds of the game's clock: each share below comes as the second it names begins,
    // so that the frames the share takes fall in that second wherever in its second the first share fell.
    const auto secondsLeft = [] { return DominionInfomationManager::singleton()->getTalkLeftTime(ChatChannel::World); };
    share();
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHAT_SEND>(), 1U);
    ASSERT_EQ(secondsLeft(), CGlobalConfig::singleton()->ShareCd.share_rurerev_cd);

    // Jumps close to the end in one go, then steps until exactly one second is left; a single
    // longer jump could overshoot that second.
    advance(58s);
    ASSERT_TRUE(stepUntil([&] { return secondsLeft() == 1; }, 2s));
    share();
    std::string refusal = text("speak_interva_tips");
    refusal.replace(refusal.find("{1}"), 3, "1");
    EXPECT_TRUE(shows(refusal));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 1U);

    // Zero is the first value at which a share may go out, so the wait stops there and the share
    // follows at once.
    ASSERT_TRUE(stepUntil([&] { return secondsLeft() == 0; }, 2s));
    share();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 2U) << "no time left is no cool-down";
    EXPECT_EQ(DominionInfomationManager::singleton()->getTalkLeftTime(ChatChannel::World),
              CGlobalConfig::singleton()->ShareCd.share_rurerev_cd)
        << "and the cool-down starts again";
}
