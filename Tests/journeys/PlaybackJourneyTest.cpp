#include "Engine/io/FileSystem.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Sandbox/server/features/Campaign.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Mail.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/VideoJourney.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/pve/CBanditFight.h"
#include "UI/pve/CBanditLoseUI.h"
#include "UI/pve/CPveFightDetailInfo.h"
#include "UI/pve/CPveFightResult.h"
#include "UI/pve/CPveMainUI.h"
#include "UI/pve/CPvePassChapterUI.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/BattleLoadingUI.h"
#include "app/screens/SceneChangeUI.h"
#include "base/JsonDocument.h"
#include "base/core/DancerManager.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/campaign/CPveConfig.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/mail/CBattleReport.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailGroup.h"
#include "data/mail/CMailManager.h"
#include "data/pve/CPveManager.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"
#include "net/messages/map.h"
#include "net/messages/march.h"
#include "net/messages/pve.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/VideoBattleManager.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>
#include <vector>

using namespace playback;

namespace {

/// Battle videos in the whole game.
struct Playback : VideoJourney {
    /// What the mail screen's replay button does: the loading screen, then the request through the mail manager.
    void replay(const char* name)
    {
        BattleLoadingUI::showUI({}, {}, true);
        CMailManager::singleton()->requestBattleReport(name, BattleReportFileType::Video);
    }

    static bool mainScreenShown() { return CMainUI::_getDialog() != nullptr && CMainUI::_getDialog()->isVisible(); }

