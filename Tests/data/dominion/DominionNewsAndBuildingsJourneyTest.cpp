/*
 * Plays a logged-in client against the sandbox server and checks the territory news, the share
 * cool-downs and the league's territory buildings. Both fixtures log in and then empty the
 * server's record of requests, so later looks at it concern the test's own traffic. After a raw
 * frame or a request, awaitReplies must run before the effect is read. Two tests reload the game
 * to see which state outlives a restart.
 */
#include "Sandbox/server/features/League.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/game/Journey.h"
#include "app/logic/CGameLogic.h"
#include "config/settings/CGlobalConfig.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "net/messages/dominion.h"
#include "net/messages/dominionDetail.h"

namespace {

struct DominionNews : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
        server.forgetReceived();
    }

    DominionInfomationManager& news = *DominionInfomationManager::singleton();
};

TEST_F(DominionNews, NewsArriveForTheTerritoryAskedAboutAndACutReplyEndsWithItsFrame)
{
    // The request carries a 16-bit id, so 65536 plus the sample id reaches the server as the
    // sample id, while the manager keeps the full number.
    news.reqDominionInfomaion(0x10000 + sandbox::kSampleDominionId);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_DOMINION_LATEST_REQUEST>().dominionId, sandbox::kSampleDominionId);
    EXPECT_EQ(news.getDominionId(), 0x10000 + static_cast<int>(sandbox::kSampleDominionId));
    ASSERT_EQ(news.getNews().size(), 4U);
    EXPECT_EQ(news.getNews()[2].type, DominionLatestType::BuildingUpgraded);

    // Three entries announced; the second ends inside its time.
    server.pushFrame(frameOf(761, "0300 0100 0500000000000000 04 0200 7b7d 0200 0600"));
    awaitReplies();
    ASSERT_EQ(news.getNews().size(), 2U) << "the third is past the frame's end";
    EXPECT_EQ(news.getNews()[0].content, "{}");
    EXPECT_EQ(news.getNews()[1].entryTag, 2);
    // Two of the time's eight bytes were left, 0600; a partial field reads as zero and not as 6,
    // and the entry keeps the tag read before it.
    EXPECT_EQ(news.getNews()[1].time, 0U);
}

TEST_F(DominionNews, ShareCoolDownsRunOnTheirOwnClockAndSurviveASoftRestart)
{
    // Only the league's seconds arrive, so the world is free at once.
    server.pushFrame(frameOf(628, "1e000000"));
    awaitReplies();
    // 1e000000 is 30 in little-endian order; the tolerance allows for the clock moving on before
    // the read.
    EXPECT_NEAR(news.getTalkLeftTime(ChatChannel::League), 30, 1);
    EXPECT_LE(news.getTalkLeftTime(ChatChannel::World), 0);
    EXPECT_EQ(news.getTalkLeftTime(ChatChannel::Personal), 0);

    // A share starts the channel's cool-down from the table; the territories' pair is apart.
    news.setSpeekTimeLimit(ChatChannel::World);
    EXPECT_EQ(news.getTalkLeftTime(ChatChannel::World), CGlobalConfig::singleton()->ShareCd.share_rurerev_cd);
    EXPECT_LE(news.getDominionTalkLeftTime(ChatChannel::World), 0);
    news.setDominitionSpeekTimeLimit(ChatChannel::League);
    EXPECT_EQ(news.getDominionTalkLeftTime(ChatChannel::League), CGlobalConfig::singleton()->ShareCd.share_union_cd);

    server.ignore<CMSG_SHARE_COOL_DOWN>();
    CGameLogic::singleton()->reloadGame();
    EXPECT_NEAR(news.getTalkLeftTime(ChatChannel::League), 30, 1);

    // An end already past reads as the seconds since it.
    advance(Seconds(CGlobalConfig::singleton()->ShareCd.share_union_cd + 10));
    // The end was set share_union_cd seconds ahead and the clock then moved share_union_cd + 10,
    // which leaves -10. Callers must take zero and any negative value as free.
    EXPECT_EQ(news.getDominionTalkLeftTime(ChatChannel::League), -10);
}

struct DominionBuildings : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
        server.forgetReceived();
    }

    LeagueDominionDataManager& buildings = *LeagueDominionDataManager::getInstance();
};

TEST_F(DominionBuildings, TheWholeListReplacesTheMapAndAOneTerritoryMessageAddsToIt)
{
    ASSERT_TRUE(buildings.isSelfLeagueDominion(sandbox::kSampleDominionId));
    CMSG_DOMINION_BUILD_INFO one;
    one.dominion = {6, 1, 60, {{0, 2}}};
    push(one);
    ASSERT_NE(buildings.getDominionInfo(6), nullptr);
    EXPECT_EQ(buildings.getDominionInfo(6)->remainingSeconds, 60);
    // A territory that the tables do not hold is dropped, alone or in the whole list.
    one.dominion.dominionId = 9;
    push(one);
    EXPECT_FALSE(buildings.isSelfLeagueDominion(9));

    CMSG_ALL_DOMINION_BUILD_INFO_RETURN all;
    // Territory 5 stands twice and the later entry wins, which gives building 2. Territory 6 is
    // absent, so the entry added above goes away.
    all.dominions = {{5, 1, 0, {}}, {5, 2, 0, {}}, {9, 1, 0, {}}};
    push(all);
    EXPECT_FALSE(buildings.isSelfLeagueDominion(6));
    EXPECT_FALSE(buildings.isSelfLeagueDominion(9));
    ASSERT_NE(buildings.getDominionInfo(5), nullptr);
    EXPECT_EQ(buildings.getDominionInfo(5)->buildingId, 2);

    // Cut inside the first entry: it keeps what was read, and no second is made past the frame's end.
    server.pushFrame(frameOf(561, "0200 0300 0100"));
    awaitReplies();
    EXPECT_TRUE(buildings.isSelfLeagueDominion(3));
    // An entry made from no bytes would have the id 0, so this shows that the announced count of
    // two does not decide how many are made.
    EXPECT_FALSE(buildings.isSelfLeagueDominion(0));

    push(CMSG_ALL_DOMINION_BUILD_INFO_RETURN{});
    EXPECT_TRUE(buildings.getAllDominionInfo().empty());
    buildings.reqOfficialInfo();
    // Waiting gives a request time to reach the server; without it the count of zero would prove
    // nothing.
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_QUERY_DOMINION_OFFICIAL_INFO>(), 0U);
}

TEST_F(DominionBuildings, OfficesAreKeptPerTerritoryAndContextsNumberOnAcrossRestarts)
{
    buildings.reqOfficialInfo();
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_QUERY_DOMINION_OFFICIAL_INFO>().dominionId, sandbox::kSampleDominionId);
    EXPECT_EQ(buildings.getAllOfficialInfo().at(sandbox::kSampleDominionId).size(), 3U) << "one entry per office";

    EXPECT_EQ(buildings.reqBuildUpContext(4), 1U);
    EXPECT_EQ(buildings.reqBuildUpContext(5), 2U);
    CGameLogic::singleton()->reloadGame();
    EXPECT_TRUE(buildings.getAllOfficialInfo().empty());
    EXPECT_FALSE(buildings.getBuildPlayerInfo()->critical);
    // The counter goes on from 2 after the reload, and context 2 still leads to the 5 it was made
    // for, so numbers given before a restart are not reused.
    EXPECT_EQ(buildings.reqBuildUpContext(6), 3U);
    EXPECT_EQ(buildings.getBuildUpContexts().at(2), 5U);
}

} // namespace
