#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/BattleRecords.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Mail.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/MailJourney.h"
#include "UI/city/main/CMainUI.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/mail/CMailBattleDetailUI.h"
#include "UI/mail/cells/CMailMainCell.h"
#include "UI/mail/detail/CBattleDetailHero.h"
#include "UI/mail/detail/CBattleDetailUser.h"
#include "UI/march/MarchFigures.h"
#include "UI/pve/CBanditFight.h"
#include "UI/pve/CBanditLoseUI.h"
#include "UI/pve/CPveFightResult.h"
#include "app/logic/CGameLogic.h"
#include "config/campaign/CMonsterConfig.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/mail/CMailManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/expedition.h"
#include "net/messages/mail.h"
#include "net/messages/map.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/VideoBattleManager.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <unistd.h>

namespace {

/// The report pages as a player reaches them: the main screen's mail button, the battle group, a report, its
/// detail; and back level by level.
struct MailReportJourney : MailVideoJourney {
    /// Opens the mailbox on the report at `index` of the battle group, newest first.
    void openBattleReport(int index) { openReport(MailType::BattleReport, index); }

    /// Taps the report's detail button and waits for the detail to come.
    void openDetail(Seconds wait = 1s)
    {
        server.forgetReceived();
        tap("m_pButtonInfo");
        ASSERT_TRUE(isOpen<CMailBattleDetailUI>());
        awaitReplies();
        advance(wait);
        awaitReplies();
        step(3);
        settle();
    }

    static size_t rounds() { return CMailBattleDetailUI::_getDialog()->getRounds().size(); }

    /// Hunts the weakest monsters with two heroes, waits for them to come home and answers the record that the
    /// report of the hunt names.
    std::string huntAndNameItsRecord()
    {
        const auto& mails = player().state<sandbox::MailBox>().mails;
        const uint64_t lastBefore = mails.empty() ? 0 : mails.rbegin()->first;
        huntMonster(1, CMSG_REQUEST_MONSTER_POS::Normal, {1001, 1002});
        advance(2s);
        awaitReplies();
        settle();
        std::string record;
        for (const auto& [id, mail] : mails) {
            const size_t at = mail.content.find("\"battle_");
            if (id > lastBefore && mail.type == MailType::MonsterReport && at != std::string::npos)
                record = mail.content.substr(at + 1, mail.content.find('"', at + 1) - at - 1);
        }
        // The heroes come home.
        awaitMarchEnd();
        awaitReplies();
        return record;
    }
};

/// A file of this test's own, gone with it.
struct ScratchFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("mail-reports-" + std::to_string(getpid()) + ".sqlite");

    ~ScratchFile()
    {
        for (const char* suffix : {"", "-wal", "-shm", ".damaged"})
            std::filesystem::remove(path.string() + suffix);
    }
};

} // namespace

TEST_F(MailReportJourney, AReportsDetailComesInItsAnswerAndShowsItsRoundsAndTheBackKeyStepsOut)
{
    openBattleReport(3);
    shot("battle-report-page");
    EXPECT_TRUE(shows("(FEN)Mira"));
    EXPECT_TRUE(isShown("m_pButtonInfo"));
    openDetail();
    ASSERT_EQ(server.count<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, "detail_5001");
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().fileType, BattleReportFileType::Detail);
    EXPECT_EQ(rounds(), 3U) << "the whole battle and its two rounds";
    EXPECT_TRUE(isShown("m_pCheckBox_2"));
    EXPECT_FALSE(isShown("m_pCheckBox_3"));
    shot("battle-detail-journey");

    control<engine::ListView>("m_pListViewAll").scrollToItem(3);
    step();
    tap("m_pCheckBox_1");
    EXPECT_EQ(CMailBattleDetailUI::_getDialog()->getSelected(), 1U);
    shot("battle-detail-round-1");

    pressBack();
    settle();
    EXPECT_FALSE(isOpen<CMailBattleDetailUI>());
    EXPECT_EQ(mailbox().getCurLevel(), 2);
    pressBack();
    settle();
    EXPECT_EQ(mailbox().getCurLevel(), 1);
    pressBack();
    settle();
    pressBack();
    settle();
    EXPECT_FALSE(isOpen<CMailAllUI>());
}