    size_t downloads() { return server.http().received().size(); }
    /// The name under which the file service handed the game its latest file: the player's own copy.
    std::string lastDownloaded()
    {
        const std::string path = server.http().received().back().path;
        return path.substr(path.rfind('/') + 1);
    }
};

// The fight runs on a thread of its own, for which each frame waits: a record plays in the same frames each time, also
// while the machine is busy, where a frame that came before its batch was fought showed nothing, and a video took the
// more frames the busier the machine was.
TEST_F(Playback, ARecordPlaysInTheSameFramesOnABusyMachineAsOnAQuietOne)
{
    std::vector<int> frames;
    for (const bool busy : {false, true, false, true}) {
        std::atomic<bool> done = false;
        std::vector<std::jthread> load;
        for (unsigned i = 0; busy && i < std::max(4U, std::thread::hardware_concurrency()); ++i)
            load.emplace_back([&done] {
                while (!done)
                    continue;
            });
        const int before = results;
        video()->playLocalJsonFile("battles/melee.json");
        int count = 0;
        const bool ended = runUntil([&] {
            ++count;
            return results > before && !video()->isWorkerRunning();
        });
        done = true;
        ASSERT_TRUE(ended) << "the video hangs";
        frames.push_back(count);
        video()->exitPlay();
        step(2);
    }
    EXPECT_THAT(frames, testing::Each(frames.front()));
}

TEST_F(Playback, AMailReplayIsDownloadedOnceAndPlayedTwice)
{
    const size_t before = downloads();
    replay("replay_5001");
    ASSERT_TRUE(runUntil([] { return DancerManagerChannel::singleton()->isSceneFlag(); }));
    for (int i = 0; i < 10; ++i)
        step();
    EXPECT_EQ(video()->queuedEvents(), 0U) << "the video waits for the loading screen";
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    EXPECT_EQ(downloads(), before + 1);
    EXPECT_EQ(server.count<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(), 1U);
    EXPECT_TRUE(lastDownloaded().starts_with("replay_5001_")) << lastDownloaded();
    EXPECT_TRUE(engine::FileSystem::readFile(CBattleReport::downloadDir() + lastDownloaded()));
    EXPECT_FALSE(isOpen<BattleLoadingUI>());

    // The result's done button leaves the video for the main screen.
    DancerManagerChannel::singleton()->onEvent(kExitVideo, nullptr);
    advance(3s);
    EXPECT_EQ(video()->getBattle(), nullptr);
    EXPECT_TRUE(mainScreenShown());

    // The second time the stored file is played: the server is asked, the file service is not.
    replay("replay_5001");
    ASSERT_TRUE(playedToTheEnd(2)) << "the video hangs";
    EXPECT_EQ(downloads(), before + 1);
    EXPECT_EQ(server.count<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(), 2U);
}

TEST_F(Playback, AVideoReleasedWithoutItsExitLeavesNothingForTheNextReplay)
{
    replay("replay_5001");
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    // Ended by its release alone, the video takes its actors with it and gives the screen back.
    video()->exitPlay();
    EXPECT_FALSE(Core::DancerManager::singleton()->doesDancerExist(kSceneID));
    advance(3s);
    EXPECT_TRUE(mainScreenShown());

    replay("replay_5001");
    ASSERT_TRUE(runUntil([] { return DancerManagerChannel::singleton()->isSceneFlag(); }));
    ASSERT_TRUE(playedToTheEnd(2)) << "the second video hangs";
    DancerManagerChannel::singleton()->onEvent(kExitVideo, nullptr);
    advance(3s);
    EXPECT_TRUE(mainScreenShown());
}

TEST_F(Playback, AReplayTheFileServiceLacksClosesTheLoadingScreenWithATip)
{
    server.on<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(sandbox::kOwnAlone, [](sandbox::Player& player, const auto& request) {
        CMSG_BATTLE_DETAIL_REPORT answer;
        answer.name = request.name;
        answer.result = CMSG_BATTLE_DETAIL_REPORT::Result::Download;
        answer.fileType = request.fileType;
        player.send(answer);
    });
    replay("replay_gone");
    // The file service answers on its own thread.
    ASSERT_TRUE(runUntil([] { return !isOpen<BattleLoadingUI>(); }));
    advance(1s);
    EXPECT_TRUE(shows(text("msg_mail_battledetail_delete")) || shows(text("msg_mail_battledetail_create")));
    EXPECT_EQ(video()->getBattle(), nullptr);
    EXPECT_TRUE(mainScreenShown());
}

TEST_F(Playback, AVideoGoesOnWhenTheLoadingScreenIsTappedAway)
{
    // The tap-to-close panel closes the screen without its close callback: the video must start all the same.
    video()->setRecordText(engine::FileSystem::instance().read("battles/duel.json").value_or(""));
    BattleLoadingUI::showUI({}, {}, true);
    video()->beginPlayVedio();
    ASSERT_TRUE(runUntil([] { return DancerManagerChannel::singleton()->isSceneFlag(); }));
    BattleLoadingUI::closeUI(false);
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs behind a closed loading screen";
}

TEST_F(Playback, AVideoStartedWhileTheLastOnesCloudsCloseIsNotEndedByThem)
{
    video()->playLocalJsonFile("battles/duel.json");
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    // The result's done button draws the clouds over the video; the next one starts before they have closed.
    DancerManagerChannel::singleton()->onEvent(kExitVideo, nullptr);
    step();
    ASSERT_TRUE(isOpen<SceneChangeUI>());
    video()->exitPlay();
    video()->playLocalJsonFile("battles/duel.json");
    ASSERT_TRUE(runUntil([] { return isOpen<SceneCSBUI>(); }));
    advance(3s);
    EXPECT_TRUE(isOpen<SceneCSBUI>()) << "the clouds of the video before ended this one";
    ASSERT_TRUE(playedToTheEnd(2)) << "the second video hangs";
}

TEST_F(Playback, ASoftRestartInTheMiddleOfAVideoEndsIt)
{
    video()->setRecordText(engine::FileSystem::instance().read("battles/melee.json").value_or(""));
    video()->beginPlayVedio();
    ASSERT_TRUE(runUntil([] { return video()->queuedEvents() > 3; }));
    for (int i = 0; i < 40; ++i)
        step();
    EXPECT_TRUE(video()->isWorkerRunning());
    CGameLogic::singleton()->reloadGame();
    EXPECT_FALSE(video()->isWorkerRunning());
    EXPECT_EQ(video()->getBattle(), nullptr);
    enterCity();
    EXPECT_TRUE(mainScreenShown());
    // And the next video plays.
    countResults();
    video()->setRecordText(engine::FileSystem::instance().read("battles/duel.json").value_or(""));
    video()->beginPlayVedio();
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
}

} // namespace

