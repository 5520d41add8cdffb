/*
 * Drives the client's mailbox against the sandbox server, from login through fetching, reading,
 * sharing and storing mail to downloading battle reports. The fixture logs in and lets the sample
 * mails arrive; a test then pushes messages or calls the mail manager, lets time and replies pass,
 * and looks at the groups, at the requests the server received or at mail.db. The login sends
 * requests of its own, so tests that count later ones clear the server's record first. Store
 * writes run on another thread, so the file is looked at through the writer or after waiting for
 * it.
 */
#include "Engine/io/FileSystem.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/mail/CMailBattleDetailUI.h"
#include "app/logic/CGameLogic.h"
#include "battle/record/BattleRecordPlayer.h"
#include "config/mail/CMailConfig.h"
#include "data/mail/CBattleReport.h"
#include "data/mail/CMailManager.h"
#include "data/mail/CMailStoreWriter.h"
#include "net/messages/mail.h"

#include <gmock/gmock.h>

#include <future>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// Fights every replay that arrives, as the battle loading screen would.
struct Fights : IBattleReportListener {
    // The listener list is given this object's address, so the object must stay alive and in place
    // while registered; the destructor takes it off the list.
    Fights() { CBattleReport::singleton()->RegListener(this); }
    ~Fights() override { CBattleReport::singleton()->UnRegListener(this); }

    void onFinish(BattleReportFileType kind, bool ok, int) override
    {
        if (!ok || kind != BattleReportFileType::Video)
            return;
        battle::BattleRecordPlayer player;
        results.push_back(player.init(CBattleReport::singleton()->getSource()) == 1 ? player.play(nullptr) : -1);
    }

    std::vector<int> results;
};

/// The sandbox's sample mailbox.
constexpr size_t kSampleMails = 45;

struct Mailbox : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        // The bodies are fetched in timed batches after the id list; without this wait the tests
        // would start with groups that are still filling.
        advance(3s);
        awaitReplies();
    }

    std::vector<MailType> groupTypes() const
    {
        std::vector<MailType> types;
        for (const auto& [order, group] : mail.getTypeMap(E_MAIL_SHOW_TYPE::Mailbox))
            types.push_back(group->getConfig()->id);
        return types;
    }
    /// What the sandbox keeps for the player: its sample mail, and what a test added.
    size_t sampleMailCount() { return player().state<sandbox::MailBox>().mails.size(); }

    size_t mailCount() const
    {
        size_t count = 0;
        for (const auto& [type, group] : mail.getMap(E_MAIL_SHOW_TYPE::Mailbox))
            count += group.getSize();
        return count;
    }

    /// The mails that the store holds for the sample player, once what was asked of it is written.
    static int storedCount()
    {
        int count = 0;
        // The read runs behind the writes already queued and is done when the call returns, which
        // the reference to the local count relies on.
        CMailStoreWriter::singleton().read("mail.db", [&](CMailDBUtil& store) {
            store.createTable("record1001");
            count = store.getDataCount();
        });
        return count;
    }

    CMailManager& mail = *CMailManager::singleton();
};

TEST_F(Mailbox, TheSampleMailIsHeldByGroupAfterLogin)
{
    EXPECT_EQ(mailCount(), kSampleMails);
    CMailGroup* const system = mail.getMailGroup(MailType::System, E_MAIL_SHOW_TYPE::Mailbox);
    ASSERT_NE(system, nullptr) << "kind 150 is a system mail";
    EXPECT_EQ(system->getTopData()->getData().type, MailType::System);
    EXPECT_EQ(mail.getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox)->getUnreadCount(), 19);
    EXPECT_GE(mail.getUnreadCount(), 40);
    std::vector<size_t> sizes;
    // These are the login's own requests: 45 ids at twenty to a request give 20, 20 and 5.
    for (const auto& request : server.all<CMSG_MAILBOX_MAIL_REQUEST>())
        sizes.push_back(request.ids.size());
    EXPECT_THAT(sizes, ElementsAre(20, 20, 5));
}

TEST_F(Mailbox, BodiesAreFetchedTwentyAtATime)
{
    server.forgetReceived();
    CMSG_MAILBOX_MAIL_IDS list;
    for (uint64_t id = 1; id <= 45; ++id)
        list.mails.push_back({id, 0});
    push(list);
    advance(3s);
    std::vector<size_t> sizes;
    for (const auto& request : server.all<CMSG_MAILBOX_MAIL_REQUEST>())
        sizes.push_back(request.ids.size());
    EXPECT_THAT(sizes, ElementsAre(20, 20, 5));
}