// A lord other than the sample player finds himself where the sample reports speak of the player's own side, in
// the report and in the detail that comes with the answer.
TEST_F(MailReportJourney, ANewLordsReportAndItsDetailNameHimOnHisOwnSide)
{
    host.accountId = "482913377";
    CGameLogic::singleton()->reloadGame();
    enterCity();
    openBattleReport(3);
    // He is in no league: his side bears no league's tag.
    EXPECT_TRUE(shows("Lord 482913377"));
    EXPECT_FALSE(shows("(EMB)Lord 482913377"));
    openDetail();
    ASSERT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, "detail_5001");
    shot("battle-detail-new-lord");
    EXPECT_TRUE(shows("Lord 482913377"));
    EXPECT_FALSE(shows("Aldric"));
}

// A report's line in the list counts the player's soldiers lost and wounded together, and says so: the report it
// opens on lists the two apart, and the line must not read as if all of them were lost.
TEST_F(MailReportJourney, AReportsLineInTheListNamesTheLostAndTheWoundedThatTheReportLists)
{
    openGroup(MailType::BattleReport);
    int row = 0;
    std::string line;
    for (; CMailMainCell* cell = mailRowAt(1, row); ++row) {
        line = textOf(cell->getRootNode()->findDescendant("m_pTextTopic"));
        if (line.find("killed 300") != std::string::npos)
            break;
    }
    ASSERT_NE(mailRowAt(1, row), nullptr) << "no report of the raid that killed 300";
    shot("battle-report-list-lost-and-wounded");
    EXPECT_EQ(line, "Defence against (FEN)Mira killed 300; 50 lost or wounded");
    tapRow(1, row);
    settle();
    EXPECT_EQ(textOf("m_pTextDeftwo"), "25") << "lost";
    EXPECT_EQ(textOf("m_pTextDefthree"), "25") << "wounded";
}

TEST_F(MailReportJourney, ALargeDetailIsFetchedFromTheFileService)
{
    openBattleReport(1);
    const size_t downloads = server.http().received().size();
    openDetail(2s);
    EXPECT_GT(server.http().received().size(), downloads);
    ASSERT_TRUE(isOpen<CMailBattleDetailUI>());
    EXPECT_EQ(rounds(), 6U);
    for (int box = 1; box <= 6; ++box)
        EXPECT_TRUE(isShown("m_pCheckBox_" + std::to_string(box))) << box;
    EXPECT_TRUE(shows("(FEN)Mira")) << "the defender that the report names";
    EXPECT_TRUE(shows("Kingdom #1  X:318  Y:655"));
    // Five-figure counts stand whole inside each player's block, apart from each other.
    std::vector<const CBattleDetailUser*> blocks;
    const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
        if (const auto* block = dynamic_cast<const CBattleDetailUser*>(&node); block && block->isVisible())
            blocks.push_back(block);
        for (const auto& child : node.getChildren())
            collect(*child);
    };
    collect(*scene());
    ASSERT_FALSE(blocks.empty());
    for (const CBattleDetailUser* block : blocks) {
        const engine::Node* list = block->findDescendant("m_pListViewBattlefield");
        ASSERT_NE(list, nullptr);
        // The list of rows clips what leaves it.
        const engine::Rect card = onScreen(*list);
        const std::function<void(const engine::Node&)> rowsOf = [&](const engine::Node& node) {
            if (dynamic_cast<const CBattleDetailHero*>(&node)) {
                std::vector<engine::Rect> counts;
                for (int column = 1; column <= 4; ++column) {
                    const auto* count = dynamic_cast<const engine::Text*>(
                        node.findDescendant("m_pTextBattlefield" + std::to_string(column)));
                    if (!count)
                        continue;
                    counts.push_back(onScreen(*count));
                    EXPECT_LE(count->getTextSize().width, count->getContentSize().width + 0.5F)
                        << count->getString() << " spills out of its column";
                }
                for (size_t i = 0; i < counts.size(); ++i) {
                    EXPECT_LE(counts[i].maxX(), card.maxX() + 0.5F) << "count " << i + 1 << " is cut";
                    if (i > 0) {
                        EXPECT_TRUE(standApart(counts[i - 1], counts[i])) << "counts " << i << " and " << i + 1;
                    }
                }
            }
            for (const auto& child : node.getChildren())
                rowsOf(*child);
        };
        rowsOf(*block);
    }
    shot("battle-detail-large");
}

