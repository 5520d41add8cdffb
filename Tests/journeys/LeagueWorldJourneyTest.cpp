/*
 * Checks that the league's power, members, territory and expedition agree in the sandbox, in the
 * game's data and on the screens. A test mostly prepares the sandbox before entering the city,
 * acts through taps, and then reads the sides it cares about: `league()` is the sandbox's league,
 * `leagues()` the game's copy of it. Writing to the first doesn't change the second, so a change
 * made after login has to travel as a message. Several tests read a value before and after one
 * event and compare the difference.
 */
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Dominions.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/dominion/trend/CWorldTrendUI.h"
#include "UI/expedition/CLeagueExpeditionUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/war/DominionBuildingUpgradeUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/league/LeagueWarConfigManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/league/LeagueDataManager.h"
#include "map/model/CDominionCastleModel.h"
#include "map/world/RurerevMap.h"
#include "net/messages/dominion.h"
#include "net/messages/league.h"

using namespace sample;
using namespace std::chrono_literals;

namespace {

// The id of the league that the search for "Oath" finds; the sandbox's league carries it too.
constexpr uint64_t kOathId = 7'004;
// The map object's id is the territory's id plus 400,000, so territory 5 would stand under
// 400,005.
constexpr uint64_t kSeatId = 400'000 + sandbox::kSampleDominionId;

/// The player's league and its territory as the league's screens, the map and the world trend show them, against
/// what the sandbox holds.
struct LeagueWorld : MapJourney {
    // A reference into the sandbox's state: what a test writes here is what the server answers
    // from next.
    sandbox::SampleLeague& league() { return player().server().state<sandbox::SampleLeague>(); }
    // Read anew at each call, so an expectation built on it follows changes that the test made to
    // the attribute.
    int64_t ownPower() { return sandbox::attribute(player(), AttributeNumber::BattlePower); }
    static const LeagueDataManager& leagues() { return *LeagueDataManager::singleton(); }

    void openLeague()
    {
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
    }

    // Needs a player without a league: the tap in `openLeague` then leads to the search, while for
    // a member it leads to `LeagueMainUI`.
    void joinTheOath()
    {
        openLeague();
        ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
        typeInto("m_pTextField", "Oath");
        tap("m_pBtnSearch");
        awaitReplies();
        tap("m_pBtnJoin");
        awaitReplies();
        settle();
        ASSERT_EQ(leagues().getLeagueId(), kOathId);
    }

    void openTerritories()
    {
        openLeague();
        tap("m_pBtnLeagueProp");
        settle();
        awaitReplies();
        advance(1s);
        settle();
        ASSERT_TRUE(isOpen<LeagueDominionInfoUI>());
    }

    // Puts the level in place of the three characters "{1}", as the screen does. The text must
    // hold that mark: without it `find` gives npos and `replace` throws.
    static std::string upgradingTo(int level)
    {
        std::string shown = text("guild_dominion_upgrading");
        return shown.replace(shown.find("{1}"), 3, std::to_string(level));
    }

    // The game's copy of the territory, dereferenced unchecked, so the league must hold the sample
    // territory.
    static const ClientDominionInfo& heldTerritory()
    {
        return *LeagueDataManager::singleton()->getDominionInfo(sandbox::kSampleDominionId, false);
    }

    /// The sample territory's seat as the map draws it.
    const SDominionSynInfoBase& seatOnTheMap()
    {
        // The map is brought to the configured place first, so that the seat's object is there to
        // be found by its id. The model is cast unchecked, which holds as long as `kSeatId` names
        // a territory's seat. Call this again after a change instead of keeping the reference,
        // since the data belongs to the map's object.
        const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(sandbox::kSampleDominionId));
        show(kSeatId, row->x, row->y);
        return static_cast<CDominionCastleModel*>(map().getObject(kSeatId)->model.get())->getData();
    }
};

} // namespace