TEST_F(Mailbox, ListsSentAgainOrPaddedRunOneFetchOfTheIdsTheyReallyHold)
{
    server.forgetReceived();
    // An id whose body the client already has; it is added to the list below and must not be asked
    // for again.
    const uint64_t held =
        mail.getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox)->getTopData()->getData().id;
    // Nothing of this frame may reach the ids compared at the end.
    player().sendFrame(frameOf(370, "ffff"));
    CMSG_MAILBOX_MAIL_IDS list;
    for (uint64_t id = 1'001; id <= 1'045; ++id)
        list.mails.push_back({id, 0});
    list.mails.push_back({held, 0});
    list.mails.push_back({0, 0});
    // The list comes three times, a few frames apart, so the repeats arrive close behind the
    // first. Three separate fetches of 45 ids would make nine requests instead of three.
    for (int resend = 0; resend < 3; ++resend) {
        player().send(list);
        awaitReplies();
        step(7);
    }
    advance(5s);

    std::vector<uint64_t> asked;
    for (const auto& request : server.all<CMSG_MAILBOX_MAIL_REQUEST>())
        asked.insert(asked.end(), request.ids.begin(), request.ids.end());
    std::vector<uint64_t> expected;
    for (uint64_t id = 1'001; id <= 1'045; ++id)
        expected.push_back(id);
    EXPECT_EQ(asked, expected) << "each new id once, in order, by one fetch";
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_REQUEST>(), 3U);
}

TEST_F(Mailbox, AShareSendsTheCompactJsonOfItsTarget)
{
    const CMail& report = *mail.getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox)->getTopData();
    report.share(ChatChannel::World, 0, 0);
    awaitReplies();
    // Zero player and server ids are left out of the text, which ends in a newline.
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().text, "{\"channel\":1}\n");
    // The largest 64-bit id shows that the number is written unsigned and in full: a signed
    // conversion would give -1, and a double would lose the last digits.
    report.share(ChatChannel::Personal, UINT64_MAX, 7);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().text,
              "{\"channel\":3,\"player_id\":18446744073709551615,\"server_id\":7}\n");
}

TEST_F(Mailbox, AFavouriteReadInABatchIsReadInBothLists)
{
    CMailGroup& reports = *mail.getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox);
    // The same mail now stands in two lists, so reading it through one must lower the unread count
    // of both.
    reports.getTopData()->favoriteMail();
    CMailGroup& favourites = *mail.getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Favorites);
    EXPECT_EQ(favourites.getUnreadCount(), 3) << "two sample favourites and this one";

    awaitReplies();
    server.forgetReceived();
    // Taken before the batch, which brings the count to 0; with n unread mails the server then has
    // to see n + 1 operations.
    const auto unread = static_cast<size_t>(reports.getUnreadCount());
    MailSelection all;
    all.set();
    mail.readBatchMail(all, false, MailType::BattleReport);
    awaitReplies();
    EXPECT_EQ(reports.getUnreadCount(), 0);
    EXPECT_EQ(favourites.getUnreadCount(), 0);
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_OPERATION>(), unread + 1U) << "one for each mail, one for the batch";
    EXPECT_FALSE(reports.getTopData()->deleteMail()) << "a favourite stays";

    CMailGroup& system = *mail.getMailGroup(MailType::SystemNotice, E_MAIL_SHOW_TYPE::Mailbox);
    system.getTopData()->favoriteMail();
    system.readAllMail();
    EXPECT_EQ(mail.getMailGroup(MailType::SystemNotice, E_MAIL_SHOW_TYPE::Favorites)->getUnreadCount(), 0);
}