// The large detail comes from the file service, which knows a file by its name alone: a new lord is given a copy
// under a name of his own that names him on his own side, as his report does, and not the sample lord.
TEST_F(MailReportJourney, ANewLordsLargeDetailFromTheFileServiceNamesHimOnHisOwnSide)
{
    host.accountId = "482913377";
    CGameLogic::singleton()->reloadGame();
    enterCity();
    openBattleReport(1);
    // He is in no league: his side bears no league's tag.
    EXPECT_TRUE(shows("Lord 482913377"));
    EXPECT_FALSE(shows("(EMB)Lord 482913377"));
    const size_t downloads = server.http().received().size();
    openDetail(2s);
    ASSERT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, "detail_5002");
    ASSERT_GT(server.http().received().size(), downloads) << "the detail came from the file service";
    EXPECT_NE(server.http().received().back().path.find("detail_5002_"), std::string::npos)
        << server.http().received().back().path;
    EXPECT_EQ(server.http().received().back().path.find("482913377"), std::string::npos)
        << "the copy's name is drawn, not his number: " << server.http().received().back().path;
    ASSERT_TRUE(isOpen<CMailBattleDetailUI>());
    shot("battle-detail-large-new-lord");
    EXPECT_TRUE(shows("Lord 482913377"));
    EXPECT_FALSE(shows("Aldric"));
}

TEST_F(MailReportJourney, ADetailStillBeingWrittenIsAskedForAgainUntilItComes)
{
    openBattleReport(0);
    openDetail(3s);
    EXPECT_EQ(server.count<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(), 3U);
    ASSERT_TRUE(isOpen<CMailBattleDetailUI>());
    EXPECT_EQ(rounds(), 1U);
}

TEST_F(MailReportJourney, TurningToAReportWithoutADetailClearsTheBarAndTheRevenge)
{
    // An expedition's battle, which may be avenged, just before the skirmish that has no detail.
    MailInfo battle;
    battle.type = MailType::BattleReport;
    battle.title = "Expedition";
    battle.time = static_cast<uint64_t>(sandbox::Server::now()) - 3'200;
    battle.content = R"({"type":8,"detail":"detail_5001","victory":false,)"
                     R"("attack_side":{"name":"Mira","leguage":"FEN","server_id":1,"amount":300,"survival":200},)"
                     R"("defend_side":{"name":"Aldric","leguage":"OAK","server_id":1,"amount":400,"survival":100}})";
    const uint64_t id = sandbox::addMail(player(), battle);
    CMSG_ADD_REVENGE_INFO revenge;
    revenge.entry.mail_id = id;
    revenge.entry.name = "Mira";
    push(revenge);
    advance(2s);
    awaitReplies();

    openBattleReport(2);
    EXPECT_TRUE(isShown("Panel_1"));
    EXPECT_TRUE(isShown("Button_2"));
    EXPECT_FALSE(isShown("m_pButtonInfo"));
    shot("battle-report-revenge");

    settle();
    tap("m_pButtonDown");
    settle();
    EXPECT_TRUE(shows("Mira"));
    EXPECT_FALSE(isShown("Panel_1")) << "the skirmish has no detail";
    EXPECT_FALSE(isShown("m_pButtonInfo"));
    server.forgetReceived();
    mailbox().onBtnRevenge();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REVENGE_SCOUT_REQUEST>(), 0U) << "no revenge on the earlier mail";
}