namespace {

TEST_F(Playback, ACampaignFightIsPlayedFromTheRecordTheServerMade)
{
    // As the stage's attack button does: the loading screen, then the fight request.
    BattleLoadingUI::showUI({}, {}, true);
    CMSG_PVE_FIGHT_REQUEST fight;
    fight.stageId = 10101;
    fight.heroIds = {1001};
    MessageSubject::singleton()->sendMessage(fight);
    awaitReplies();
    const auto& answer = server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>();
    EXPECT_EQ(answer.fileType, BattleReportFileType::Video);
    EXPECT_THAT(answer.name, testing::StartsWith("battle_"));
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    EXPECT_EQ(video()->getPVEID(), -1) << "the record player is released at the result";
}

} // namespace

namespace {

TEST_F(Playback, AMonsterHuntLeavesAMailWhoseFightPlaysFromTheServersRecord)
{
    CMSG_ENABLE_VIEW enable;
    enable.enable = 1;
    sendMessage(enable);
    CMSG_REQUEST_MONSTER_POS search;
    search.level = 1;
    sendMessage(search);
    awaitReplies();
    const auto& sent = player().lastSent();
    ASSERT_TRUE(sent.contains(CMSG_RESPONSE_MONSTER_POS::kId));
    const auto found = CMSG_RESPONSE_MONSTER_POS::fromFrame(sent.at(CMSG_RESPONSE_MONSTER_POS::kId).data());
    ASSERT_EQ(found.found, 1);
    const auto& castle = player().state<sandbox::CastleTile>();
    CMSG_START_MARCH march;
    march.marchType = 2;
    march.targetId = sandbox::homeRealm(server).objectAt(found.x, found.y);
    march.x = found.x;
    march.y = found.y;
    march.heroIds = {1001, 1002};
    const uint32_t kind = sandbox::homeRealm(server).monsters.at(march.targetId).typeId;
    const auto soldiersOf = [&](const auto& heroSoldiers) {
        int sum = 0;
        for (const int heroId : march.heroIds)
            sum += heroSoldiers(heroId);
        return sum;
    };
    const auto kept = [&](int heroId) { return sandbox::findHero(player(), heroId)->army.amount; };
    const auto shown = [](int heroId) {
        return static_cast<int>(HeroDataManager::singleton()->getHeroInfoByID(heroId)->soldierAmount);
    };
    const int soldiersSent = soldiersOf(kept);
    sendMessage(march);
    awaitReplies();
    awaitMarchEnd();
    advance(std::chrono::seconds(1));
    awaitReplies();

    // The hunt's mail names the record of its fight.
    const auto& mails = player().state<sandbox::MailBox>().mails;
    const auto report = std::find_if(mails.begin(), mails.end(), [](const auto& entry) {
        return entry.second.type == MailType::MonsterReport &&
               entry.second.content.find("\"record_id\":\"battle_") != std::string::npos;
    });
    ASSERT_NE(report, mails.end());
    const std::string& content = report->second.content;
    // Its sides stand where the fight was: the hunters' castle and the monster's tile, in the realm of the march.
    Json::Value body;
    ASSERT_TRUE(Json::Reader().parse(content, body));
    EXPECT_EQ(body["attack_side"]["server_id"].asInt(), sandbox::kHomeKingdom);
    EXPECT_EQ(body["attack_side"]["posx"].asInt(), castle.x);
    EXPECT_EQ(body["attack_side"]["posy"].asInt(), castle.y);
    EXPECT_EQ(body["defend_side"]["server_id"].asInt(), sandbox::kHomeKingdom);
    EXPECT_EQ(body["defend_side"]["posx"].asInt(), found.x);
    EXPECT_EQ(body["defend_side"]["posy"].asInt(), found.y);
    EXPECT_EQ(body["defend_side"]["power"].asInt(), CMonsterConfig::singleton()->getMonsterConfigInfo(kind)->power);
    // The heroes lead back the survivors that it counts, and the game shows them so.
    EXPECT_EQ(body["attack_side"]["amount"].asInt(), soldiersSent);
    const int survivors = body["attack_side"]["survival"].asInt();
    ASSERT_LT(survivors, soldiersSent) << "the hunt costs soldiers";
    EXPECT_EQ(soldiersOf(kept), survivors);
    EXPECT_EQ(soldiersOf(shown), survivors);
    const size_t start = content.find("battle_");
    const std::string name = content.substr(start, content.find('"', start) - start);

    int monster = -1;
    std::set<std::string> sides;
    video()->onRegisterTutorialEvent(&monster, kShowResult, [&](const Core::DancerID&, Core::DataStream&) {
        monster = video()->getMonsterID();
        sides = {textOf("m_pTextInteraction_1"), textOf("m_pTextInteraction_2")};
        return false;
    });
    const size_t before = downloads();
    replay(name.c_str());
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    EXPECT_EQ(downloads(), before + 1);
    EXPECT_EQ(static_cast<uint32_t>(monster), kind) << "a monster's record names its monster";
    // Above each side of the field stands who fought: the hunter by his name, the monster by its kind's.
    const std::string monsterName = text(CMonsterConfig::singleton()->getMonsterConfigInfo(kind)->name);
    const std::string hunter =
        "(" + server.state<sandbox::SampleLeague>().info.shortName + ")" + player().state<sandbox::Lord>().name;
    EXPECT_EQ(sides, (std::set<std::string>{hunter, monsterName}));
    video()->onUnregisterTutorialEvent(&monster, kShowResult);
}

} // namespace