TEST_F(Mailbox, AttachmentsThatTheTablesDoNotHoldAreDroppedAsTheMailArrives)
{
    constexpr uint32_t kNoSuchId = 3'000'000'001;
    MailInfo gift;
    gift.type = MailType::SystemNotice;
    // The counts differ, so they alone tell which attachments stayed: 2 and 5, the item and the
    // hero with the unknown id, are dropped, and 1, 3, 4 and 6 keep their order.
    gift.accessory = {{.kind = MailAccessory::kItem, .id = sample::kSmallFood, .count = 1},
                      {.kind = MailAccessory::kItem, .id = kNoSuchId, .count = 2},
                      {.kind = MailAccessory::kItem, .id = sample::kPlainSword * 1000 + 7, .count = 3},
                      {.kind = MailAccessory::kHero, .id = sample::kHeroAldric, .count = 4},
                      {.kind = MailAccessory::kHero, .id = kNoSuchId, .count = 5},
                      {.kind = 1, .id = 5, .count = 6}};
    gift.id = sandbox::addMail(player(), gift);
    CMSG_MAILBOX_MAIL bodies;
    bodies.mails = {gift};
    push(bodies);

    const CMail* const kept = mail.getMailGroup(MailType::SystemNotice, E_MAIL_SHOW_TYPE::Mailbox)->findMail(gift.id);
    ASSERT_NE(kept, nullptr);
    std::vector<uint32_t> counts;
    for (const MailAccessory& attachment : kept->getData().accessory)
        counts.push_back(attachment.count);
    EXPECT_THAT(counts, ElementsAre(1, 3, 4, 6));
}

TEST_F(Mailbox, MailWrittenNowIsReadBackAtTheNextLogin)
{
    MailInfo awkward;
    awkward.type = MailType::ScoutReport;
    awkward.senderName = "O'Neil \"x\" 🏰";
    awkward.title = "'); delete from record1001; --";
    // The s suffix keeps the zero byte and what follows it; a plain literal would end at "nul".
    awkward.content = "nul\0inside"s;
    awkward.accessory.assign(120, {.kind = MailAccessory::kItem, .id = sample::kSmallFood, .count = 1});
    const uint64_t id = sandbox::addMail(player(), awkward);
    awkward.id = id;
    awkward.receiverID = 1001;
    CMSG_MAILBOX_MAIL bodies;
    bodies.mails = {awkward};
    push(bodies);

    CGameLogic::singleton()->reloadGame();
    // Cleared between the reload and the new login, so the zero at the end speaks for the second
    // login alone. The server still lists this mail, hence a body missing from the store would be
    // asked for.
    server.forgetReceived();
    logIn();
    advance(3s);
    awaitReplies();
    const CMail* const stored = mail.getMailGroup(MailType::ScoutReport, E_MAIL_SHOW_TYPE::Mailbox)->findMail(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getData(), awkward);
    EXPECT_EQ(server.count<CMSG_MAILBOX_MAIL_REQUEST>(), 0U) << "every body was on the device";
}

TEST_F(Mailbox, StaleStoredMailLeavesThirtyAtATime)
{
    std::vector<MailInfo> stale(40);
    for (size_t i = 0; i < stale.size(); ++i)
        stale[i].id = 100 + i;
    // The callback runs later on the writer's thread, so it takes the mails by value.
    CMailStoreWriter::singleton().write("mail.db", [stale](CMailDBUtil& store) { store.insertData(stale); });
    ASSERT_EQ(storedCount(), 85);

    // The first login takes away 30 of the 40 stale mails, 85 - 30 = 55, and the second the
    // remaining 10, 55 - 10 = 45.
    for (const int expected : {55, 45}) {
        CGameLogic::singleton()->reloadGame();
        logIn();
        advance(3s);
        awaitReplies();
        EXPECT_EQ(storedCount(), expected);
        EXPECT_EQ(mailCount(), kSampleMails) << "stale mail is never shown";
    }
}

TEST_F(Mailbox, NewMailsReachTheStoreWithoutTheFramesWaitingForTheDisk)
{
    // The store is kept busy, as a slow disk would keep it, while a burst of mails comes and is due to be saved.
    std::promise<void> diskFree;
    CMailStoreWriter& writer = CMailStoreWriter::singleton();
    // Holds the writer inside this callback until diskFree is set, so later writes queue behind
    // it. The shared future can be copied along with the callback, which a plain one cannot.
    writer.write("mail.db", [busy = diskFree.get_future().share()](CMailDBUtil&) { busy.wait(); });
    CMSG_MAILBOX_MAIL bodies;
    for (uint64_t id = 70'000; id < 70'200; ++id) {
        MailInfo burst;
        burst.id = id;
        burst.type = MailType::BattleReport;
        burst.receiverID = 1001;
        bodies.mails.push_back(burst);
    }
    push(bodies);
    advance(3s);
    EXPECT_EQ(mailCount(), kSampleMails + 200) << "the frames went on and showed the mails";
    // The busy write, and at least one write of the burst behind it; a write the login asked for may still wait
    // before them, as the frames that carried it happened to fall.
    EXPECT_GE(writer.pending(), 2U) << "the mails wait for the store behind what keeps it busy";

    // Must come before storedCount: its read waits behind the blocked write and would otherwise
    // not return.
    diskFree.set_value();
    EXPECT_EQ(storedCount(), static_cast<int>(kSampleMails + 200)) << "a read sees every write asked before it";
    EXPECT_EQ(writer.pending(), 0U);
}

