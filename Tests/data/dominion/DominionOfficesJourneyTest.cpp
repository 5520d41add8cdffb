/*
 * Drives the manager of territory offices with pushed syncs and results, and checks holders,
 * cool-downs, notices and the player's own office. The manager shows one territory at a time, and
 * a sync both selects it and replaces its table. A dismissal changes that table at once, before
 * the server answers, so a refusal has to put the former holder back.
 */
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "app/logic/CGameLogic.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/messages/dominion.h"
#include "net/messages/dominionDetail.h"

using namespace sample;

namespace {

/// The second territory of the table has two offices.
constexpr uint32_t kTwoOffices = 4;

struct DominionOffices : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
        server.forgetReceived();
    }

    void syncOffices(uint32_t dominionId, std::vector<SDominionOfficialInfoBase> offices)
    {
        CMSG_SYNC_DOMINION_OFFICIAL_INFO message;
        message.dominionId = dominionId;
        message.offices = std::move(offices);
        push(message);
    }

    // Takes the outcome as a raw number so that a table of cases can list it. The cool-down end is
    // 77 in every result, easy to recognise when read back.
    void result(uint32_t dominionId, uint32_t placeId, uint64_t playerId, uint8_t code)
    {
        CMSG_SET_DOMINION_OFFICIAL_RESULT message;
        message.dominionId = dominionId;
        message.placeId = placeId;
        message.playerId = playerId;
        message.result = static_cast<CMSG_SET_DOMINION_OFFICIAL_RESULT::Result>(code);
        message.coolDownEnd = 77;
        push(message);
    }

    CDominionMemberManager& offices = *CDominionMemberManager::singleton();
};

TEST_F(DominionOffices, ASyncReplacesTheShownTerritorysHoldersAndCoolDowns)
{
    offices.requestDominionPlace(sandbox::kSampleDominionId);
    offices.requestDominionSimple(sandbox::kSampleDominionId);
    awaitReplies();
    EXPECT_EQ(offices.getCurDominionID(), sandbox::kSampleDominionId);
    EXPECT_EQ(offices.getMemberByPlace(1)->name, "Aldric");
    EXPECT_EQ(offices.getDominionSimpleInfo().occupiedPlaces, 1);
    EXPECT_GT(offices.getDominionSimpleInfo().remainingSeconds, 0U);

    // The fields are office, holder and cool-down end. Holder 0 means a vacant office that can
    // still be cooling down, and neither it nor the blank third entry counts among the holders.
    syncOffices(kTwoOffices, {{1, 0, 50}, {2, kCedric, 60}, {}});
    EXPECT_EQ(offices.getCurDominionID(), kTwoOffices);
    EXPECT_EQ(offices.getMemberByPlace(1), nullptr);
    EXPECT_EQ(offices.getCoolTimeByPlace(1), 50U);
    EXPECT_EQ(offices.getMemberByPlace(2)->playerId, kCedric);
    EXPECT_EQ(offices.getHolders().size(), 1U);

    // A holder who has left the league is no member to show.
    CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE left;
    left.playerId = kCedric;
    push(left);
    EXPECT_EQ(offices.getMemberByPlace(2), nullptr);

    syncOffices(kTwoOffices, {});
    EXPECT_TRUE(offices.getHolders().empty());
    EXPECT_EQ(offices.getCoolTimeByPlace(2), 0U);
}