namespace {

/// A campaign fight from the stage's attack to its result card.
struct CampaignResult : Playback {
    /// As the stage's attack button does: the loading screen, then the fight through the campaign manager, which
    /// remembers the stage for the way back.
    void attack(int stageId, std::vector<unsigned> heroIds)
    {
        BattleLoadingUI::showUI({}, {}, true);
        CPveManager::singleton()->doFightRevenge(CPveConfig::singleton()->getPointInfo(stageId), heroIds);
        awaitReplies();
    }

    /// Plays the video to its card, and lets the card's panel slide in and its bars fill for `settling`.
    CPveFightResult& playToTheCard(int videos = 1, Seconds settling = 5s)
    {
        EXPECT_TRUE(playedToTheEnd(videos)) << "the video hangs";
        if (!isOpen<CPveFightResult>())
            throw std::runtime_error("no result card");
        advance(settling);
        return *CPveFightResult::_getDialog();
    }

    static const CMSG_PVE_FIGHT_RESULT& lastResult(sandbox::Player& player)
    {
        static CMSG_PVE_FIGHT_RESULT result;
        result = CMSG_PVE_FIGHT_RESULT::fromFrame(player.lastSent().at(CMSG_PVE_FIGHT_RESULT::kId).data());
        return result;
    }
};

TEST_F(CampaignResult, AWonFightShowsItsStarsRewardsAndHeroesThenDetailsReplayAndDone)
{
    // The lesser hero is ten short of its next level, which the fight's experience passes.
    HeroInfo& rising = player().state<sandbox::Heroes>().owned.at(1006);
    rising.exp = 90;
    attack(10101, {1001, 1006});
    const CMSG_PVE_FIGHT_RESULT sent = lastResult(player());
    ASSERT_EQ(sent.result, 1) << "the sample's best hero wins the first stage";
    // The panel comes at 2.5 seconds, the bars start half a second later, and a full bar shows its level-up.
    CPveFightResult& card = playToTheCard(1, 3.35s);
    shot("pve-result-filling");
    advance(0.3s);
    shot("pve-result-level-up");
    advance(2s);
    EXPECT_EQ(card.getKind(), CPveFightResult::Kind::Won);
    EXPECT_NEAR(control<engine::LoadingBar>("m_pLoadingBar_2").getPercent(), 10.0f / 300 * 100, 0.5)
        << "the risen hero's bar ends at its share of the next level";
    shot("pve-result-win");
    EXPECT_TRUE(shows("Victory!"));
    EXPECT_TRUE(shows("Win and keep 30% of your troops"));
    EXPECT_EQ(isShown("m_pPanelPveLight_3"), sent.stars == 3);
    EXPECT_TRUE(shows("Rough Ore"));
    EXPECT_TRUE(shows("+20 exp"));
    EXPECT_EQ(textOf("m_pTextHeroLv_2"), "2") << "the hero's level rolled up to its new one";
    tap("m_pButton_3");
    ASSERT_TRUE(isOpen<CPveFightDetailInfo>());
    shot("pve-result-detail");
    pressBack();
    step();
    EXPECT_FALSE(isOpen<CPveFightDetailInfo>());
    tap("m_pButton_2");
    EXPECT_FALSE(isOpen<CPveFightResult>());
    playToTheCard(2);
    tap("m_pButton_1");
    advance(3s);
    EXPECT_FALSE(isOpen<CPveFightResult>());
    EXPECT_EQ(video()->getBattle(), nullptr);
    EXPECT_TRUE(isOpen<CPveMainUI>()) << "back home, the campaign map opens again";
}

TEST_F(CampaignResult, TheGamesOwnBattleShowsTheStarsAndFiguresItsTroopsEarned)
{
    // The guide's first battle: no server reports it, so the card counts what the battle left.
    video()->playLocalJsonFile("battles/melee.json");
    CPveFightResult& card = playToTheCard();
    shot("pve-result-own-battle");
    EXPECT_EQ(card.getKind(), CPveFightResult::Kind::Won);
    const PveFightData& fight = CWorldTrendManager::singleton()->getPveFightData();
    const uint32_t troops = fight.figures[0], left = fight.figures[2];
    ASSERT_GT(troops, 0u) << "the watched side's troops are not counted";
    EXPECT_LE(left, troops);
    EXPECT_EQ(fight.figures[1], fight.figures[3] - fight.figures[5]) << "the slain are the enemy's losses";
    int stars = 0;
    for (int star = 0; star < 3; ++star)
        stars += left >= CPveConfig::singleton()->getPassCondition(star) * troops ? 1 : 0;
    EXPECT_GT(stars, 0) << "a won battle that kept " << left << " of " << troops << " troops";
    EXPECT_EQ(fight.stars, stars);
    for (int star = 1; star <= 3; ++star)
        EXPECT_EQ(isShown("m_pPanelPveLight_" + std::to_string(star)), stars >= star) << "star " << star;
    EXPECT_TRUE(shows("No rewards this time"));
}

TEST_F(CampaignResult, AFirstClearThatEndsAChapterPlaysTheChapterBeforeTheCardCloses)
{
    // The whole sample team against the last stage of the first chapter.
    attack(10104, {1001, 1002, 1003, 1006});
    const CMSG_PVE_FIGHT_RESULT sent = lastResult(player());
    ASSERT_EQ(sent.result, 1);
    ASSERT_FALSE(sent.firstClearRewards.empty());
    CPveFightResult& card = playToTheCard();
    EXPECT_EQ(card.getKind(), CPveFightResult::Kind::FirstClear);
    EXPECT_TRUE(shows("First clear!"));
    EXPECT_TRUE(shows("+240 exp")) << "a first clear gives the stage's first experience";
    EXPECT_TRUE(shows("Piece of Plate Armour Scroll")) << "a piece is named after what it makes";
    shot("pve-result-first");

    tap("m_pButton_1");
    ASSERT_TRUE(isOpen<CPvePassChapterUI>());
    EXPECT_TRUE(isOpen<CPveFightResult>()) << "the card waits under the celebration";
    advance(1s);
    EXPECT_TRUE(shows("Chapter 1 is won. Chapter 2 lies open."));
    EXPECT_TRUE(shows(std::to_string(3 + 2 + 1 + sent.stars) + "/12")) << "the sample held 3, 2 and 1 stars";
    shot("pve-pass-chapter");
    ASSERT_TRUE(runUntil([] { return !isOpen<CPvePassChapterUI>(); }));
    EXPECT_FALSE(isOpen<CPveFightResult>());
    advance(3s);
    EXPECT_EQ(video()->getBattle(), nullptr);
    EXPECT_TRUE(isOpen<CPveMainUI>()) << "back home, the campaign map opens again";
}

TEST_F(CampaignResult, ALostFightShowsItsReasonsAndOneLeadsToItsScreenOnceBackHome)
{
    // The weakest hero alone against the first chapter's boss.
    attack(10104, {1006});
    const CMSG_PVE_FIGHT_RESULT sent = lastResult(player());
    ASSERT_EQ(sent.result, 0);
    EXPECT_EQ(sent.stars, 0);
    EXPECT_TRUE(sent.firstClearRewards.empty() && sent.normalRewards.empty());
    CPveFightResult& card = playToTheCard();
    EXPECT_EQ(card.getKind(), CPveFightResult::Kind::Lost);
    EXPECT_EQ(card.getLoseReasons(), (std::vector<int>{1, 2, 4, 5, 7}));
    for (int star = 1; star <= 3; ++star)
        EXPECT_FALSE(isShown("m_pPanelPveLight_" + std::to_string(star)));
    EXPECT_TRUE(shows("Forge better equipment"));
    shot("pve-result-lose");

    tap("m_pLayerHero_2");
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), 2);
    EXPECT_FALSE(isOpen<CPveFightResult>());
    advance(3s);
    EXPECT_EQ(video()->getBattle(), nullptr);
    EXPECT_TRUE(isOpen<HeroEquipPicture>()) << "the equipment screen helps with the second reason";
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), 0);
}

} // namespace