TEST_F(Mailbox, AnotherAccountInheritsNoMail)
{
    mail.getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox)->getTopData()->favoriteMail();
    host.accountId = "1002";
    CGameLogic::singleton()->reloadGame();
    logIn();
    advance(3s);
    awaitReplies();
    EXPECT_EQ(mail.getFavoriteMailCount(), 2U) << "the new account's own sample favourites, not this one";
    EXPECT_EQ(mailCount(), kSampleMails) << "the new account's own sample mail";
    for (const auto& [type, group] : mail.getMap(E_MAIL_SHOW_TYPE::Mailbox)) {
        // The number of mails would not tell the accounts apart, as both have 45 sample mails; the
        // receiver does.
        for (size_t i = 0; i < group.getSize(); ++i)
            EXPECT_EQ(group.getMailByIndex(i)->getData().receiverID, 1002U);
    }
}

TEST_F(Mailbox, AQuickReconnectFetchesOnlyNewMail)
{
    server.forgetReceived();
    server.dropConnections();
    // A mail that comes while the game is away is named only by the id list of the reconnect.
    MailInfo late;
    late.type = MailType::SystemNotice;
    sandbox::addMail(player(), late);
    // Without the quick login the counts below would describe a full login, so the test stops here
    // if it does not begin.
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(4s);
    awaitReplies();
    // The fetch waits some frames after the list, which may come among the last of the login's state.
    advance(1s);
    // Stops at a wrong count, since the next line reads a request that must exist. One request
    // with one id means that the 45 mails already held were not asked for again.
    ASSERT_EQ(server.count<CMSG_MAILBOX_MAIL_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_REQUEST>().ids.size(), 1U);
    EXPECT_EQ(mailCount(), kSampleMails + 1);
}

TEST_F(Mailbox, ASharedMailShowsNothingOfTheMailViewedBefore)
{
    CMSG_SYNC_LEAGUE_EXPEDITION_MAIL record;
    record.mail.id = 77;
    record.mail.senderName = "Earlier";
    record.mail.accessory = {{.kind = 1, .id = 2, .count = 3}};
    // The sender, the attachment and this flag are set because the shared result below fills none
    // of them; whatever the view kept of them would show.
    setMailFlag(record.mail, MailFlagType::AccessoryCollected);
    push(record);
    EXPECT_EQ(mail.getViewMail()->getData().senderName, "Earlier");

    CMSG_CHAT_READ_SHARE_MAIL_RESULT shared;
    shared.type = MailType::BattleReport;
    shared.id = 78;
    shared.title = "shared";
    push(shared);
    // Built from a fresh MailInfo, so the comparison also covers the fields that have to be back
    // at their defaults.
    MailInfo expected;
    expected.type = MailType::BattleReport;
    expected.id = 78;
    expected.title = "shared";
    EXPECT_EQ(mail.getViewMail()->getData(), expected);
}

TEST_F(Mailbox, AReplayIsDownloadedStoredAndFoughtOnce)
{
    // Has to exist before the request, or the download could finish with no one listening.
    Fights fights;
    mail.requestBattleReport("replay_5001", BattleReportFileType::Video);
    awaitReplies();
    advance(1s);
    EXPECT_THAT(fights.results, ElementsAre(1)) << "the attackers win";
    const size_t downloads = server.http().received().size();
    // The player's own copy, under the name that the server handed him.
    const std::string path = server.http().received().back().path;
    const std::string own = path.substr(path.rfind('/') + 1);
    EXPECT_TRUE(own.starts_with("replay_5001_")) << own;
    EXPECT_TRUE(engine::FileSystem::readFile(CBattleReport::downloadDir() + own));

    // Asked for by its stored name, the replay is taken from the file: one step is enough, no
    // download is added, and the second 1 is the same fight run again.
    CBattleReport::singleton()->requestDownload(own.c_str(), BattleReportFileType::Video);
    step();
    EXPECT_THAT(fights.results, ElementsAre(1, 1));
    EXPECT_EQ(server.http().received().size(), downloads);
}