TEST_F(MailReportJourney, TheReplayButtonOfAMonsterBattlePlaysItsVideo)
{
    openReport(MailType::MonsterReport, 0);
    EXPECT_TRUE(isShown("Button_3"));
    EXPECT_FALSE(isShown("Button_2"));
    shot("monster-battle-report-page");
    server.forgetReceived();
    tap("Button_3");
    ASSERT_TRUE(runUntil([] { return DancerManagerChannel::singleton()->isSceneFlag(); }));
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, "replay_5004");
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().fileType, BattleReportFileType::Video);
    // Above each side of the field stands who fought: the player by his own name, as in a hunt of his own, and the
    // monster by its kind's.
    std::set<std::string> sides;
    ASSERT_TRUE(runUntil([&] {
        sides = {textOf("m_pTextInteraction_1"), textOf("m_pTextInteraction_2")};
        return isShown("m_pTextInteraction_1") && isShown("m_pTextInteraction_2");
    }));
    const std::string tag =
        sandbox::isInSampleLeague(player()) ? server.state<sandbox::SampleLeague>().info.shortName : std::string();
    const std::string hunter = (tag.empty() ? "" : "(" + tag + ")") + player().state<sandbox::Lord>().name;
    EXPECT_EQ(sides, (std::set<std::string>{hunter, text(CMonsterConfig::singleton()->getMonsterConfigInfo(3)->name)}));
    advance(1s);
    shot("monster-battle-video-sides");
    EXPECT_TRUE(playedToTheEnd(1)) << "the video hangs";
}

TEST_F(MailReportJourney, AHuntReplayedFromItsMailEndsInItsResultAndDoneLeavesThePlaybackForTheCity)
{
    // A lost hunt comes in beside the won one of the sample mailbox.
    MailInfo lost;
    lost.type = MailType::MonsterReport;
    lost.title = "The bandits held out";
    lost.time = static_cast<uint64_t>(sandbox::Server::now());
    lost.content =
        R"({"type":8,"bWin":false,"nExp":0,"record_id":"replay_5005",)"
        R"("attack_side":{"server_id":1,"name":"Aldric","leguage":"OAK","amount":5,"kill":0,"loss":5,)"
        R"("survival":0},"defend_side":{"name":"5","server_id":1,"amount":900,"kill":5,"loss":0,"survival":900},)"
        R"("drop":[]})";
    const uint64_t lostId = sandbox::addMail(player(), lost);
    awaitReplies();

    struct Case {
        bool won;
        const char* picture;
    };
    int played = 0;
    for (const Case& each : {Case{true, "mail-hunt-replay-won"}, Case{false, "mail-hunt-replay-lost"}}) {
        SCOPED_TRACE(each.won);
        openGroup(MailType::MonsterReport);
        openMail(MailType::MonsterReport, [&](const MailInfo& mail) { return (mail.id == lostId) != each.won; });
        const MonsterExBattleReport& report = CWorldTrendManager::singleton()->getMonsterExBattleReport();
        ASSERT_EQ(report.bWin, each.won) << "the page handed its report on";
        server.forgetReceived();
        tap("Button_3");
        ASSERT_TRUE(playedToTheEnd(++played)) << "the video hangs";
        EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, report.record_id);
        EXPECT_FALSE(isOpen<CMailAllUI>()) << "the video took the screen";
        EXPECT_FALSE(isOpen<CPveFightResult>()) << "a hunt is no campaign fight";
        if (each.won) {
            ASSERT_TRUE(isOpen<CBanditFight>());
            // The heroes of the fight, with their shares of the experience.
            EXPECT_TRUE(isShown("m_pLayerHero_1"));
            EXPECT_TRUE(isShown("m_pLayerHero_2"));
            EXPECT_FALSE(isShown("m_pLayerHero_3"));
            EXPECT_EQ(textOf("m_pTextExp_1"), "EXP +" + std::to_string(report.nExp / 2));
            EXPECT_EQ(textOf("m_pTextOverNum_1_1"), std::to_string(report.attack_side.amount));
        } else {
            ASSERT_TRUE(isOpen<CBanditLoseUI>());
            EXPECT_FALSE(isOpen<CBanditFight>());
            EXPECT_EQ(textOf("m_pTextOverNum_1_1"), "5");
        }
        advance(6s);
        shot(each.picture);

        tap("m_pButton_2");
        advance(3s);
        EXPECT_FALSE(isOpen<CBanditFight>());
        EXPECT_FALSE(isOpen<CBanditLoseUI>());
        EXPECT_EQ(video()->getBattle(), nullptr) << "done leaves the playback";
        ASSERT_NE(CMainUI::_getDialog(), nullptr);
        EXPECT_TRUE(CMainUI::_getDialog()->isVisible()) << "the city's main screen is back";
    }
}

