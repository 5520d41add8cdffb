/*
 * Checks the sums, thresholds and sort orders behind the tech, quest and contribution screens by
 * passing hand-made values to plain functions and comparing what they return. No dialog or cell is
 * built, so a failure here points at a rule and not at drawing. Much of the input sits on an edge:
 * a divisor of 0, a count exactly at its ceiling, a sum too large for 64 bits. The quest list case
 * also reads the sample tables, since quality is looked up there and not sent in the list.
 */
#include "UI/league/tech/LeagueTechRules.h"
#include "Tests/support/game/UiTest.h"
#include "UI/league/contribution/GuildContributionRules.h"
#include "UI/league/quest/LeagueQuestRules.h"
#include "config/buff/CBuffEffect.h"

#include <cmath>

namespace {

class LeagueTechRules : public UiTest {};

} // namespace

TEST_F(LeagueTechRules, TheFirstLockedTabDecidesWhichTabOpens)
{
    // totals[t] is the total level of type t; limits[t] opens tab t, of type t + 1.
    const struct {
        std::array<int, 7> totals;
        std::array<int, 7> limits;
        // Index of the first tab whose total is below its limit, or -1 when there is none. In the
        // second case totals[1] = 3 meets 2 but totals[2] = 1 does not, so the answer is 2.
        int firstLocked;
        // The tab just before the first locked one, but not below 0: 2 gives 1, while 1 and 0 both
        // give 0. With nothing locked (-1) it is tab 5.
        int opens;
    } cases[] = {
        {{0, 3, 3, 3, 3, 3, 0}, {0, 2, 2, 2, 2, 2, 0}, -1, 5},
        {{0, 3, 1, 0, 0, 0, 0}, {0, 2, 2, 2, 2, 2, 0}, 2, 1},
        {{0, 1, 0, 0, 0, 0, 0}, {0, 2, 2, 2, 2, 2, 0}, 1, 0},
        {{0, 0, 0, 0, 0, 0, 0}, {1, 2, 2, 2, 2, 2, 0}, 0, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(league_tech::firstLockedTab(each.totals, each.limits), each.firstLocked);
        // Takes the expected index from the table, not the result of the line above, so a fault in
        // one function does not show up as a failure of the other.
        EXPECT_EQ(league_tech::defaultTab(each.firstLocked), each.opens);
    }
    EXPECT_FALSE(league_tech::isTabLocked(0, 0)) << "a type without an opening total is open";
}

TEST_F(LeagueTechRules, EffectsShowHundredthsAsPercentagesInTwoDecimals)
{
    Buff_Effect_Data effect;
    effect.Vtype = Buff_Effect_Data::kPercentage;
    // A percentage is stored in hundredths, so 1,250 is 12.50 %. A whole result loses its
    // decimals: 1,000 gives 10% and not 10.00%.
    effect.Value = 1'250;
    EXPECT_EQ(league_tech::effectText("guild_donate_lvnum", effect).text.AsStdString(), "12.50%");
    effect.Value = 1'000;
    EXPECT_EQ(league_tech::effectText("guild_donate_lvnum", effect).text.AsStdString(), "10%");
    // The zero text takes only its form from the effect. The value is still 1,000 here, yet 0%
    // comes out.
    EXPECT_EQ(league_tech::zeroEffectText("guild_donate_lvnum", effect).text.AsStdString(), "0%");
    // With type 0 the same 1,250 is a plain amount, shown with a sign and a thousands separator
    // and not divided by 100.
    effect.Vtype = 0;
    effect.Value = 1'250;
    EXPECT_EQ(league_tech::effectText("guild_donate_lvnum", effect).text.AsStdString(), "+1,250");
    EXPECT_EQ(league_tech::zeroEffectText("guild_donate_lvnum", effect).text.AsStdString(), "+0");
}

TEST_F(LeagueTechRules, CoolDownsAndStudiesNeverDivideByZero)
{
    // 14,256 of 14,400 is exactly 99 %, the lowest share that is rounded up to full. 14,241 is
    // about 98.896 % and keeps its real value, hence the tolerance on the next check.
    EXPECT_EQ(league_tech::coolDownPercent(14'256, 14'400), 100) << "99 % and more show full";
    EXPECT_NEAR(league_tech::coolDownPercent(14'241, 14'400), 98.9f, 0.01f);
    EXPECT_EQ(league_tech::coolDownPercent(0, 0), 100) << "a ceiling of 0 is always reached";
    EXPECT_EQ(league_tech::studyLeftPercent(300, 600), 50);
    EXPECT_EQ(league_tech::studyLeftPercent(300, 0), 0) << "a study without a time shows as done, not as NaN";
    EXPECT_EQ(league_tech::donationReduction(600, 0.1f), 60);
    EXPECT_EQ(league_tech::donationReduction(0, 5), 0) << "no embassy row";
    // 7 * 0.3 is about 2.1, and the fraction is dropped.
    EXPECT_EQ(league_tech::donationReduction(7, 0.3f), 2) << "truncated";

    using State = league_tech::DonateState;
    // Reaching the ceiling closes donations, and one below it still leaves them open. The two
    // NotStudied cases pass a cool-down of 0, so it is the missing study or the 0 in second place
    // that decides them.
    EXPECT_EQ(league_tech::donateState(true, 30, 14'400, 14'400), State::CoolingDown);
    EXPECT_EQ(league_tech::donateState(true, 30, 14'399, 14'400), State::Open);
    EXPECT_EQ(league_tech::donateState(true, 0, 0, 14'400), State::NotStudied);
    EXPECT_EQ(league_tech::donateState(false, 30, 0, 14'400), State::NotStudied);
}

TEST_F(LeagueTechRules, OfferedQuestsKeepTheirPlaceInTheListAndSortByQualityThenId)
{
    CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO list;
    // The sample's quests 2, 5 and 3 have the qualities 2, 5 and 3; 99 is in no table.
    list.quests = {{2, "", 1}, {99, "", 1}, {5, "Brenna", 3}, {3, "", 1}};
    // The position is the index in the list as received, taken before unknown quests are dropped
    // and before sorting. Quest 5 is at index 2 because 99 still occupies index 1; counting after
    // the filter would give 1.
    const auto offered = league_quest::offeredQuests(list);
    ASSERT_EQ(offered.size(), 3U);
    EXPECT_EQ(offered[0].questId, 5);
    EXPECT_EQ(offered[0].position, 2) << "the unknown quest is counted";
    EXPECT_EQ(offered[1].questId, 3);
    EXPECT_EQ(offered[1].position, 3);
    EXPECT_EQ(offered[2].questId, 2);
    EXPECT_EQ(offered[2].position, 0);

    EXPECT_DOUBLE_EQ(league_quest::progressPercent(2, 3), 2.0 / 3 * 100.0);
    EXPECT_EQ(league_quest::progressPercent(0, 0), 100) << "a quest without a target shows full, never NaN";
    EXPECT_EQ(league_quest::countGiftPercent(7, 10), 70);
    // 25 of 20 would be 125 %, so the result is capped at 100.
    EXPECT_EQ(league_quest::countGiftPercent(25, 20), 100);
    EXPECT_EQ(league_quest::countGiftPercent(0, 0), 100);
}

TEST_F(LeagueTechRules, TheHandInTipSaysWhetherAnotherTryIsLeftOrForSale)
{
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO state;
    state.usedTries = 4;
    state.allowedTries = 5;
    // With 4 of 5 tries used the tip already says that none is left. Another is for sale while the
    // tries allowed beyond the 5 basic ones are fewer than the 3 price rows: 5 - 5 = 0 is below 3.
    EXPECT_EQ(league_quest::handInTip(state, 5, 3), "msg_guild_call_timeover");
    state.allowedTries = 5;
    EXPECT_EQ(league_quest::handInTip(state, 5, 0), "msg_guild_call_timeover_nobuy");
    state.allowedTries = 8;
    state.usedTries = 7;
    // Here 8 - 5 = 3 extra tries have used up the 3 price rows, so the tip offers no purchase.
    EXPECT_EQ(league_quest::handInTip(state, 5, 3), "msg_guild_call_timeover_nobuy") << "past the last price row";
    state.usedTries = 2;
    EXPECT_EQ(league_quest::handInTip(state, 5, 3), "msg_guild_call_finish");

    // The third number of an entry is its points; the highest comes first after sorting.
    std::vector<SLeagueMemberQuestInfo> standings = {{1, 0, 50, 0}, {2, 0, 700, 0}, {3, 0, 300, 0}};
    league_quest::sortStandings(standings);
    EXPECT_EQ(standings[0].points, 700U);
    EXPECT_EQ(standings[2].points, 50U);
}

TEST_F(LeagueTechRules, ContributionRanksCountMembersNotDetailRowsAndSharesAreTruncated)
{
    SLeagueMemberSynInfo member;
    member.playerId = 7;
    member.name = "Ivo";
    const GuildContributInfo mismatched(member, MSGC_CONTRIBUTE_DATA{8, 1, 2, 3, 4});
    EXPECT_EQ(mismatched.playerId, 0U) << "another player's figures leave the entry empty";
    const GuildContributInfo matched(member, MSGC_CONTRIBUTE_DATA{7, 10, -20, 30, 70});
    // The comprehensive figures are sums: 10 + -20 for all time and 30 + 70 for the week.
    EXPECT_EQ(matched.comprehensiveAll, -10);
    EXPECT_EQ(matched.comprehensiveWeek, 100);

    std::map<uint64_t, GuildContributInfo> entries;
    for (uint64_t id : {1, 2, 3}) {
        member.playerId = id;
        // The id has to be set on the member first, because figures for a different id would leave
        // the entry empty. The first figure, 10, 20 or 30, is the one the warfare ranking below
        // sorts by, highest first.
        entries[id] = GuildContributInfo(member, MSGC_CONTRIBUTE_DATA{id, static_cast<int64_t>(id * 10), 0, 0, -5});
    }
    EXPECT_EQ(league_contribution::ranked(entries, kContributionWarfare, kContributionAllTime),
              (std::vector<uint64_t>{3, 2, 1}));
    EXPECT_EQ(league_contribution::ranked(entries, 7, kContributionAllTime), (std::vector<uint64_t>{1, 2, 3}))
        << "an unknown type keeps the ids' order";

    // A figure as large as 64 bits hold adds up to the largest, and ranks its member first, not last.
    member.playerId = 4;
    entries[4] = GuildContributInfo(member, MSGC_CONTRIBUTE_DATA{4, INT64_MAX, INT64_MAX - 1, 5, INT64_MIN});
    // INT64_MAX + (INT64_MAX - 1) must stop at the limit. A wrapped sum would be -3 and put member
    // 4 behind the others, who have 10 to 30 less 0. The weekly sum, 5 + INT64_MIN, fits and stays
    // exact.
    EXPECT_EQ(entries[4].comprehensiveAll, INT64_MAX);
    EXPECT_EQ(entries[4].comprehensiveWeek, INT64_MIN + 5);
    EXPECT_EQ(league_contribution::ranked(entries, kContributionComprehensive, kContributionAllTime).front(), 4U);
    entries.erase(4);

    // An id that follows itself marks the open detail row under that member. Member 2 is at index
    // 2 but has only member 3 ahead, hence rank 2. An id that is not listed has rank 0.
    const std::vector<uint64_t> rows = {3, 3, 2, 1};
    EXPECT_EQ(league_contribution::rankOf(rows, 2), 2) << "the open detail row does not count";
    EXPECT_EQ(league_contribution::rankOf(rows, 1), 3);
    EXPECT_EQ(league_contribution::rankOf(rows, 9), 0);
    // Index 1 is the second 3, the detail row itself.
    EXPECT_EQ(league_contribution::detailRows(rows), std::vector<int>{1});

    EXPECT_EQ(league_contribution::sharePercent(1, 3), 33);
    EXPECT_EQ(league_contribution::sharePercent(2, 3), 66);
    EXPECT_EQ(league_contribution::sharePercent(5, 0), 0);
    EXPECT_EQ(league_contribution::sharePercent(INT64_MAX, 1), INT64_MAX) << "a share beyond 64 bits stops there";
    EXPECT_EQ(league_contribution::sharePercent(-20, 10), -200) << "a negative figure gives a negative share";
}