TEST_F(LeagueWorld, JoiningALeagueAddsThePlayersPowerAndItsLogTellsThatThePlayerJoined)
{
    // Taken out before login, so the player enters the city without a league.
    league().members.erase(kSelf);
    player().state<sandbox::Lord>().name = "Edith";
    enterCity();
    joinTheOath();
    // 98,200 is the league's power without the player; joining adds exactly his.
    EXPECT_EQ(leagues().getLeagueInfo().power, 98'200 + ownPower());
    // The same tap that led to the search now leads to the league's home.
    openLeague();
    ASSERT_TRUE(isOpen<LeagueMainUI>());
    EXPECT_EQ(textOf("m_pTextAnnouncement"), "Edith has joined the league.");
    EXPECT_TRUE(shows(FormateNumber(static_cast<uint64_t>(98'200 + ownPower()))));
    shot("league-joined");

    LeagueMainUI::closeUI();
    settle();
    LeagueDataManager::singleton()->doExit();
    awaitReplies();
    EXPECT_EQ(league().info.id, kOathId);
    // Leaving must take off what joining added, so the sum is back at 98,200.
    EXPECT_EQ(league().info.power, 98'200) << "the power goes with the player";
}

// The attributes are set before login, and each field of the row is compared with the lord or his
// castle, so a row left over from the sample would show.
TEST_F(LeagueWorld, ThePlayersOwnRowInTheMemberListIsTheLordAsHeStands)
{
    // The lord's level is his town hall's.
    sandbox::standBuilding(player(), 1, BuildingType::TownHall, 7);
    sandbox::setAttribute(player(), AttributeNumber::HeadId, 3);
    player().state<sandbox::Lord>().name = "Edith";
    enterCity();
    const SLeagueMemberSynInfo* self = leagues().getMember(kSelf);
    // Stops the test here, as the lines below read through the pointer.
    ASSERT_TRUE(self);
    EXPECT_EQ(self->name, "Edith");
    EXPECT_EQ(self->level, 7);
    EXPECT_EQ(self->head, 3);
    EXPECT_EQ(self->power, ownPower());
    EXPECT_EQ(self->x, castle().x);
    EXPECT_EQ(self->y, castle().y);
    // The sample league's power counted the sample lord's; it counts what the player has instead.
    EXPECT_EQ(leagues().getLeagueInfo().power, 184'200 - 12'480 + ownPower());
}

TEST_F(LeagueWorld, AnUpgradeOfTheTerritoryEndsOnTimeOnEveryScreen)
{
    // The rank in the member row and the league's leader id are two separate records; both are set
    // so that they name the same leader.
    league().members[kSelf].rank = kLeagueRankLeader;
    league().info.leaderId = kSelf;
    enterCity();
    openMap();
    // Read before the upgrade as the starting point: the same seat must show level 3 at the end.
    EXPECT_EQ(seatOnTheMap().level, 2) << "the map's badge is the keep's level";
    EXPECT_EQ(seatOnTheMap().shieldEnd, 0U) << "no shield until the league raises one";
    openTerritories();
    tap("m_pImageProps");
    settle();
    ASSERT_TRUE(isOpen<DominionBuildingUpgradeUI>());
    tap("m_pButtonUnknown");
    awaitReplies();
    advance(1s);
    settle();
    ASSERT_TRUE(isShown("Image_7")) << "the row counts the upgrade down";
    EXPECT_TRUE(shows(upgradingTo(3)));
    shot("territory-upgrading");

    // The duration comes from the configuration, so the test keeps pace with a changed table. The
    // clock is then moved one second past the end.
    const int seconds = CDominionBuildingConfig::singleton()
                            ->getBuildingLvlUpConfig(static_cast<int>(sandbox::kSampleDominionId), 1, 2)
                            ->Time;
    advance(std::chrono::seconds(seconds + 1));
    awaitReplies();
    settle();
    EXPECT_EQ(heldTerritory().level, 3) << "the server told the game when the work ended";
    // In the league's data the end time need not be zero, it just may not lie ahead. The map's
    // data are stricter: `buildupEnd` must be 0 there.
    EXPECT_LE(heldTerritory().buildEndTime, SSTimer::getServerTime());
    EXPECT_FALSE(isShown("Image_7")) << "the row no longer counts";
    EXPECT_FALSE(shows(upgradingTo(3)));
    shot("territory-upgraded");
    // The territory screen lies over the league's home; both are closed to get back to the map,
    // which must have taken the new level as well.
    LeagueDominionInfoUI::closeUI();
    LeagueMainUI::closeUI();
    settle();
    EXPECT_EQ(seatOnTheMap().level, 3);
    EXPECT_EQ(seatOnTheMap().buildupEnd, 0U);
    shot("territory-upgraded-map");
}

TEST_F(LeagueWorld, InPeaceNoArmyMarchesOnATerritoryAndEveryBattleWaitsForTheWar)
{
    enterCity();
    uint32_t peaceLeft = 0;
    // Returns false in peace and writes into `peaceLeft` the seconds until it ends, which the
    // battle times are measured against.
    ASSERT_FALSE(LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), peaceLeft))
        << "the sample's clock starts in peace";
    tap("m_pLayerworld");
    awaitReplies();
    ASSERT_TRUE(isOpen<CWorldTrendUI>());
    const auto& battles = CWorldTrendUI::_getDialog()->getBattles();
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_FALSE(battles.empty());
    for (const SDominionBattleInfoBase& battle : battles) {
        // Adds the territory's id to a failure inside the loop, which would otherwise not tell
        // which battle is meant.
        SCOPED_TRACE(battle.dominionId);
        EXPECT_EQ(battle.onTheWay, 0);
        // Strictly later: with the clock at 1,000 and 500 seconds of peace left, a battle at 1,500
        // fails and one at 1,501 passes.
        EXPECT_GT(battle.battleTime, SSTimer::getServerTime() + peaceLeft);
    }
    EXPECT_FALSE(shows(text("war_info_fight")));
    shot("world-trend-in-peace");
}

// Plays the same button twice, first at rank 3 and then at rank 4, with the funds set to a round
// 50,000 so that a payment is easy to see.
TEST_F(LeagueWorld, TheExpeditionOpensForTheRanksThatLeadItAndTheLeaguePaysForASearch)
{
    league().members[kBrenna].rank = kLeagueRank4;
    league().members[kSelf].rank = kLeagueRank3;
    league().info.money = 50'000;
    enterCity();
    openLeague();
    tap("m_pBtnFighting");
    awaitReplies();
    settle();
    EXPECT_FALSE(isOpen<CLeagueExpeditionUI>());
    EXPECT_TRUE(shows(text("msg_guild_total_anabasis_error2"))) << "a member is told why";
    shot("league-expedition-refused");
    // The sandbox checks the rank too, and the league's money stays.
    CLaunchExpedition::singleton()->requestDominionMatch();
    awaitReplies();
    // The request was sent past the screen's own check. Unchanged money and a search count of 0
    // together show that the server refused it as a whole.
    EXPECT_EQ(league().info.money, 50'000);
    EXPECT_EQ(CLaunchExpedition::singleton()->getExpeditionDominionInfo().search_times, 0);

    // Raised to officer, as the league tells its members.
    league().members[kSelf].rank = kLeagueRank4;
    // The game still holds rank 3 until this message; the sandbox row is raised first because the
    // message copies it.
    push(sandbox::made<CMSG_SYNC_LEAGUE_MEMBER>([&](auto& m) { m.member = league().members[kSelf]; }));
    settle();
    tap("m_pBtnFighting");
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<CLeagueExpeditionUI>()) << "an officer leads the league's expedition";
    EXPECT_TRUE(shows("(IRN)" + text("dominion_name_4")));
    shot("league-expedition");
    // The price of the first search, since none has been made so far. It must be above 0, or the
    // checks of the money below would pass without a payment.
    const int cost = LeagueWarConfigManager::singleton()->getSearchCost(1).second;
    ASSERT_GT(cost, 0);
    tap("m_pButtonAbbr");
    awaitReplies();
    settle();
    EXPECT_EQ(CLaunchExpedition::singleton()->getExpeditionDominionInfo().search_times, 1);
    EXPECT_EQ(league().info.money, 50'000 - cost);
    EXPECT_EQ(leagues().getLeagueInfo().money, 50'000 - cost) << "the game hears what the league has left";
}

// The league's power and the player's row follow his power as it changes, on the screens open, where they waited
// for the league to be sent again.
TEST_F(LeagueWorld, ThePlayersNewPowerShowsInTheLeagueHomeAndItsMemberListAtOnce)
{
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueMainUI>());
    // The base for both rises: 2,500 with the home screen open, then 1,000 more with the member
    // list open.
    const int64_t leaguePower = leagues().getLeagueInfo().power;
    EXPECT_TRUE(shows(FormateNumber(static_cast<uint64_t>(leaguePower))));

    // As a finished building, research or training adds to it.
    sandbox::addAttribute(player(), AttributeNumber::BattlePower, 2'500);
    awaitReplies();
    settle();
    EXPECT_EQ(leagues().getLeagueInfo().power, leaguePower + 2'500);
    EXPECT_TRUE(shows(FormateNumber(static_cast<uint64_t>(leaguePower + 2'500)))) << "the home screen follows";
    EXPECT_EQ(leagues().getMember(kSelf)->power, ownPower());

    tap("m_pBtnLeagueMember");
    settle();
    // Every rank's group opened, wherever the player's own row stands.
    for (const char* rank : {"Recruit", "Veteran", "Captain", "Marshal", "Leader"}) {
        // The labels are looked up again for each rank, and the search stops right after a tap, so
        // it doesn't go on with labels found before the list changed.
        for (engine::Node* label : findAll("m_pTextName")) {
            if (textOf(label) == rank) {
                tap(label);
                settle();
                break;
            }
        }
    }
    sandbox::addAttribute(player(), AttributeNumber::BattlePower, 1'000);
    awaitReplies();
    settle();
    shot("league-members-new-power");
    EXPECT_EQ(leagues().getMember(kSelf)->power, ownPower());
    // Climbs from the label with the player's name to the enclosing "cell". It is a lambda, not a
    // stored node, so that each use finds the row as it stands then; null means that the name
    // isn't in the list.
    const auto ownRow = []() -> engine::Node* {
        for (engine::Node* name : findAll("cell_pTextName"))
            if (textOf(name) == "Aldric")
                for (engine::Node* up = name; up; up = up->getParent())
                    if (up->getName() == "cell")
                        return up;
        return nullptr;
    };
    ASSERT_NE(ownRow(), nullptr);
    // The search is limited to the player's own row, so the same number elsewhere on the screen
    // can't satisfy it.
    EXPECT_TRUE(shows(FormateNumber(static_cast<uint64_t>(ownPower())), ownRow())) << "the open list follows";
    // 2,500 and 1,000 make 3,500. The sandbox must arrive at the same sum, which a rise added
    // twice would overshoot.
    EXPECT_EQ(leagues().getLeagueInfo().power, leaguePower + 3'500);
    EXPECT_EQ(league().info.power, leaguePower + 3'500) << "the sandbox's league counts it once";
}