namespace {

/// The result dialogs at the end of a monster hunt's replay.
struct MonsterFight : Playback {
    /// Sends `heroes` to hunt a monster of that level and kind, and waits for the hunt's mail.
    void hunt(uint8_t level, uint8_t kind, std::vector<uint32_t> heroes)
    {
        CMSG_ENABLE_VIEW enable;
        enable.enable = 1;
        sendMessage(enable);
        huntMonster(level, kind, std::move(heroes));
        advance(2s);
        awaitReplies();
    }

    /// What the mail screen does with the newest monster report: keeps its figures for the result dialogs, then
    /// plays its fight.
    void replayNewestReport()
    {
        // The server names its mails at login; in mid-game the game hears of the hunt's mail as it would then.
        uint64_t newest = 0;
        CMSG_MAILBOX_MAIL_IDS list;
        for (const auto& [id, mail] : player().state<sandbox::MailBox>().mails) {
            list.mails.push_back({id, mail.flag});
            if (mail.type == MailType::MonsterReport)
                newest = std::max(newest, id);
        }
        push(list);
        const CMail* mail = nullptr;
        for (int i = 0; i < 20 && !mail; ++i) {
            advance(1s);
            awaitReplies();
            if (CMailGroup* const group =
                    CMailManager::singleton()->getMailGroup(MailType::MonsterReport, E_MAIL_SHOW_TYPE::Mailbox))
                mail = group->findMail(newest);
        }
        ASSERT_NE(mail, nullptr) << "the hunt's mail reaches the mailbox";
        MonsterExBattleReport report;
        ASSERT_TRUE(base::loadJson(mail->getData().content, report));
        CWorldTrendManager::singleton()->setMonsterExBattleReport(report);
        replay(report.record_id.c_str());
        ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    }

