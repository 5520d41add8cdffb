/*
 * Plays the mailbox itself: its levels, ticking and deleting, favourites, sharing, mail arriving
 * while it is open or closed, and what a restart finds on the device. Most tests open a list, act
 * on it by taps, and then compare three places: the rows on screen, the groups in CMailManager and
 * the messages the sandbox server received. forgetReceived() comes before the action under test
 * and awaitReplies() after it, so that counts and last() speak of that action alone. Lists run
 * from the newest mail at index 0, and many row numbers below rest on that order.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/MailJourney.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/mail/CMailFavoriteUI.h"
#include "UI/mail/CMailOtherUI.h"
#include "UI/mail/cells/CMailMainCell.h"
#include "app/logic/CGameLogic.h"
#include "base/JsonDocument.h"
#include "config/mail/CMailConfig.h"
#include "config/text/SSStringForUI.h"
#include "data/chat/ChatManager.h"
#include "data/item/ItemManager.h"
#include "data/mail/CMailManager.h"
#include "net/messages/MailInfo.h"
#include "net/messages/mail.h"

#include <algorithm>

namespace {

/// The mailbox as a player reaches it: the main screen's mail button, a group, a mail, and back level by level.
struct MailboxJourney : MailJourney {
    /// Pushes mails newer than all held, as the server pushes new ones, a hundred to a frame.
    void pushMails(MailType type, size_t count, const std::string& content, uint64_t firstId)
    {
        // Ids and times both rise by one per mail, so the last one pushed is the newest and stands
        // on top. With 600 mails the last carries a time 599 seconds ahead of the server's clock.
        CMSG_MAILBOX_MAIL bodies;
        for (size_t i = 0; i < count; ++i) {
            MailInfo mail;
            mail.id = firstId + i;
            mail.type = type;
            mail.content = content;
            mail.time = static_cast<uint64_t>(sandbox::Server::now()) + i;
            mail.receiverID = 1001;
            bodies.mails.push_back(mail);
            // Sends a batch when it is full or when the last mail is in it: 530 mails go out as
            // five batches of 100 and one of 30. A count of exactly 100 leaves no empty batch
            // behind.
            if (bodies.mails.size() == 100 || i + 1 == count) {
                push(bodies);
                bodies.mails.clear();
            }
        }
        awaitReplies();
    }

    void openBattleList()
    {
        // A failed assertion in here returns from this helper only; the calling test carries on.
        openGroup(MailType::BattleReport);
        ASSERT_EQ(mailbox().getListType(1), E_MAIL_LIST_TYPE::Battle);
    }

    static CMailGroup& battles()
    {
        // Looks the group up anew at each call, so a test sees the present group after a deletion.
        // The group has to exist, as the pointer is dereferenced at once.
        return *CMailManager::singleton()->getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox);
    }
};

} // namespace

TEST_F(MailboxJourney, TheBackKeyStepsOutLevelByLevel)
{
    openMailbox();
    shot("mailbox-groups");
    const int battles = groupRow(MailType::BattleReport);
    // The two rows above the groups are fixed ones, so a real group cannot stand higher than row
    // 2.
    ASSERT_GE(battles, 2);
    tapRow(0, battles);
    EXPECT_EQ(mailbox().getCurLevel(), 1);
    EXPECT_EQ(mailbox().getListType(1), E_MAIL_LIST_TYPE::Battle);
    shot("mailbox-battle-list");

    // The list is open already, so the Read operation checked below can only come from tapping the
    // mail.
    server.forgetReceived();
    tapRow(1, 0);
    awaitReplies();
    EXPECT_EQ(mailbox().getCurLevel(), 2);
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().operation, MailOperationType::Read);
    shot("mailbox-battle-page");

    pressBack();
    settle();
    EXPECT_EQ(mailbox().getCurLevel(), 1);
    pressBack();
    settle();
    EXPECT_EQ(mailbox().getCurLevel(), 0);
    pressBack();
    settle();
    EXPECT_FALSE(isOpen<CMailAllUI>());
}

TEST_F(MailboxJourney, ANewMailComesWholeIntoTheOpenListWhichKeepsItsPlace)
{
    openBattleList();
    engine::TableView* const table = mailbox().getTableView(1);
    ASSERT_NE(table, nullptr);
    // How far the list is scrolled down from its top.
    const auto scrolled = [table] {
        // The vertical offset is negative at the top and rises towards 0 at the bottom. With
        // content 1000 high in a view of 400, the top is at -600 and gives 0, and an offset of
        // -450 gives 150.
        return table->getContentOffset().y + table->getContainer()->getContentSize().height -
               table->getContentSize().height;
    };
    table->scrollToRow(4);
    settle();
    const float before = scrolled();
    // A list still at its top would make the later comparison prove nothing.
    ASSERT_GT(before, 0);
    const size_t held = battles().getSize();

    server.forgetReceived();
    MailInfo report;
    report.type = MailType::BattleReport;
    report.title = "Battle at the mill";
    report.content = R"({"type":1,"victory":true,"attack_side":{"name":"Aldric","leguage":"OAK"},)"
                     R"("defend_side":{"name":"Wren"}})";
    report.time = static_cast<uint64_t>(sandbox::Server::now());
    // The server gives the mail its id, by which it is recognised in the group and in the row
    // below.
    const uint64_t id = sandbox::addMail(player(), report);
    awaitReplies();
    settle();
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_REQUEST>(), 0U) << "the server sent the mail whole";
    ASSERT_EQ(battles().getSize(), held + 1);
    EXPECT_EQ(battles().getMailByIndex(0)->getData().id, id);
    EXPECT_EQ(mailbox().getNumberOfCell(E_MAIL_LIST_TYPE::Battle), static_cast<int>(held) + 1);
    // The distance is measured from the top, so the raw offset has to change when a row is added.
    // If the content grows by 100, an offset of -450 must become -550 for the result to stay 150.
    EXPECT_FLOAT_EQ(scrolled(), before) << "the list stays where the player had it";

    table->scrollToRow(0);
    settle();
    CMailMainCell* const newest = mailRowAt(1, 0);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->getMail()->getData().id, id);
    // The name comes from the defending side of the pushed body, so the row was filled from the
    // content that came with the push.
    EXPECT_TRUE(shows("Wren", newest->getRootNode()));
    shot("mailbox-new-mail-in-list");
}

TEST_F(MailboxJourney, ANewMailWithTheMailboxClosedRaisesTheBadgeAndShowsItsTip)
{
    CMailManager& mail = *CMailManager::singleton();
    const int before = mail.getUnreadCount();
    // Badge and manager must agree at the start, or the step to before + 1 would say nothing about
    // the new mail.
    ASSERT_EQ(textOf("m_pTextCircle_0"), std::to_string(before));
    server.forgetReceived();
    MailInfo notice;
    notice.type = MailType::SystemNotice;
    notice.title = "Harvest festival";
    notice.content = R"({"text":"The granaries are full."})";
    notice.time = static_cast<uint64_t>(sandbox::Server::now());
    notice.senderName = "Council";
    const uint64_t id = sandbox::addMail(player(), notice);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_REQUEST>(), 0U) << "the server sent the mail whole";
    EXPECT_EQ(mail.getUnreadCount(), before + 1);
    EXPECT_EQ(textOf("m_pTextCircle_0"), std::to_string(before + 1));
    ASSERT_TRUE(isShown("m_pMainLayerMail")) << "the new-mail tip";
    EXPECT_TRUE(shows("Harvest festival", &control<engine::Node>("m_pMainLayerMail")));
    shot("main-new-mail-tip");
    // The tip goes away by itself, so four seconds of game time pass without a tap.
    advance(4s);
    EXPECT_FALSE(isShown("m_pMainLayerMail"));

    // The device kept it: the next login's id list names it and nothing is fetched.
    CGameLogic::singleton()->reloadGame();
    // Cleared between the reload and the login, so that the count below covers the new login's
    // requests only.
    server.forgetReceived();
    logIn();
    advance(3s);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_REQUEST>(), 0U);
    // The manager reference was taken before the reload, so this line relies on the manager object
    // living through it. The group is fetched anew.
    const CMailGroup* const notices = mail.getMailGroup(MailType::SystemNotice, E_MAIL_SHOW_TYPE::Mailbox);
    ASSERT_NE(notices, nullptr);
    EXPECT_NE(notices->findMail(id), nullptr);
}

TEST_F(MailboxJourney, TicksStayWithTheirMailsWhenNewMailArrives)
{
    pushMails(MailType::BattleReport, 2, R"({"type":1,"attack_side":{"name":"Me"},"defend_side":{"name":"Wren"}})",
              900'010);
    openBattleList();
    // The first two rows are no favourites, so both can be ticked.
    ASSERT_FALSE(battles().getMailByIndex(0)->isFavorite());
    ASSERT_FALSE(battles().getMailByIndex(1)->isFavorite());
    // Of the two pushed mails 900'011 is the newer and stands at row 0, so the ticked one is
    // 900'010. Both ids are noted now because the row numbers are about to change.
    const uint64_t ticked = battles().getMailByIndex(1)->getData().id;
    const uint64_t kept = battles().getMailByIndex(0)->getData().id;
    tapInRow(1, 1, "m_pPanelCheckBox");
    EXPECT_TRUE(mailbox().isRowSelected(1));
    shot("mailbox-ticked");

    // A new mail comes in at the top and moves every row down by one.
    pushMails(MailType::BattleReport, 1, R"({"type":1,"attack_side":{"name":"Me"},"defend_side":{"name":"Kim"}})",
              900'001);
    // The new mail's id, 900'001, is lower than both ids pushed before, yet it must come first.
    // Its place rests on its later time, and it moves the ticked mail from row 1 to row 2.
    ASSERT_EQ(battles().getMailIndex(battles().findMail(ticked)), 2);
    // The tick belongs to the mail and not to the row number: row 2 has it now, and row 1 holds
    // the mail that was never ticked.
    EXPECT_TRUE(mailbox().isRowSelected(2));
    EXPECT_FALSE(mailbox().isRowSelected(1));

    server.forgetReceived();
    tap("m_pButtonThree");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_MAILBOX_MAIL_OPERATION>(), 1U);
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().operation, MailOperationType::Delete);
    // The request names the ticked mail's id and nothing else. A deletion by the old row number
    // would have hit the mail in `kept`.
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().ids, std::vector<uint64_t>{ticked});
    EXPECT_EQ(battles().findMail(ticked), nullptr);
    EXPECT_NE(battles().findMail(kept), nullptr);
    EXPECT_NE(battles().findMail(900'001), nullptr);
}

TEST_F(MailboxJourney, MarkingOrDeletingWithNothingTickedSaysSoAndSendsNothing)
{
    openBattleList();
    server.forgetReceived();
    tap("m_pButton1");
    EXPECT_TRUE(shows(text("mail_msg_btn_unfollow")));
    tap("m_pButtonThree");
    EXPECT_TRUE(shows(text("mail_msg_btn_del")));
    // The messages above appear without waiting for the server. The wait is still needed before
    // counting, or a request on its way would be missed.
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_OPERATION>(), 0U);
}

TEST_F(MailboxJourney, SelectAllThenDeleteKeepsTheFavourites)
{
    openBattleList();
    // This count covers the whole favourites box, while it is compared with the battle group alone
    // further down. The test therefore needs the sample favourites to be battle reports.
    const size_t favourites = CMailManager::singleton()->getFavoriteMailCount();
    ASSERT_GE(favourites, 1U);
    tap("m_pButtonTwo");
    // This picture shows only while all is ticked, and it must be gone again once the deletion has
    // emptied the selection.
    EXPECT_TRUE(isShown("Image_49"));
    shot("mailbox-all-ticked");
    tap("m_pButtonThree");
    awaitReplies();
    EXPECT_FALSE(isShown("Image_49"));
    ASSERT_EQ(battles().getSize(), favourites) << "only the favourites stay";
    for (size_t i = 0; i < battles().getSize(); ++i)
        EXPECT_TRUE(battles().getMailByIndex(i)->isFavorite());
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().operation, MailOperationType::Delete);
}

TEST_F(MailboxJourney, RowsPastTheSelectionCannotBeTicked)
{
    pushMails(MailType::BattleReport, 530, R"({"type":1})", 800'000);
    openBattleList();
    const size_t size = battles().getSize();
    ASSERT_GT(size, CMailUI::kSelectableRows);
    // Rows 0 to kSelectableRows - 1 can be ticked, so this index lies past the end. It is passed
    // straight to the window, which spares scrolling that far, and it must be ignored without a
    // trace.
    mailbox().onSelect(CMailUI::kSelectableRows + 3, true);
    EXPECT_FALSE(mailbox().isRowSelected(CMailUI::kSelectableRows + 3));

    // Select-all ticks the newest kSelectableRows rows and no more. The size drops by exactly that
    // number only if no favourite is among them, and the freshly pushed, unmarked mails on top see
    // to that.
    tap("m_pButtonTwo");
    tap("m_pButtonThree");
    awaitReplies();
    // The newest rows were ticked; the rest stay.
    EXPECT_EQ(battles().getSize(), size - CMailUI::kSelectableRows);
}

TEST_F(MailboxJourney, DeleteAllTakesEveryMailOfTheGroupButTheFavourites)
{
    pushMails(MailType::GatherReport, 600, R"({"nResourceID":301,"nValue":5})", 700'000);
    CMailManager& mail = *CMailManager::singleton();
    CMailGroup* const gathering = mail.getMailGroup(MailType::GatherReport, E_MAIL_SHOW_TYPE::Mailbox);
    ASSERT_NE(gathering, nullptr);
    ASSERT_GT(gathering->getSize(), CMailUI::kSelectableRows);
    // Index 550 exists because 600 mails were just pushed. This mail is the one that must outlive
    // the deletion.
    gathering->getMailByIndex(550)->favoriteMail();
    awaitReplies();
    // Drops the favourite's own request before the deletion begins.
    server.forgetReceived();
    // Called on the manager directly, without ticks, so the limit on selectable rows has no part
    // in it.
    mail.deleteAllMail(MailType::GatherReport);
    awaitReplies();
    // Fetched again instead of using the pointer from before the deletion.
    CMailGroup* const left = mail.getMailGroup(MailType::GatherReport, E_MAIL_SHOW_TYPE::Mailbox);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getSize(), 1U);
    EXPECT_TRUE(left->getTopData()->isFavorite());
}

TEST_F(MailboxJourney, AFullFavouritesBoxTakesNoMore)
{
    pushMails(MailType::BattleReport, 60, R"({"type":1})", 600'000);
    CMailManager& mail = *CMailManager::singleton();
    // Marking starts at index 3 so that row 0 stays free for the attempt below; the 60 pushed
    // mails leave 57 to mark. No reply is awaited between rounds, so the loop ends only because
    // the favourites count rises on the client at once.
    for (size_t i = 0; !mail.isFavoriteMailFull(); ++i)
        battles().getMailByIndex(i + 3)->favoriteMail();
    awaitReplies();
    openBattleList();
    ASSERT_FALSE(battles().getMailByIndex(0)->isFavorite());
    server.forgetReceived();
    tapInRow(1, 0, "m_pButtonCollection");
    EXPECT_TRUE(shows(text("mail_msg_Favoris_full")));
    EXPECT_FALSE(battles().getMailByIndex(0)->isFavorite());
    EXPECT_EQ(mail.getFavoriteMailCount(), CMailManager::kMaxFavorites);
    awaitReplies();
    // The client turns the tap down by itself: it shows the message, leaves the mail unmarked and
    // sends nothing.
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_OPERATION>(), 0U);
}

TEST_F(MailboxJourney, ARowReusedForAnUnreadableMailShowsNothingOfTheOneBefore)
{
    openBattleList();
    CMailMainCell* const row = mailRowAt(1, 0);
    ASSERT_NE(row, nullptr);
    // The row must show a topic first, or finding it blank later would not prove that the old text
    // was cleared.
    ASSERT_FALSE(textOf(row->findWidget("m_pTextTopic")).empty());
    // The body breaks off and cannot be parsed. Being the newest, the mail takes row 0, where the
    // readable one stood.
    pushMails(MailType::BattleReport, 1, "{not json", 900'002);
    settle();
    // The row is looked up again, since the list may have put another cell at index 0. The id
    // check below makes sure it shows the unreadable mail.
    CMailMainCell* const again = mailRowAt(1, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getMail()->getData().id, 900'002U);
    EXPECT_EQ(textOf(again->findWidget("m_pTextTopic")), "");
    EXPECT_EQ(textOf(again->findWidget("m_pTextMailname")), "");
}

TEST_F(MailboxJourney, AFavouriteIsMarkedFromItsRow)
{
    openBattleList();
    CMailMainCell* const row = mailRowAt(1, 0);
    ASSERT_NE(row, nullptr);
    // The mail is kept rather than the row, because a row can be filled with another mail when the
    // list refreshes.
    CMail* const mail = row->getMail();
    ASSERT_FALSE(mail->isFavorite());
    server.forgetReceived();
    tapInRow(1, 0, "m_pButtonCollection");
    awaitReplies();
    EXPECT_TRUE(mail->isFavorite());
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().operation, MailOperationType::Favorite);
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().ids, std::vector<uint64_t>{mail->getData().id});
    shot("mailbox-favourite-marked");

    // The favourites row counts it, and its window lists it. The tip of the favourite goes first.
    advance(3s);
    pressBack();
    settle();
    ASSERT_EQ(mailbox().getCurLevel(), 0);
    // Row 0 is the fixed favourites row. It opens a window of its own over the mailbox instead of
    // a second level, so the back press below closes that window and leaves the mailbox open.
    tapRow(0, 0);
    ASSERT_TRUE(isOpen<CMailFavoriteUI>());
    shot("mailbox-favourites");
    pressBack();
    settle();
    EXPECT_FALSE(isOpen<CMailFavoriteUI>());
    EXPECT_TRUE(isOpen<CMailAllUI>());
}

TEST_F(MailboxJourney, AttachmentsAreTakenFromTheirPageAndTheFavouriteOutlivesADeleteOfAll)
{
    const auto bringsSomething = [](const MailInfo& mail) {
        // Wants a mail whose attachments are not yet taken and include at least one item, because
        // the test follows an item into the bag.
        return !mail.accessory.empty() && !isMailFlag(mail, MailFlagType::AccessoryCollected) &&
               std::ranges::any_of(mail.accessory,
                                   [](const MailAccessory& one) { return one.kind == MailAccessory::kItem; });
    };
    openGroup(MailType::System);
    openMail(MailType::System, bringsSomething);
    // Finds the opened mail again with the same predicate. This has to happen before the
    // attachments are taken, as the collected flag would rule the mail out afterwards.
    const CMail* const mail = newestMail(MailType::System, bringsSomething);
    ASSERT_NE(mail, nullptr);
    const uint64_t id = mail->getData().id;
    // The search compares the kind of each attachment and stops at the first item. Its result can
    // be dereferenced because the predicate has made sure there is one. The count check below
    // expects the mail to list that item only once.
    const MailAccessory item =
        *std::ranges::find(mail->getData().accessory, MailAccessory::kItem, &MailAccessory::kind);
    const int itemId = static_cast<int>(item.id);
    const int held = ItemManager::singleton()->getItemCount(itemId);

    server.forgetReceived();
    tap("m_pTextBtntext");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().operation, MailOperationType::CollectAccessory);
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().ids, std::vector<uint64_t>{id});
    EXPECT_EQ(ItemManager::singleton()->getItemCount(itemId), held + static_cast<int>(item.count))
        << "the server handed the items over";
    EXPECT_EQ(textOf("m_pTextBtntext"), text("mail_notice_btn_over"));

    // Back on the list the mail becomes a favourite, and then every mail is ticked and deleted.
    pressBack();
    settle();
    ASSERT_EQ(mailbox().getCurLevel(), 1);
    CMailGroup& system = *CMailManager::singleton()->getMailGroup(MailType::System, E_MAIL_SHOW_TYPE::Mailbox);
    // The row is worked out from the id, as the mail need not be the first in its list.
    tapInRow(1, system.getMailIndex(system.findMail(id)), "m_pButtonCollection");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().operation, MailOperationType::Favorite);
    tap("m_pButtonTwo");
    tap("m_pButtonThree");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().operation, MailOperationType::Delete);
    const CMailGroup* const left = CMailManager::singleton()->getMailGroup(MailType::System, E_MAIL_SHOW_TYPE::Mailbox);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(left->findMail(id), nullptr) << "the favourite stays";
    for (size_t i = 0; i < left->getSize(); ++i)
        EXPECT_TRUE(left->getMailByIndex(i)->isFavorite());
    // Looks into the server's own mailbox, so a mail kept on the client but deleted on the server
    // would be noticed.
    EXPECT_TRUE(player().state<sandbox::MailBox>().mails.contains(id)) << "and stays on the server";
    shot("mailbox-after-delete-all");

    // The bag shows the items.
    leaveMailbox();
    tap("m_pLayerBag");
    advance(0.5s);
    settle();
    ASSERT_TRUE(isOpen<AllBagShopUI>());
    ItemCellUI* const cell = AllBagShopUI::_getDialog()->getBag().getItemCellByItemID(itemId);
    ASSERT_NE(cell, nullptr) << "the bag shows the item";
    // The bag must show the total, stock from before plus the attachment, and not the attachment's
    // count alone.
    EXPECT_TRUE(shows(std::to_string(held + static_cast<int>(item.count)), cell));
    shot("bag-with-mail-items");
}

TEST_F(MailboxJourney, AScoutReportSharedToTheWorldOpensFromItsLineInTheChat)
{
    const auto exact = [](const MailInfo& mail) { return mail.content.find(R"("level_diff":0)") != std::string::npos; };
    openGroup(MailType::ScoutReport);
    openMail(MailType::ScoutReport, exact);
    const uint64_t mailId = newestMail(MailType::ScoutReport, exact)->getData().id;

    server.forgetReceived();
    tap("m_pButtonShare");
    settle();
    ASSERT_TRUE(isOpen<DominionInfomationShareUI>());
    engine::Node* world = nullptr;
    // Several rows of the pop-up have a button of this name, so the right one is told by the words
    // beside it, found under the button's parent.
    for (engine::Node* const button : findAll("m_pBtnShare_Players")) {
        if (shows("World chat", button->getParent()))
            world = button;
    }
    ASSERT_NE(world, nullptr) << "no share row for the world chat";
    tap(world);
    awaitReplies();
    EXPECT_TRUE(shows(text("tid_chat_share_mail_ok")));
    // A copy, because the received messages are forgotten further down. Its text is itself JSON
    // and names the channel shared to.
    const CMSG_MAILBOX_MAIL_OPERATION shared = server.last<CMSG_MAILBOX_MAIL_OPERATION>();
    EXPECT_EQ(shared.operation, MailOperationType::Share);
    EXPECT_EQ(shared.ids, std::vector<uint64_t>{mailId});
    const base::JsonDocument channel(shared.text);
    EXPECT_EQ(channel.root().getInt("channel"), static_cast<int>(ChatChannel::World));
    // The share is at the front of the channel's history. It is copied too, and its message id
    // finds the line on screen later.
    const ChatHistory posted = ChatManager::getInstance()->getHistoryByChannel(ChatChannel::World).front();
    const base::JsonDocument extension(posted.strExtend);
    EXPECT_EQ(extension.root().getInt("type"), 4);
    // The chat line carries the mail's id in its extension, which is what ties the line to the
    // report.
    EXPECT_EQ(extension.root().getUInt64("mail_id"), mailId);

    // The pop-up leaves the sending to the mail and stays; the player closes it and the mailbox, and taps the line in
    // the world chat.
    leaveMailbox();
    tap("m_pChat");
    settle();
    ASSERT_TRUE(isOpen<ChatMainUI>());
    tap("m_pButtonQuality");
    advance(100ms);
    ChatCell_Global* line = nullptr;
    const auto& list = control<engine::ListView>("m_pListViewAll");
    // Goes through the list until the message id matches, which tells this share from other lines.
    // Rows that are not of this cell type are passed over, and a list without the line leaves null
    // for the assertion.
    for (int i = 0; i < list.getItemCount() && !line; ++i) {
        if (auto* const row = list.getItem<ChatCell_Global>(i); row && row->getMessageId() == posted.un64Id)
            line = row;
    }
    ASSERT_NE(line, nullptr) << "the chat shows the share";
    shot("chat-shared-scout-report");

    server.forgetReceived();
    tap(line->findController<engine::ImageView>("m_pImageBg_1"));
    awaitReplies();
    settle();
    // The tap asks the server for the shared mail by id instead of showing the mailbox's own copy.
    EXPECT_EQ(server.last<CMSG_CHAT_READ_SHARE_MAIL>().mailId, mailId);
    ASSERT_TRUE(isOpen<CMailOtherUI>());
    EXPECT_FALSE(isOpen<ChatMainUI>()) << "a share's tap closes the chat";
    EXPECT_EQ(CMailManager::singleton()->getViewMail()->getData().id, mailId);
    // The same words the exact scout report shows when opened from the mailbox, so the window drew
    // the full report.
    EXPECT_TRUE(shows("Troops in all: 2700"));
    shot("mail-single");
    pressBack();
    settle();
    EXPECT_FALSE(isOpen<CMailOtherUI>());
}

TEST_F(MailboxJourney, ALoginFetchesUnknownMailInThreeAndARestartReadsItFromTheDevice)
{
    EXPECT_TRUE(isShown("m_pImgCrcle_0"));
    EXPECT_EQ(textOf("m_pTextCircle_0"), std::to_string(CMailManager::singleton()->getUnreadCount()));
    // Nothing was forgotten before this line, so the count covers the login made before the test
    // body began.
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_REQUEST>(), 3U);

    CGameLogic::singleton()->reloadGame();
    server.forgetReceived();
    logIn();
    advance(3s);
    awaitReplies();
    // The same login now sends no body request, because the first one's mails were stored and the
    // id list names nothing unknown.
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_REQUEST>(), 0U) << "every body was on the device";
    EXPECT_EQ(CMailManager::singleton()->getMailGroupCount(E_MAIL_SHOW_TYPE::Mailbox), 7U);
}

TEST_F(MailboxJourney, TheGroupListHasItsFixedRowsAndItsLineBeforeTheHunt)
{
    openMailbox();
    CMailManager& mail = *CMailManager::singleton();
    const size_t groups = mail.getMailGroupCount(E_MAIL_SHOW_TYPE::Mailbox);
    // This is a place among the groups, not a row number: the line stands just before the group
    // with this index.
    const int line = mail.getMailLineIndex(E_MAIL_SHOW_TYPE::Mailbox);
    ASSERT_GE(line, 0);
    // The 3 stands for the two fixed rows on top and the line. With 7 groups the list has 10
    // cells.
    EXPECT_EQ(mailbox().getNumberOfCell(E_MAIL_LIST_TYPE::Main), static_cast<int>(groups) + 3);
    for (int row = 0; row < mailbox().getNumberOfCell(E_MAIL_LIST_TYPE::Main); ++row) {
        // The two fixed rows push the line down by two. If the line index were 4, row 6 would be
        // the line and group 4 would follow at row 7, which is the line + 3 used below.
        EXPECT_EQ(mailbox().getCellTypeByListType(E_MAIL_LIST_TYPE::Main, static_cast<unsigned>(row)),
                  row == line + 2 ? E_TEMPLET_CELL::Line : E_TEMPLET_CELL::Group)
            << row;
    }
    // The favourites row counts the kept mails and has no badge; the row after the line shows the first hunt.
    CMailMainCell* const favourites = mailRowAt(0, 0);
    ASSERT_NE(favourites, nullptr);
    // The expected words are built from the same text table and the manager's count, so the check
    // holds for whatever number of favourites the sample has.
    EXPECT_EQ(textOf(favourites->findWidget("Text_1")),
              SSStringForUI(SSString(text("mail_main_txt_num"))).format(mail.getFavoriteMailCount()).AsStdString());
    EXPECT_FALSE(favourites->findWidget("m_pPanelRed")->isVisible());
    CMailMainCell* const hunt = mailRowAt(0, line + 3);
    ASSERT_NE(hunt, nullptr);
    EXPECT_EQ(hunt->getCellMailType(),
              static_cast<int>(
                  mail.getMailGroupByIndex(static_cast<size_t>(line), E_MAIL_SHOW_TYPE::Mailbox)->getConfig()->id));
    EXPECT_EQ(mailbox().getNumberOfCell(E_MAIL_LIST_TYPE::Unassigned), 0);
}

TEST_F(MailboxJourney, TheTutorialFindsGroupAndMailRows)
{
    openMailbox();
    engine::Widget* found = nullptr;
    // Despite the name, the callback has to run before the call returns, since `found` is read on
    // the next line.
    EXPECT_TRUE(mailbox().getWidgetAsync("cell/BattleReport", [&](engine::Widget* widget) { found = widget; }));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, rowAt(0, groupRow(MailType::BattleReport))->getRootNode());
    // The kinds grouped with the system mail have no row of their own.
    found = nullptr;
    // An unknown row must answer false and leave the callback uncalled, which is why `found` was
    // set back to null first.
    EXPECT_FALSE(mailbox().getWidgetAsync("cell/ChargeSelf", [&](engine::Widget* widget) { found = widget; }));
    EXPECT_EQ(found, nullptr);

    tapRow(0, groupRow(MailType::BattleReport));
    // "idx/" addresses a row of the open list by number, while "cell/" above names a group by its
    // mail type.
    EXPECT_TRUE(mailbox().getWidgetAsync("idx/0", [&](engine::Widget* widget) { found = widget; }));
    EXPECT_EQ(found, rowAt(1, 0)->getRootNode());
}

TEST_F(MailboxJourney, MakingATickedMailAFavouriteUnticksIt)
{
    // A fresh mail at row 0 is sure to be no favourite, so it can be ticked.
    pushMails(MailType::BattleReport, 1, R"({"type":1})", 900'020);
    openBattleList();
    tapInRow(1, 0, "m_pPanelCheckBox");
    ASSERT_TRUE(mailbox().isRowSelected(0));
    tapInRow(1, 0, "m_pButtonCollection");
    // Favourites cannot be ticked, so marking one must take its tick away. No reply is awaited:
    // the selection, the check box and the mark change on the client at once.
    EXPECT_FALSE(mailbox().isRowSelected(0));
    EXPECT_FALSE(rowAt(1, 0)->findWidget("m_pCheckBoxCheck")->isVisible());
    EXPECT_TRUE(battles().getMailByIndex(0)->isFavorite());
}

TEST_F(MailboxJourney, AFavouriteUnmarkedInTheFavouritesLeavesTheirListAtOnce)
{
    openMailbox();
    tapRow(0, 0);
    ASSERT_TRUE(isOpen<CMailFavoriteUI>());
    CMailFavoriteUI& favourites = *CMailFavoriteUI::_getDialog();
    EXPECT_EQ(favourites.getNumberOfCell(E_MAIL_LIST_TYPE::Main), 1) << "one group, no fixed rows and no line";
    engine::TableView* const groups = favourites.getTableView(0);
    // A table cell only wraps the mail row, which is its first child.
    auto* const group = dynamic_cast<CMailMainCell*>(groups->cellAtIndex(0)->getChildren().front().get());
    tap(group->getRootNode());
    settle();
    ASSERT_EQ(favourites.getListType(1), E_MAIL_LIST_TYPE::Battle);
    EXPECT_FALSE(isShown("m_pPanelChange")) << "the favourites have no operations";
    const int before = favourites.getNumberOfCell(E_MAIL_LIST_TYPE::Battle);
    ASSERT_GE(before, 1);
    auto* const row =
        dynamic_cast<CMailMainCell*>(favourites.getTableView(1)->cellAtIndex(0)->getChildren().front().get());
    tap(row->findWidget("m_pButtonCollection"));
    settle();
    EXPECT_EQ(favourites.getNumberOfCell(E_MAIL_LIST_TYPE::Battle), before - 1);
    // The window's count comes from the data and the table's from what it last loaded. Both must
    // drop by one, or the table would still hold a row for a mail that has left.
    EXPECT_EQ(favourites.getTableView(1)->getRowCount(), before - 1);
}

TEST_F(MailboxJourney, AGatheringReportOpenedFromOutsideShowsAnEmptyPage)
{
    CMailGroup& gathering = *CMailManager::singleton()->getMailGroup(MailType::GatherReport, E_MAIL_SHOW_TYPE::Mailbox);
    // This message brings a mail of its own and makes the client open it in a separate window,
    // without the mailbox. The test fills it with a copy of a mail the player already holds.
    CMSG_SYNC_LEAGUE_EXPEDITION_MAIL record;
    record.mail = gathering.getTopData()->getData();
    push(record);
    settle();
    ASSERT_TRUE(isOpen<CMailOtherUI>());
    CMailOtherUI& window = *CMailOtherUI::_getDialog();
    EXPECT_EQ(window.getShowType(), E_MAIL_SHOW_TYPE::Other);
    // Gathering reports are read as rows of one table and have no page for a single mail, so the
    // page container stays empty.
    EXPECT_TRUE(window.getPageContainer(2)->getChildren().empty());
    EXPECT_EQ(textOf("m_pTextTitle"), text("mail_list_title")) << "the title stays as it was";
}

TEST_F(MailboxJourney, ANoticeOpenedFromOutsideKeepsTheWindowsTitle)
{
    for (const MailType type : {MailType::SystemNotice, MailType::System}) {
        CMailGroup* const group = CMailManager::singleton()->getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox);
        ASSERT_TRUE(group && group->getTopData()) << static_cast<int>(type);
        CMSG_SYNC_LEAGUE_EXPEDITION_MAIL record;
        record.mail = group->getTopData()->getData();
        push(record);
        settle();
        ASSERT_TRUE(isOpen<CMailOtherUI>());
        EXPECT_FALSE(CMailOtherUI::_getDialog()->getPageContainer(2)->getChildren().empty()) << "the notice shows";
        EXPECT_EQ(textOf("m_pTextTitle"), text("mail_list_title")) << static_cast<int>(type);
        // The window is closed between rounds, so that the next notice has to open it anew and the
        // previous page cannot satisfy the checks.
        CMailOtherUI::closeUI();
        settle();
    }
}

TEST_F(MailboxJourney, EveryMailListShowsItsRows)
{
    openMailbox();
    // The group to open and the name of its screenshot.
    struct List {
        MailType type;
        const char* picture;
    };
    static constexpr List kLists[] = {
        {MailType::System, "mailbox-system-list"},
        {MailType::ScoutReport, "mailbox-scout-list"},
        {MailType::MonsterReport, "mailbox-monster-battle-list"},
    };
    for (const List& list : kLists) {
        const int row = groupRow(list.type);
        ASSERT_GE(row, 2) << static_cast<int>(list.type);
        tapRow(0, row);
        ASSERT_EQ(mailbox().getCurLevel(), 1);
        CMailMainCell* const first = mailRowAt(1, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(textOf(first->findWidget("m_pTextMailname")).empty());
        EXPECT_FALSE(textOf(first->findWidget("m_pTextTopic")).empty());
        // A brace would mean that the raw JSON body had been put into the row in place of readable
        // words.
        EXPECT_EQ(textOf(first->findWidget("m_pTextTopic")).find('{'), std::string::npos);
        shot(list.picture);
        pressBack();
        settle();
        ASSERT_EQ(mailbox().getCurLevel(), 0);
    }
}

TEST_F(MailboxJourney, AnOpenMailboxKeepsItsAgesMovingSoThatTheGroupItsListAndALaterLookAgree)
{
    // The newest battle report is 45 minutes old at the login: "30 min ago".
    openMailbox();
    // Finds the row anew at each call, so the label read is the one on screen now. The group row
    // can still be read while the list is open, and the comparison of the two ages below uses
    // that.
    const auto groupAge = [] {
        return textOf(mailRowAt(0, groupRow(MailType::BattleReport))->findWidget("m_pTextTime"));
    };
    const auto newestAge = [] { return textOf(mailRowAt(1, 0)->findWidget("m_pTextTime")); };
    ASSERT_EQ(groupAge(), text("mail_list_time_30m"));

    // 45 + 20 = 65 minutes, which is past one hour and must read as 1 hour. Nothing is tapped in
    // between, so only the clock can have changed the label.
    advance(std::chrono::minutes(20));
    EXPECT_EQ(groupAge(), SSStringForUI(text("mail_list_time_1h")).format(1).AsStdString())
        << "the group row left open ages with the clock";
    tapRow(0, groupRow(MailType::BattleReport));
    EXPECT_EQ(newestAge(), groupAge());

    // 65 + 60 = 125 minutes, so the open list must now read 2 hours, and so must the group row
    // after going back.
    advance(std::chrono::minutes(60));
    EXPECT_EQ(newestAge(), SSStringForUI(text("mail_list_time_1h")).format(2).AsStdString())
        << "the list left open ages with the clock";
    pressBack();
    settle();
    EXPECT_EQ(groupAge(), SSStringForUI(text("mail_list_time_1h")).format(2).AsStdString());
}
