/*
 * Checks the rules behind the league's member list: what one rank may do to another, how members
 * are sorted, how an absence is worded, and which ranks and offices can be handed out. The tests
 * pass records built by member() to free functions. Ranks and offices come back as OfficeEntry
 * lists, in which a holderId of 0 marks a seat without a holder. Tests that need other tables put
 * them in place before the rules read them.
 */
#include "UI/league/member/LeagueMemberRules.h"
#include "Tests/config/TableFixtures.h"
#include "Tests/support/game/UiTest.h"
#include "config/enums/LeagueEnums.h"
#include "config/league/LeagueConfigManager.h"

namespace {

class LeagueMemberRules : public UiTest {};

using enum MemberAction;

// Ranks are not ordered by their number: these titles are 64 and 128, above the leader's 32, yet
// count as marshals, who stand below him.
constexpr uint32_t kQuartermaster = 64;
constexpr uint32_t kHerald = 128;

// An offline value of 0 makes the member online; the name is built from the id, so member 2 is
// "m2".
SLeagueMemberSynInfo member(uint64_t id, uint32_t rank, int64_t power = 1'000, uint32_t offline = 0)
{
    SLeagueMemberSynInfo record;
    record.playerId = id;
    record.name = "m" + std::to_string(id);
    record.rank = rank;
    record.power = power;
    record.offlineSince = offline;
    return record;
}

} // namespace

// The sample league table: the leader (32) holds every permission; marshals (16) and their two titles (64, 128)
// all but the leader's own; captains (8) may answer applicants, change ranks and see who is online, but neither
// expel nor appoint to offices; veterans and recruits may do none of it.
TEST_F(LeagueMemberRules, EachRankMayDoWhatTheLeagueTableGivesIt)
{
    const struct {
        uint32_t rank;
        bool applicants, online, ownPopup;
    } permissions[] = {
        {kLeagueRankLeader, true, true, true}, {kLeagueRank4, true, true, true},
        {kQuartermaster, true, true, true},    {kHerald, true, true, true},
        {kLeagueRank3, true, true, false},     {kLeagueRank2, false, false, false},
        {kLeagueRank1, false, false, false},   {kLeagueRankApplicant, false, false, false},
    };
    for (const auto& [rank, applicants, online, ownPopup] : permissions) {
        EXPECT_EQ(mayHandleApplicants(rank), applicants) << rank;
        EXPECT_EQ(maySeeOnlineStatus(rank), online) << rank;
        EXPECT_EQ(mayOpenOwnPopup(rank), ownPopup) << rank;
    }

    // Beside the rank's own permission, SendResources needs a market, HandOverLeadership a viewer
    // who leads, and ChangeRank and Expel a target of lower rank. AppointOffice ignores the order
    // of ranks, so a marshal keeps it even towards the leader. The lists are compared whole, so
    // the order of the actions counts too.
    const struct {
        uint32_t viewer;
        uint32_t target;
        bool self, leads, market;
        std::vector<MemberAction> actions;
    } cases[] = {
        {kLeagueRankLeader,
         kLeagueRank3,
         false,
         true,
         true,
         {ViewPlayer, Write, SendResources, HandOverLeadership, ChangeRank, AppointOffice, Expel}},
        {kLeagueRankLeader,
         kLeagueRank4,
         false,
         true,
         false,
         {ViewPlayer, Write, HandOverLeadership, ChangeRank, AppointOffice, Expel}},
        // A title under a rank counts as that rank's index: the leader outranks it, a marshal does not.
        {kLeagueRankLeader,
         kHerald,
         false,
         true,
         false,
         {ViewPlayer, Write, HandOverLeadership, ChangeRank, AppointOffice, Expel}},
        {kLeagueRank4, kHerald, false, false, false, {ViewPlayer, Write, AppointOffice}},
        {kLeagueRank4,
         kLeagueRank3,
         false,
         false,
         true,
         {ViewPlayer, Write, SendResources, ChangeRank, AppointOffice, Expel}},
        {kLeagueRank4, kLeagueRankLeader, false, false, false, {ViewPlayer, Write, AppointOffice}},
        {kLeagueRank3, kLeagueRank2, false, false, false, {ViewPlayer, Write, ChangeRank}},
        {kLeagueRank3, kLeagueRank3, false, false, false, {ViewPlayer, Write}},
        {kLeagueRank2, kLeagueRank1, false, false, false, {ViewPlayer, Write}},
        // Oneself: only an office, and only for a rank that may appoint.
        {kLeagueRankLeader, kLeagueRankLeader, true, true, true, {AppointOffice}},
        {kLeagueRank3, kLeagueRank3, true, false, true, {}},
        // An applicant can only be looked at.
        {kLeagueRankLeader, kLeagueRankApplicant, false, true, true, {ViewPlayer}},
        {kLeagueRankLeader, kLeagueRankNone, false, true, true, {ViewPlayer}},
    };
    for (const auto& [viewer, target, self, leads, market, actions] : cases) {
        MemberActionContext context;
        context.inOwnLeague = true;
        context.self = self;
        context.targetRank = target;
        context.viewerRank = viewer;
        context.ownRank = viewer;
        context.viewerLeads = leads;
        context.hasMarket = market;
        EXPECT_EQ(memberActions(context), actions) << viewer << " on " << target;
    }

    // inOwnLeague is left at its default; even a leader's rank then gives nothing but Write,
    // without ViewPlayer.
    MemberActionContext stranger;
    stranger.viewerRank = stranger.ownRank = kLeagueRankLeader;
    stranger.targetRank = kLeagueRank1;
    EXPECT_EQ(memberActions(stranger), std::vector<MemberAction>{Write}) << "another league's member";
}

TEST_F(LeagueMemberRules, ThePlayerComesFirstThenThoseOnlineThenByPower)
{
    // The powers run against the earlier rules: the player has the least, 10, and the strongest
    // member, at 90'000, is offline. A comparison that looked at power first would fail below.
    const SLeagueMemberSynInfo self = member(1, kLeagueRank1, 10);
    const SLeagueMemberSynInfo strongOffline = member(2, kLeagueRank1, 90'000, 1'000);
    const SLeagueMemberSynInfo weakOnline = member(3, kLeagueRank1, 500);
    const SLeagueMemberSynInfo strongOnline = member(4, kLeagueRank1, 5'000);
    EXPECT_TRUE(memberComesFirst(self, strongOnline, 1));
    EXPECT_FALSE(memberComesFirst(strongOnline, self, 1));
    EXPECT_TRUE(memberComesFirst(weakOnline, strongOffline, 1));
    EXPECT_TRUE(memberComesFirst(strongOnline, weakOnline, 1));
    EXPECT_FALSE(memberComesFirst(weakOnline, weakOnline, 1)) << "a strict order";

    const uint32_t now = 2'000'000'000;
    // The times sit on both sides of the limits, and the number is rounded down: 59 seconds give 0
    // minutes, 3'599 give 59 minutes, 3'600 turn to 1 hour, 86'399 give 23 hours and 86'400 turn
    // to 1 day. A time later than now gets the same text as 0.
    const struct {
        uint32_t offline;
        const char* textId;
        uint32_t number;
    } times[] = {
        {0, "guild_leaguer_time0", 0},
        {now + 5, "guild_leaguer_time0", 0},
        {now - 59, "guild_leaguer_time1", 0},
        {now - 3'599, "guild_leaguer_time1", 59},
        {now - 3'600, "guild_leaguer_time2", 1},
        {now - 86'399, "guild_leaguer_time2", 23},
        {now - 86'400, "guild_leaguer_time3", 1},
    };
    for (const auto& [offline, textId, number] : times) {
        const OfflineText shown = offlineText(offline, now);
        EXPECT_STREQ(shown.textId, textId) << now - offline;
        EXPECT_EQ(shown.number, number) << now - offline;
    }
    EXPECT_TRUE(showsMemberLimit(3));
    EXPECT_TRUE(showsMemberLimit(998));
    EXPECT_FALSE(showsMemberLimit(999));
    EXPECT_FALSE(showsMemberLimit(0));
}

TEST_F(LeagueMemberRules, AnOfficerHandsOutTheRanksBelowHisOwnWithTheirSeats)
{
    // The groups run downwards from the rank just below the officer's own. They go by rank alone:
    // a veteran gets a group although the league table lets him change nobody's rank.
    EXPECT_EQ(rankChangeGroups(kLeagueRankLeader),
              (std::vector<uint32_t>{kLeagueRank4, kLeagueRank3, kLeagueRank2, kLeagueRank1}));
    EXPECT_EQ(rankChangeGroups(kLeagueRank3), (std::vector<uint32_t>{kLeagueRank2, kLeagueRank1}));
    EXPECT_EQ(rankChangeGroups(kLeagueRank2), (std::vector<uint32_t>{kLeagueRank1}));
    EXPECT_TRUE(rankChangeGroups(kLeagueRank1).empty());
    EXPECT_TRUE(rankChangeGroups(kLeagueRankApplicant).empty());

    // The marshals' titles: two quartermaster seats and three herald seats.
    std::map<uint64_t, SLeagueMemberSynInfo> members = {
        {1, member(1, kLeagueRank3)}, {2, member(2, kQuartermaster)}, {3, member(3, kQuartermaster)},
        {4, member(4, kHerald)},      {5, member(5, kLeagueRank1)},
    };
    const auto summary = [](const std::vector<OfficeEntry>& entries) {
        std::vector<std::pair<uint32_t, uint64_t>> shown;
        for (const OfficeEntry& entry : entries)
            shown.emplace_back(entry.power, entry.holderId);
        return shown;
    };
    using Seats = std::vector<std::pair<uint32_t, uint64_t>>;
    // Member 1 is a captain. Both quartermaster seats are taken, so they show their holders alone;
    // of three herald seats one is taken, and the two left over appear as a single entry with
    // holder 0.
    EXPECT_EQ(summary(rankChangeEntries(kLeagueRank4, 1, members)),
              (Seats{{kQuartermaster, 2}, {kQuartermaster, 3}, {kHerald, 4}, {kHerald, 0}}))
        << "full seats offer no free one";

    // Takes the herald title from member 4 and gives it to member 1, whose rank is to change. Two
    // herald seats are now free, yet no entry with holder 0 follows, as he has that rank already.
    members[4].rank = kLeagueRank3;
    members[1].rank = kHerald;
    const std::vector<OfficeEntry> holding = rankChangeEntries(kLeagueRank4, 1, members);
    EXPECT_EQ(summary(holding), (Seats{{kQuartermaster, 2}, {kQuartermaster, 3}, {kHerald, 1}}))
        << "no free seat of the rank the member holds";
    EXPECT_EQ(holding.back().background, 1);
    EXPECT_EQ(holding.front().name, "m2");

    // A rank without titles is one entry, held by the member when he has it; recruits have 999 seats.
    EXPECT_EQ(summary(rankChangeEntries(kLeagueRank1, 5, members)), (Seats{{kLeagueRank1, 5}}));
    // Member 2 is a quartermaster, so the entry has no holder, even though member 5 is a recruit.
    EXPECT_EQ(summary(rankChangeEntries(kLeagueRank1, 2, members)), (Seats{{kLeagueRank1, 0}}));
    EXPECT_TRUE(rankChangeEntries(kLeagueRank1, 99, members).empty()) << "a member who left";
}

TEST_F(LeagueMemberRules, OfficesGroupByTerritoryLevelAndTheFilterKeepsOnlyVacantOnes)
{
    // Levels count down through the groups: level 4 lands in group 0 and level 1 in group 3.
    // Groups 1 and 2 stay empty, as no territory here has level 3 or 2.
    putTable("dominion", R"(<r><Dominion ID="1" Pos="1:1" Lv="4"/><Dominion ID="2" Pos="2:2" Lv="1"/>
        <Dominion ID="3" Pos="3:3" Lv="5"/><Dominion ID="4" Pos="4:4" Lv="4"/></r>)");
    // Territory 1 lists place 2 before place 1, against the order expected below, so the entries
    // must be sorted by place.
    putTable("dominion_place", R"(<r>
        <Dominion ID="1"><Place PlaceID="2" TID="office_a"/><Place PlaceID="1" TID="office_b"/></Dominion>
        <Dominion ID="2"><Place PlaceID="1" TID="office_a"/></Dominion>
        <Dominion ID="3"><Place PlaceID="1" TID="office_a"/></Dominion>
        <Dominion ID="4"><Place PlaceID="1" TID="no_such_text"/></Dominion></r>)");
    putTexts({{"office_a", "Warden"}, {"office_b", "Reeve"}});

    SLeagueMemberSynInfo holder = member(7, kLeagueRank2);
    holder.dominionId = 1;
    holder.placeId = 2;
    const std::map<uint64_t, SLeagueMemberSynInfo> members = {{7, holder}, {8, member(8, kLeagueRank1)}};
    // The key names territory 2, place 1. The end time fits 32 bits unsigned but not signed.
    const std::map<uint64_t, uint32_t> coolDowns = {{officeKey(2, 1), 4'000'000'000U}};

    // Territory 9 is not in the table and adds no entry. The 7 is the member the lists are drawn
    // up for: his office gets background 1, and its territory and place come back beside the
    // groups.
    const OfficeGroups all = officeGroups({1, 2, 3, 4, 9}, members, coolDowns, 7, false);
    ASSERT_EQ(all.groups[0].size(), 3U) << "both level-4 territories; the level-5 one has no group";
    EXPECT_EQ(all.groups[0][0].power, 1U);
    EXPECT_EQ(all.groups[0][2].power, 2U);
    EXPECT_EQ(all.groups[0][2].holderId, 7U);
    EXPECT_EQ(all.groups[0][2].name, "m7");
    EXPECT_EQ(all.groups[0][2].background, 1);
    EXPECT_TRUE(all.groups[1].empty());
    EXPECT_TRUE(all.groups[2].empty());
    ASSERT_EQ(all.groups[3].size(), 1U);
    EXPECT_EQ(all.groups[3][0].coolDownEnd, 4'000'000'000U);
    EXPECT_EQ(std::make_pair(all.dominionId, all.placeId), std::make_pair(uint16_t{1}, 2U));
    // Looked up by territory, since two entries of this group share place 1 and their order is
    // left open. A missing text clears hasTitle but keeps its id.
    const auto untitled = std::find_if(all.groups[0].begin(), all.groups[0].end(),
                                       [](const OfficeEntry& entry) { return entry.dominionId == 4; });
    ASSERT_NE(untitled, all.groups[0].end());
    EXPECT_FALSE(untitled->hasTitle);
    EXPECT_EQ(untitled->titleId, "no_such_text");

    const OfficeGroups vacant = officeGroups({1, 2, 3, 4}, members, coolDowns, 7, true);
    EXPECT_EQ(vacant.groups[0].size(), 2U);
    EXPECT_TRUE(vacant.groups[3].empty()) << "an office that cools down is not vacant";
    EXPECT_FALSE(vacant.holdsOffice()) << "the member's own office is filtered out too";
}

TEST_F(LeagueMemberRules, TheSeatBandsDecideWhoIsDisplaced)
{
    putTable("league", R"(<r><league/><Lvicon><LV id="32" tid="t"/><LV id="16" tid="t"/>
        <LV id="64" parent="16" tid="t"/><LV id="128" parent="16" tid="t"/><LV id="256" parent="16" tid="t"/></Lvicon>
        <p4power><list power="64" count="100"/><list power="128" count="150"/><list power="256" count="99"/></p4power></r>)");
    // Constructed after putTable so that it reads the bands above, then passed to
    // rankChangeEntries explicitly.
    const LeagueConfigManager table;
    const std::map<uint64_t, SLeagueMemberSynInfo> members = {
        {1, member(1, 64)}, {2, member(2, 128)}, {3, member(3, 256)}, {4, member(4, kLeagueRank1)}};
    const auto seats = [&](uint64_t target) {
        std::vector<std::pair<uint32_t, uint64_t>> shown;
        for (const OfficeEntry& entry : rankChangeEntries(kLeagueRank4, target, members, table))
            shown.emplace_back(entry.power, entry.holderId);
        return shown;
    };
    using Seats = std::vector<std::pair<uint32_t, uint64_t>>;
    // Up to 99 seats the holders are listed and displaced; exactly 100 names nobody and offers a seat to those
    // without the rank; above 100 always offers one.
    EXPECT_EQ(seats(4), (Seats{{64, 0}, {128, 0}, {256, 3}, {256, 0}}));
    // Member 1 holds 64, the rank with exactly 100 seats: neither a holder nor a free seat is
    // listed, so the rank is missing. Member 2 holds 128 and is still offered a seat, as it has
    // 150. Member 3 holds 256, with 99 seats, and sees his own entry but no free one.
    EXPECT_EQ(seats(1), (Seats{{128, 0}, {256, 3}, {256, 0}}));
    EXPECT_EQ(seats(2), (Seats{{64, 0}, {128, 0}, {256, 3}, {256, 0}}));
    EXPECT_EQ(seats(3), (Seats{{64, 0}, {128, 0}, {256, 3}}));
}