TEST_F(Mailbox, AReportNameFromOutsideTouchesNoFile)
{
    CMSG_BATTLE_DETAIL_REPORT answer;
    // Joined to the download folder, this name would climb out of it to the mail store.
    answer.name = "../mail.db";
    answer.result = CMSG_BATTLE_DETAIL_REPORT::Result::Content;
    answer.content = sandbox::packReplay("{}");
    answer.fileType = BattleReportFileType::Detail;
    const std::string store = engine::FileSystem::instance().writableDir() + "mail.db";
    // The store is written on a thread of its own: its file is compared once nothing is left to write.
    CMailStoreWriter& writer = CMailStoreWriter::singleton();
    writer.waitUntilWritten();
    const auto before = engine::FileSystem::readFile(store);
    push(answer);
    writer.waitUntilWritten();
    EXPECT_EQ(engine::FileSystem::readFile(store), before);
    EXPECT_TRUE(shows(text("msg_mail_battledetail_create")));
}

TEST_F(Mailbox, ADetailIsSentInsideItsAnswerUnlessItIsTooLargeForTheFrame)
{
    struct Case {
        const char* name;
        CMSG_BATTLE_DETAIL_REPORT::Result result;
    };
    for (const Case& c : {Case{"detail_5001", CMSG_BATTLE_DETAIL_REPORT::Result::Content},
                          Case{"detail_5002", CMSG_BATTLE_DETAIL_REPORT::Result::Download}}) {
        mail.requestBattleReport(c.name, BattleReportFileType::Detail);
        awaitReplies();
        const std::string& frame = player().lastSent().at(CMSG_BATTLE_DETAIL_REPORT::kId);
        EXPECT_EQ(CMSG_BATTLE_DETAIL_REPORT::fromFrame(frame.data()).result, c.result) << c.name;
        EXPECT_LE(frame.size(), size_t{UINT16_MAX}) << c.name;
    }
    // The large one is a real file of the service, within what the game takes.
    const std::string file = sandbox::packReplay(sandbox::replayFiles().at("detail_5002"));
    // Over 65535 bytes even when packed, the file cannot go in one frame, which is why the answer
    // for it says Download.
    EXPECT_GT(file.size(), size_t{UINT16_MAX});
    EXPECT_LE(file.size(), CBattleReport::kUsualMostFileBytes);
    EXPECT_LE(sandbox::replayFiles().at("detail_5002").size(), CBattleReport::kUsualMostTextBytes);
}

TEST_F(Mailbox, ADetailStillBeingWrittenArrivesAfterTwoRetries)
{
    server.forgetReceived();
    mail.requestDetailBattle("detail_5003", 0);
    advance(3s);
    EXPECT_EQ(server.count<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(), 3U);
    EXPECT_FALSE(shows(text("msg_mail_battledetail_create")));
    EXPECT_TRUE(isOpen<CMailBattleDetailUI>());
    EXPECT_GT(CMailBattleDetailUI::_getDialog()->getRounds().size(), 0U);
}

TEST_F(Mailbox, ThreeNotReadyAnswersEndTheWait)
{
    // Replaces the sandbox's answer for this test with one that stays NotReady, repeating the name
    // and file type of the request.
    server.on<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(sandbox::kOwnAlone, [](sandbox::Player& player, const auto& request) {
        CMSG_BATTLE_DETAIL_REPORT answer;
        answer.name = request.name;
        answer.result = CMSG_BATTLE_DETAIL_REPORT::Result::NotReady;
        answer.fileType = request.fileType;
        player.send(answer);
    });
    server.forgetReceived();
    mail.requestDetailBattle("detail_5001", 0);
    advance(3s);
    // The first request and two retries, as for a report that is ready at the third answer. Here
    // the third is NotReady too, so the client stops asking and shows the message.
    EXPECT_EQ(server.count<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(), 3U);
    EXPECT_TRUE(shows(text("msg_mail_battledetail_create")));
}

} // namespace