TEST_F(DominionOffices, ResultsGrantInTheShownTerritoryAndTellEachOutcome)
{
    syncOffices(kTwoOffices, {{1, 0, 0}, {2, 0, 0}});
    const struct {
        uint32_t dominionId;
        uint32_t placeId;
        uint8_t code;
        const char* shown;
    } cases[] = {
        // Another territory's grant is told, and changes nothing here.
        {sandbox::kSampleDominionId, 1, 0, "Cedric now holds the office of"},
        {kTwoOffices, 2, 7, "Cedric now holds the office of"},
        {kTwoOffices, 2, 6, "dismissed"},
        {kTwoOffices, 2, 4, "cooling down"},
        {kTwoOffices, 2, 3, "does not exist"},
    };
    // The rows build on one another. Code 0 for the other territory leaves both offices here
    // empty, code 7 fills office 2, and codes 6, 4 and 3 must leave that holder in place, so the
    // order of the rows matters.
    for (const auto& [dominionId, placeId, code, shown] : cases) {
        result(dominionId, placeId, kCedric, code);
        EXPECT_TRUE(shows(shown)) << int{code};
        EXPECT_EQ(offices.getMemberByPlace(1), nullptr) << int{code};
        EXPECT_EQ(offices.getMemberByPlace(2) != nullptr, code != 0) << int{code};
        // The first two rows expect the same words, so time passes between rows; a notice still on
        // the screen could satisfy the next check.
        advance(3s);
    }
    EXPECT_EQ(offices.getCoolTimeByPlace(2), 77U);

    // A result of code 0 for player 0 vacates the office.
    result(kTwoOffices, 2, 0, 0);
    EXPECT_EQ(offices.getMemberByPlace(2), nullptr);
}

TEST_F(DominionOffices, ARefusedDismissalOrMovePutsTheHolderBack)
{
    server.ignore<CMSG_SET_DOMINION_OFFICIAL>();
    syncOffices(kTwoOffices, {{1, kCedric, 0}, {2, kSelf, 0}});
    offices.dismissPlayer(1);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SET_DOMINION_OFFICIAL>().placeId, CMSG_SET_DOMINION_OFFICIAL::kDismiss);
    EXPECT_EQ(offices.getMemberByPlace(1), nullptr);
    EXPECT_EQ(offices.getDominionSimpleInfo().occupiedPlaces, 1);

    // The refusal names office 0, so the manager has to remember that the player came from office
    // 1. Occupied places went from 2 to 1 at the dismissal and return to 2 here.
    result(kTwoOffices, 0, kCedric, 1);
    ASSERT_NE(offices.getMemberByPlace(1), nullptr);
    EXPECT_EQ(offices.getMemberByPlace(1)->playerId, kCedric);
    EXPECT_EQ(offices.getDominionSimpleInfo().occupiedPlaces, 2);

    // Moving a holder vacates his office first; a refused grant of the other gives it back.
    offices.dismissPlayerWithoutNoticeServer(2, kTwoOffices);
    offices.grantPlayer(1, kSelf);
    result(kTwoOffices, 1, kSelf, 4);
    EXPECT_EQ(offices.getMemberByPlace(2)->playerId, kSelf);

    // An accepted dismissal stays.
    offices.dismissPlayer(1, kTwoOffices, kCedric);
    result(kTwoOffices, 0, kCedric, 6);
    // Code 6 settled the dismissal, so this later refusal finds nothing to restore.
    result(kTwoOffices, 0, kCedric, 1);
    EXPECT_EQ(offices.getMemberByPlace(1), nullptr);
}

TEST_F(DominionOffices, TheOwnOfficeLendsItsEffectsUntilASoftRestart)
{
    ASSERT_NE(offices.getSelfPlace(), nullptr);
    EXPECT_EQ(offices.getVec(), std::vector<int>{5'611});
    offices.synSelfPlace(4, 2);
    EXPECT_EQ(offices.getVec(), std::vector<int>{5'612});
    // Effects are replaced and not added up: 5611 gave way to 5612, and office 9, which is not one
    // of this territory's two, lends none.
    offices.synSelfPlace(4, 9);
    EXPECT_TRUE(offices.getVec().empty());

    // Takes an office again first: the list is empty by now, and the check after the reload would
    // pass without any clearing.
    offices.synSelfPlace(sandbox::kSampleDominionId, sandbox::kSampleOfficeId);
    // The next account may hold no office, so the old one goes before the new login.
    CGameLogic::singleton()->reloadGame();
    EXPECT_EQ(offices.getSelfPlace(), nullptr);
    EXPECT_TRUE(offices.getVec().empty());
}

} // namespace
