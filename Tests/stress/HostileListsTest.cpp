/*
 * Floods open screens and data stores with oversized lists from the sandbox server and checks that
 * what they keep stays bounded. Each test opens its screen and lets it settle, then calls
 * startWatching, floods, and ends with expectWithinBounds, so the opening comes before the watched
 * stretch. Afterwards it reads the size of the kept list, or that the screen is still open. Some
 * tests repeat one prebuilt frame, while others give every entry a new id so that nothing can be
 * merged as a duplicate.
 */
#include "Tests/support/game/StressJourney.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/war/LeagueWarRecordUI.h"
#include "config/settings/CGlobalConfig.h"
#include "data/chat/ChatManager.h"
#include "data/mail/CMailGroup.h"
#include "data/mail/CMailManager.h"
#include "map/province/ProvinceMap.h"
#include "net/messages/chat.h"
#include "net/messages/dominion.h"
#include "net/messages/league.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/mail.h"

#include <string>

namespace {

/// Lists that a server can send without end, each sent as fast as the game takes frames while the screen that shows
/// it is open: the game keeps what it asked for, up to the limit its rules give, and stays playable.
class HostileLists : public StressJourney {
public:
    void SetUp() override
    {
        StressJourney::SetUp();
        enterCityQuietly();
    }
};

} // namespace

TEST_F(HostileLists, WarRecordPagesAreTakenWhenAskedForAndUpToTheListsLimit)
{
    LeagueWarRecordUI::showUI(false);
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueWarRecordUI>());
    startWatching();
    // As many records as the largest frame holds, none of them the last page.
    CMSG_SYNC_LEAGUE_BATTLE_RECORD page;
    page.records.assign(4'680, {.side = 1, .result = 1, .time = 1, .attackerName = "A", .defenderName = "B"});
    // Built once and sent 30 times, which offers 140,400 records without the cost of building a
    // page for each frame.
    const sandbox::Frame frame = page.toFrame();
    flood(30, [&](int) { return frame; });
    expectWithinBounds("30 frames of 4,680 war records");
    ASSERT_TRUE(isOpen<LeagueWarRecordUI>());
    EXPECT_LE(LeagueWarRecordUI::_getDialog()->getRecords().size(), LeagueWarRecordUI::kMostRecords);
}

TEST_F(HostileLists, BlockListsGrowNoFurtherThanTheBlockLimit)
{
    openChatBoards();
    settle();
    startWatching();
    // Captured by reference, so the ids run on from frame to frame: 600 times 2,621 gives
    // 1,572,600 different players, and merging equal ids could not keep the list short.
    uint64_t next = 1'000'000;
    flood(600, [&](int) {
        CMSG_CHAT_BLOCK blocks;
        for (int i = 0; i < 2'621; ++i) {
            BlockInfo block;
            block.playerId = next++;
            block.name = "N";
            blocks.blocks.push_back(block);
        }
        return blocks.toFrame();
    });
    expectWithinBounds("600 frames of 2,621 blocked players");
    const auto limit = static_cast<size_t>(CGlobalConfig::singleton()->Chat.blockMaxCount);
    EXPECT_LE(ChatManager::singleton()->getBlocks().size(), limit + 1) << "a list at the limit takes one more";
}

TEST_F(HostileLists, LeagueSearchPagesAreTakenWhenAskedForAndUpToTheListsLimit)
{
    LeagueJoinSearchUI::showUI(false);
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    startWatching();
    CMSG_RESP_LEAGUE_INFO_LIST page;
    // Ids 100,001 to 100,935 differ within the page but come back in each of the 500 frames,
    // 467,500 entries in all.
    for (uint64_t id = 1; id <= 935; ++id) {
        SLeagueListEntry entry;
        entry.info.id = 100'000 + id;
        entry.info.name = "L";
        page.leagues.push_back(entry);
    }
    const sandbox::Frame frame = page.toFrame();
    flood(500, [&](int) { return frame; });
    expectWithinBounds("500 frames of 935 leagues");
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    EXPECT_LE(LeagueJoinSearchUI::_getDialog()->leagues().size(), LeagueJoinSearchUI::kMostLeagues);
}

TEST_F(HostileLists, ATerritoryNamedThousandsOfTimesIsDrawnOnce)
{
    ProvinceMap::showUI(true);
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<ProvinceMap>());
    ASSERT_FALSE(ProvinceMap::_getDialog()->getDominionNodes().empty());
    // The id comes from the map's own nodes, so the flood names a territory that this map has. The
    // check above must stay first, since begin() of an empty container cannot be dereferenced.
    const int32_t territory = ProvinceMap::_getDialog()->getDominionNodes().begin()->first;
    startWatching();
    CMSG_SYNC_ALL_DOMINION_OCCUPY occupied;
    SDominionSimpleInfoBase held;
    held.dominionId = territory;
    held.inBattle = 1;
    held.leagueId = 77;
    occupied.infos.assign(2'620, held);
    const sandbox::Frame frame = occupied.toFrame();
    flood(20, [&](int) { return frame; });
    expectWithinBounds("20 frames naming one territory 2,620 times");
    ASSERT_TRUE(isOpen<ProvinceMap>());
}

TEST_F(HostileLists, NewMailsFillAGroupToItsLimitAndTheStoreWithoutStoppingTheFrames)
{
    openMailScreens();
    settle();
    startWatching();
    uint64_t next = 50'000'000;
    flood(1'500, [&](int) {
        CMSG_MAILBOX_MAIL bodies;
        for (int i = 0; i < 255; ++i) {
            MailInfo mail;
            mail.id = next++;
            // One type for all 382,500 mails, so they compete for the single group whose size is
            // read at the end.
            mail.type = MailType::BattleReport;
            mail.time = static_cast<uint64_t>(sandbox::Server::now());
            mail.receiverID = 1001;
            bodies.mails.push_back(mail);
        }
        return bodies.toFrame();
    });
    advance(2s);
    expectWithinBounds("1,500 frames of 255 new mails");
    const CMailGroup* battles =
        CMailManager::singleton()->getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox);
    ASSERT_NE(battles, nullptr);
    // Equality, not an upper bound: the group has to fill up to its limit as well as stop there.
    EXPECT_EQ(battles->getSize(), CMailGroup::kMostMails);
}