TEST_F(MailReportJourney, AReportWhoseBodyCannotBeReadShowsAnEmptyPage)
{
    struct Case {
        MailType type;
        const char* body;
    };
    const Case cases[] = {{MailType::BattleReport, R"({"type":"one","detail":"detail_5001"})"},
                          {MailType::BattleReport, "[1,2]"},
                          {MailType::BattleReport, "not json"},
                          {MailType::MonsterReport, R"({"bWin":"yes","record_id":"replay_5001"})"},
                          {MailType::MonsterReport, R"({"attack_side":[]})"}};
    for (const Case& c : cases) {
        MailInfo mail;
        mail.type = c.type;
        mail.time = static_cast<uint64_t>(sandbox::Server::now());
        mail.content = c.body;
        sandbox::addMail(player(), mail);
    }
    advance(2s);
    awaitReplies();
    tap("m_pLayerMail");
    settle();
    for (const MailType type : {MailType::BattleReport, MailType::MonsterReport}) {
        CMailGroup* const group = CMailManager::singleton()->getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox);
        ASSERT_NE(group, nullptr);
        for (size_t index = 0; index < group->getSize(); ++index) {
            CMail* const mail = group->getMailByIndex(index);
            const std::string& body = mail->getData().content;
            if (std::none_of(std::begin(cases), std::end(cases), [&](const Case& c) { return body == c.body; }))
                continue;
            mailbox().onCallBack(CMailUI::getTypeByMail(*mail), mail);
            step();
            const engine::Widget* const page = mailbox().getPageContainer(2);
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(page->getChildrenCount(), 1) << body;
            const auto* list = dynamic_cast<const engine::ListView*>(page->getChildren().front().get());
            ASSERT_NE(list, nullptr) << body;
            EXPECT_EQ(list->getItemCount(), 0) << body;
        }
    }
}

TEST_F(MailReportJourney, AHuntOfThePlayersOwnIsReplayedFromTheButtonOfItsMail)
{
    // The power that the dispatch dialog adds up for these heroes, before any of their soldiers fall.
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    const int power = sumMarchHeroes({heroes.getHeroInfoByID(1001), heroes.getHeroInfoByID(1002)}).power;
    huntMonster(1, CMSG_REQUEST_MONSTER_POS::Normal, {1001, 1002});
    advance(2s);
    awaitReplies();
    settle();

    const auto ownHunt = [](const MailInfo& mail) { return mail.content.find("\"battle_") != std::string::npos; };
    openGroup(MailType::MonsterReport);
    openMail(MailType::MonsterReport, ownHunt);
    shot("mail-own-hunt-page");
    const MonsterExBattleReport& report = CWorldTrendManager::singleton()->getMonsterExBattleReport();
    ASSERT_EQ(report.record_id.rfind("battle_", 0), 0U);
    // The hunters' side is the lord's, with his portrait and the power he sent.
    EXPECT_EQ(report.attack_side.power, power);
    EXPECT_GT(power, 0);
    EXPECT_EQ(report.attack_side.head, GetMainPlayer()->getValue(AttributeNumber::HeadId));
    EXPECT_EQ(report.attack_side.leguage, player().server().state<sandbox::SampleLeague>().info.shortName);
    ASSERT_TRUE(isShown("Button_3"));
    server.forgetReceived();
    tap("Button_3");
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, report.record_id);
}