    static const MonsterExBattleReport& report() { return CWorldTrendManager::singleton()->getMonsterExBattleReport(); }

    /// A figure of the result table, as the dialog shows it.
    static std::string figure(int side, int row)
    {
        return textOf("m_pTextOverNum_" + std::to_string(side) + "_" + std::to_string(row));
    }
};

TEST_F(MonsterFight, AWonHuntShowsItsHeroesAndRewardsAndDoneLeavesTheVideo)
{
    hunt(1, CMSG_REQUEST_MONSTER_POS::Normal, {1001, 1002});
    replayNewestReport();
    ASSERT_TRUE(report().bWin) << "two heroes beat a monster of the first level";
    ASSERT_TRUE(isOpen<CBanditFight>());
    EXPECT_FALSE(isOpen<CBanditLoseUI>());
    EXPECT_EQ(CWorldTrendManager::singleton()->getFightType(), FightResultType::Monster);

    // Two heroes share the experience, and sit in the middle.
    EXPECT_GT(report().nExp, 0U);
    EXPECT_EQ(textOf("m_pTextExp_1"), "EXP +" + std::to_string(report().nExp / 2));
    EXPECT_TRUE(isShown("m_pLayerHero_1"));
    EXPECT_TRUE(isShown("m_pLayerHero_2"));
    EXPECT_FALSE(isShown("m_pLayerHero_3"));
    EXPECT_TRUE(isShown("Image_1"));
    EXPECT_FALSE(isShown("m_pTextHeroLv_1"));
    const engine::Node& first = control<engine::Node>("m_pLayerHero_1");
    const engine::Node& second = control<engine::Node>("m_pLayerHero_2");
    EXPECT_FLOAT_EQ(first.getPositionX() + second.getPositionX() + second.getContentSize().width,
                    first.getParent()->getContentSize().width)
        << "the two slots are centred";

    // The figures are the server's, for the player's troops and the monster's.
    EXPECT_EQ(textOf("m_pTextPlay_1"), player().state<sandbox::Lord>().name);
    EXPECT_EQ(textOf("m_pTextPlay_2"), "NPC ");
    const auto& own = report().attack_side;
    const auto& enemy = report().defend_side;
    EXPECT_GT(own.amount, 0U);
    EXPECT_EQ(own.kill, enemy.loss);
    EXPECT_EQ(figure(1, 1), std::to_string(own.amount));
    EXPECT_EQ(figure(1, 2), std::to_string(own.kill));
    EXPECT_EQ(figure(1, 3), std::to_string(own.loss));
    EXPECT_EQ(figure(1, 4), std::to_string(int(float(enemy.kill) / float(own.amount) * 100.0F)) + "%");
    EXPECT_EQ(figure(2, 1), std::to_string(enemy.amount));
    EXPECT_EQ(figure(2, 4), "100%") << "a beaten monster lost all its troops";
    EXPECT_EQ(figure(2, 5), "0");

    // The rewards are the monster's drops, and the server has given them.
    const auto& list = control<engine::ListView>("m_pListView_5");
    EXPECT_EQ(list.getItems().size(), report().drop.size());
    EXPECT_EQ(report().drop.size(), 3U);
    advance(2s); // the effect behind the title has played
    shot("bandit-win");

    tap("m_pButton_2");
    advance(3s);
    EXPECT_FALSE(isOpen<CBanditFight>());
    EXPECT_EQ(video()->getBattle(), nullptr);
    EXPECT_TRUE(mainScreenShown());
}

// The slots stand out from the middle, so that any number of heroes is centred, with its share of the experience.
TEST_F(MonsterFight, ThreeOrFourHeroesSitInTheMiddleWithTheirShareOfTheExperience)
{
    const std::vector<uint32_t> heroes = {1001, 1002, 1003, 1006};
    for (const size_t team : {3U, 4U}) {
        SCOPED_TRACE(team);
        hunt(1, CMSG_REQUEST_MONSTER_POS::Normal, {heroes.begin(), heroes.begin() + static_cast<long>(team)});
        results = 0;
        replayNewestReport();
        ASSERT_TRUE(report().bWin);
        float left = 1e9F;
        float right = -1e9F;
        const engine::Node* row = nullptr;
        for (size_t slot = 1; slot <= 5; ++slot) {
            const auto& layer = control<engine::Node>("m_pLayerHero_" + std::to_string(slot));
            EXPECT_EQ(layer.isVisible(), slot <= team) << slot;
            if (slot <= team) {
                left = std::min(left, layer.getPositionX());
                right = std::max(right, layer.getPositionX() + layer.getContentSize().width);
            }
            row = layer.getParent();
        }
        EXPECT_FLOAT_EQ(left + right, row->getContentSize().width);
        EXPECT_EQ(textOf("m_pTextExp_" + std::to_string(team)), "EXP +" + std::to_string(report().nExp / team));
        tap("m_pButton_2");
        advance(3s);
        ASSERT_TRUE(mainScreenShown());
        // The heroes come home before they march again.
        advance(60s);
        awaitReplies();
    }
}

TEST_F(MonsterFight, ALostHuntShowsTheDefeatDialogWhoseReasonLeadsThereOnceHome)
{
    // One hero with a handful of soldiers cannot beat an elite monster.
    sandbox::findHero(player(), 1001)->army.amount = 5;
    hunt(1, CMSG_REQUEST_MONSTER_POS::Elite, {1001});
    replayNewestReport();
    ASSERT_FALSE(report().bWin);
    EXPECT_FALSE(isOpen<CBanditFight>()) << "the win dialog gave way";
    ASSERT_TRUE(isOpen<CBanditLoseUI>());
    EXPECT_EQ(figure(1, 1), "5");
    EXPECT_EQ(figure(1, 5), std::to_string(report().attack_side.survival));
    // The five reasons of the configured stage, each with its text.
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(isShown("m_pLayerHero_" + std::to_string(slot))) << slot;
    EXPECT_EQ(textOf("m_pTextExp_1"), text("defeat_reason_6"));
    advance(6s); // the notice of the hunters' return goes by
    shot("bandit-lose");

    // The fifth reason is research: once home, the research screen opens.
    tap("m_pLayerHero_5");
    advance(3s);
    EXPECT_FALSE(isOpen<CBanditLoseUI>());
    EXPECT_EQ(video()->getBattle(), nullptr);
    EXPECT_TRUE(isOpen<CScienceMainUI>());
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), 0);
}

