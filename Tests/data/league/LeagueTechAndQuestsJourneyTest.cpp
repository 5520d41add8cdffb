/*
 * Covers technology levels and studies, held by the technology manager, and quests, held by the
 * league data manager. The technology tests set the server's levels before the login, then change
 * them with pushed messages and check the totals by type, the effects lent, the events and the
 * texts. The quest test follows the version number that decides whether a list is asked for again.
 */
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/LeagueTech.h"
#include "Tests/support/game/Journey.h"
#include "data/league/CLeagueTechManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/messages/leagueQuest.h"
#include "net/messages/leagueTech.h"

namespace {

/// The sample's technology that is granted at level 1 and has no level 0.
constexpr int16_t kGranted = 8;

struct Listener : ILeagueTechListener, CallbackOwner {
    void onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event) override { events.push_back(event); }
    std::vector<int> events;
};

struct LeagueTech : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Two technologies of the first type, and the second of them under study.
        auto& studies = player().server().state<sandbox::LeagueTechnology>();
        // Set before logIn, which loads them. Levels 2 and 1 give the first type a total of 3.
        studies.levels = {{1, 2}, {2, 1}};
        studies.studyId = 2;
        studies.studyStarted = true;
        studies.studyEnd = sandbox::Server::now() + 1'800;
        logIn();
        technology.RegListener(&listener);
        server.forgetReceived();
    }

    // Technologies left out of the records keep their levels. The study travels in the same
    // message, so a call without the last two arguments also says that nothing is under study.
    void levels(std::vector<MSG_SCIENCE_INFO> records, uint16_t study = 0, int32_t seconds = 0)
    {
        CMSG_LEAGUE_SCIENCE_INFO message;
        message.studyId = study;
        message.remainingSeconds = seconds;
        message.levels = std::move(records);
        push(message);
    }

    CLeagueTechManager& technology = *CLeagueTechManager::singleton();
    Listener listener;
};

TEST_F(LeagueTech, LevelsMoveTheirTypesTotalsAndAnUnknownLevelIsSkipped)
{
    // The sample holds technology 1 at level 2 and 2 at level 1, both of the first type.
    levels({{1, 1}, {2, 1}, {3, 9}});
    // Technology 1 falls from 2 to 1, which takes its type's total from 3 to 2. Level 9 of
    // technology 3 is passed over without stopping the rest, and the whole message gives one
    // event.
    EXPECT_EQ(technology.getLeagueTechInfo(1)->level, 1);
    EXPECT_EQ(technology.getCurTotalLevByType(E_TECH_TYPE::Tier1), 2);
    EXPECT_EQ(technology.getLeagueTechInfo(3)->level, 0);
    EXPECT_EQ(listener.events, std::vector<int>{E_LEAGUE_TECH_EVENT_SCIENCE_INFO});

    levels({{kGranted, 1}}, 2, 0);
    EXPECT_EQ(technology.getCurTotalLevByType(E_TECH_TYPE::Tier6), 1);
    EXPECT_EQ(technology.getLeagueByType(E_TECH_TYPE::Tier6).size(), 2U);
    // A study without time left runs but shows no countdown.
    EXPECT_TRUE(technology.isStudyingTech());
    EXPECT_EQ(technology.getStudyTechTime(), 0);
    // Indexes end at the count less 1, so the count itself is one past the end and gives null.
    EXPECT_EQ(technology.getLeagueTechInfoByIndex(technology.getLeagueInfoCount()), nullptr);
}

TEST_F(LeagueTech, LeavingPutsEveryLevelBackAndATechnologyWithoutALevelZeroLendsNothing)
{
    levels({{kGranted, 1}}, 2, 600);
    // Three technologies have a level now, 1 and 2 from the login and kGranted from the message,
    // and the list holds one effect for each.
    EXPECT_EQ(technology.getVec(), (std::vector<int>{5'512, 5'521, 5'571}));

    LeagueDataManager::getInstance()->doExit();
    // Back at level 0, kGranted has no row to point to, so code that reads row has to allow for
    // null.
    EXPECT_EQ(technology.getLeagueTechInfo(kGranted)->row, nullptr);
    EXPECT_TRUE(technology.getVec().empty());
    EXPECT_EQ(technology.getCurTotalLevByType(E_TECH_TYPE::Tier1), 0);
    // The study is the league's, and the next load forgets it.
    EXPECT_EQ(technology.getStudyTechId(), 2);
    // The time left belongs to the technology under study, here 2; asked about another, the
    // manager gives 0.
    EXPECT_GT(technology.getStudyTechTime(2), 0);
    EXPECT_EQ(technology.getStudyTechTime(1), 0);
}

TEST_F(LeagueTech, RequestsRememberTheTechnologyAndBroadcastsNameIt)
{
    technology.requestDonate(eDonateType::Critical, 2);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_LEAGUE_SCIENCE_DONATE>().kind, eDonateType::Critical);
    EXPECT_EQ(technology.getLastOperateTechId(), 2);
    EXPECT_FALSE(technology.getPlayerInfo()->critical);

    CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_START started;
    started.playerName = "Brenna";
    // Technology 1 is held at level 2, so the start of its study names level 3, while the late
    // error below names the level already reached.
    started.techId = 1;
    push(started);
    EXPECT_TRUE(shows("Brenna has begun the study of"));
    EXPECT_TRUE(shows("level 3"));

    CMSG_LEAGUE_SCIENCE_ERROR late;
    late.kind = CMSG_LEAGUE_SCIENCE_ERROR::Kind::AlreadyUpgraded;
    late.techId = 1;
    push(late);
    EXPECT_TRUE(shows("is already at level 2"));
}

struct LeagueQuests : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
        server.forgetReceived();
    }

    LeagueDataManager& league = *LeagueDataManager::getInstance();
};

TEST_F(LeagueQuests, ListsAreAskedForOnlyWhileTheAnnouncedVersionDiffers)
{
    // The first two calls fetch both lists for the announced version 3. The second two find that
    // version already held and send nothing, so the counts stay at 1.
    league.reqQuestListInfo();
    league.reqQuestRewardInfo();
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO>().version, 3);
    EXPECT_EQ(league.getQuestListInfo().quests.size(), 4U);
    EXPECT_EQ(league.getQuestRewardInfo().lists[0].size(), 3U);

    league.reqQuestListInfo();
    league.reqQuestRewardInfo();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO>(), 1U);
    EXPECT_EQ(server.count<CMSG_REQUEST_LEAGUE_QUEST_AWARD_INFO>(), 1U);

    CMSG_SYNC_LEAGUE_QUEST_VERSION newer;
    newer.version = 4;
    push(newer);
    // With the server not answering, the time between request and reply can be seen: the old list
    // is emptied at once, and as version 4 has not arrived, the second call asks again. 1 + 2 = 3
    // requests.
    server.ignore<CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO>();
    league.reqQuestListInfo();
    EXPECT_TRUE(league.getQuestListInfo().quests.empty());
    league.reqQuestListInfo();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO>(), 3U);

    CMSG_SYNC_LEAGUE_QUEST_COMPELETE_COUNT progress;
    // Progress comes on its own and must leave the points at 320.
    progress.progress = 7;
    push(progress);
    EXPECT_EQ(league.getOwnerQuestInfo().progress, 7);
    EXPECT_EQ(league.getOwnerQuestInfo().points, 320U);
}

} // namespace