TEST_F(MailReportJourney, AHuntsDetailsButtonShowsItsFightAsAWholeAndRoundByRound)
{
    huntMonster(1, CMSG_REQUEST_MONSTER_POS::Normal, {1001, 1002});
    advance(2s);
    awaitReplies();
    settle();
    const auto ownHunt = [](const MailInfo& mail) { return mail.content.find("\"battle_") != std::string::npos; };
    openGroup(MailType::MonsterReport);
    openMail(MailType::MonsterReport, ownHunt);
    const MonsterExBattleReport& report = CWorldTrendManager::singleton()->getMonsterExBattleReport();
    ASSERT_FALSE(report.detail_id.empty()) << "the report names its detail";
    ASSERT_TRUE(isShown("Button_1"));

    server.forgetReceived();
    tap("Button_1");
    ASSERT_TRUE(isOpen<CMailBattleDetailUI>());
    awaitReplies();
    advance(1s);
    awaitReplies();
    step(3);
    settle();
    shot("hunt-detail");
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, report.detail_id);
    EXPECT_GE(rounds(), 2U) << "the whole fight and at least one round";
    const auto& whole = CMailBattleDetailUI::_getDialog()->getRounds().front();
    ASSERT_EQ(whole->attackers.size(), 1U) << "the lord's one queue";
    EXPECT_EQ(whole->attackers.front()->items.size(), 2U) << "both heroes that hunted";
    EXPECT_FALSE(whole->defenders.empty()) << "the monsters";
}

// The report of a hunt is kept with the saved world, and so is the fight it opens: after a restart its Details and
// Replay still show that fight, and the next fight takes a name of its own rather than the first one's again.
TEST_F(MailReportJourney, AHuntsDetailsAndReplayStillOpenAfterTheServerRestarts)
{
    ScratchFile file;
    ASSERT_TRUE(server.keepStateIn(file.path));
    const std::string first = huntAndNameItsRecord();
    ASSERT_FALSE(first.empty()) << "the hunt's report names its record";
    advance(1s);
    server.poll();
    {
        // A server started again from the file, as a new process would be, holds the fight under its name, and
        // draws another for the next one.
        sandbox::Server again;
        ASSERT_TRUE(again.keepStateIn(file.path));
        const auto kept = sandbox::replayLookup(again)(first);
        ASSERT_TRUE(kept.has_value()) << "the fight is kept with the saved world";
        EXPECT_EQ(kept->text, sandbox::replayLookup(server)(first)->text);
        const std::string next = sandbox::storeDetail(again, [](const std::string&) { return "{}"; });
        EXPECT_NE(next, first);
    }
    {
        // A world begun afresh, which knows nothing of this one's, names no fight as one of this world.
        sandbox::Server afresh;
        const std::string next = sandbox::storeDetail(afresh, [](const std::string&) { return "{}"; });
        EXPECT_NE(next, first);
        EXPECT_FALSE(sandbox::replayLookup(afresh)(first).has_value());
    }
    server.restart();
    CGameLogic::singleton()->reloadGame();
    enterCity();
    countResults();
    const std::string second = huntAndNameItsRecord();
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, first) << "a fight after the restart is not named as one before it";

    const auto firstHunt = [&](const MailInfo& mail) {
        return mail.content.find("\"" + first + "\"") != std::string::npos;
    };
    openGroup(MailType::MonsterReport);
    openMail(MailType::MonsterReport, firstHunt);
    const MonsterExBattleReport& report = CWorldTrendManager::singleton()->getMonsterExBattleReport();
    ASSERT_EQ(report.record_id, first);
    server.forgetReceived();
    tap("Button_1");
    ASSERT_TRUE(isOpen<CMailBattleDetailUI>());
    awaitReplies();
    advance(1s);
    awaitReplies();
    step(3);
    settle();
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, report.detail_id);
    EXPECT_GE(rounds(), 2U) << "the whole fight and at least one round, as before the restart";
    shot("hunt-detail-after-a-restart");
    pressBack();
    settle();

    ASSERT_TRUE(isShown("Button_3")) << "back on the report's page";
    server.forgetReceived();
    tap("Button_3");
    ASSERT_TRUE(playedToTheEnd(1)) << "the replay of the first hunt";
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, first);
}