TEST_F(MonsterFight, TheDefeatDialogsDoneAndTheBackKeyBothEndTheVideo)
{
    sandbox::findHero(player(), 1001)->army.amount = 5;
    hunt(1, CMSG_REQUEST_MONSTER_POS::Elite, {1001});
    replayNewestReport();
    ASSERT_TRUE(isOpen<CBanditLoseUI>());
    tap("m_pButton_2");
    advance(3s);
    EXPECT_FALSE(isOpen<CBanditLoseUI>());
    EXPECT_TRUE(mainScreenShown());
    EXPECT_FALSE(isOpen<CScienceMainUI>()) << "done chose no reason";

    // The same fight again, left with the back key: the video must not stay on its last scene.
    countResults();
    results = 0;
    replayNewestReport();
    ASSERT_TRUE(isOpen<CBanditLoseUI>());
    pressBack();
    advance(3s);
    EXPECT_FALSE(isOpen<CBanditLoseUI>());
    EXPECT_EQ(video()->getBattle(), nullptr);
    EXPECT_TRUE(mainScreenShown());
}

// A line-up fights as the dispatch counts it, so the server refuses one that the dispatch cannot make.
TEST_F(CampaignResult, ALineUpWithAHeroTwiceOrTheLentHeroIsRefusedRatherThanFought)
{
    sandbox::giveHero(player(), 1007);
    for (const std::vector<uint32_t>& heroes : {std::vector<uint32_t>{1006, 1006}, std::vector<uint32_t>{1006, 1007}}) {
        SCOPED_TRACE(heroes[1]);
        CMSG_PVE_FIGHT_REQUEST fight;
        fight.stageId = 10104;
        fight.heroIds = heroes;
        sendMessage(fight);
        awaitReplies();
        EXPECT_FALSE(player().lastSent().contains(CMSG_PVE_FIGHT_RESULT::kId));
    }
}

} // namespace
