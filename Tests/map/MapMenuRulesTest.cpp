/*
 * Checks the rule functions behind the map's menus without a map, a scene or a server. Each menu
 * function takes a small struct of facts about the tapped thing and answers a list of operations;
 * others work out texts, countdowns, scouting costs and travel times. The lists are compared
 * whole, so an extra entry fails a case as surely as a missing one. Where a table holds the cases,
 * its loop uses EXPECT_EQ and goes on after a failure, and the streamed text tells which row
 * failed.
 */
#include "map/menu/MapMenuRules.h"

#include "config/settings/CGlobalConfig.h"

#include <gtest/gtest.h>

namespace {

using namespace mapmenu;
using Op = eMapOperation;

struct SpaceCase {
    const char* what;
    SpaceFacts facts;
    Operations entries;
};

TEST(MapMenuRules, AnEmptyTileOffersAMoveOnTheOwnRealmAndACampOnlyWhereTroopsMayStand)
{
    // freeTile decides about the camp on the own realm alone: the last two rows set it and still
    // get no Camp. MoveCity stays in the menu of a tile that is not free.
    const SpaceCase cases[] = {
        {"free tile", {.ownRealm = true, .realmOpenToMigration = false, .freeTile = true}, {Op::MoveCity, Op::Camp}},
        {"taken, blocked or off the map",
         {.ownRealm = true, .realmOpenToMigration = false, .freeTile = false},
         {Op::MoveCity}},
        {"young realm", {.ownRealm = false, .realmOpenToMigration = false, .freeTile = true}, {Op::RealmClosed}},
        {"old realm",
         {.ownRealm = false, .realmOpenToMigration = true, .freeTile = true},
         {Op::Migrate, Op::RealmClosed}},
    };
    for (const SpaceCase& c : cases)
        EXPECT_EQ(spaceMenu(c.facts), c.entries) << c.what;
}

TEST(MapMenuRules, ARealmTakesMigrantsOnlyOnceItsProtectionDaysArePast)
{
    // 90 days are 90 * 86 400 = 7 776 000 s, so the last protected second is 8 776 000 and 8 776
    // 001 is the first that lets migrants in.
    constexpr int64_t opened = 1'000'000;
    EXPECT_FALSE(realmOpenToMigration(opened, 90, opened + 90 * 86'400));
    EXPECT_TRUE(realmOpenToMigration(opened, 90, opened + 90 * 86'400 + 1));
    EXPECT_FALSE(realmOpenToMigration(opened, 90, opened));
}

struct ResourceCase {
    const char* what;
    ResourceFacts facts;
    Operations entries;
};

TEST(MapMenuRules, AFieldOffersWhatItsGathererAndRealmAllow)
{
    // The facts rank in this order: the player's own gathering hides the occupant, a foreign realm
    // leaves nothing but Information even with somebody on the field, and after that the occupant
    // decides. An occupantId of 0 is a field that nobody holds.
    const ResourceCase cases[] = {
        {"the player gathers here",
         {.gatheringHere = true, .ownRealm = true, .occupantId = 1'001},
         {Op::Information, Op::RecallTroops}},
        {"another realm", {.gatheringHere = false, .ownRealm = false, .occupantId = 9}, {Op::Information}},
        {"a stranger gathers",
         {.ownRealm = true, .occupantId = 9, .occupantIsMember = false},
         {Op::HolderProfile, Op::Information, Op::Scout, Op::Attack}},
        {"a league mate gathers",
         {.ownRealm = true, .occupantId = 9, .occupantIsMember = true},
         {Op::HolderProfile, Op::Information}},
        {"free field", {.ownRealm = true, .occupantId = 0}, {Op::Information, Op::Gather}},
        {"free training ground", {.ownRealm = true, .occupantId = 0, .training = true}, {Op::Information, Op::Train}},
    };
    for (const ResourceCase& c : cases)
        EXPECT_EQ(resourceMenu(c.facts), c.entries) << c.what;
}

struct CastleCase {
    const char* what;
    CastleFacts facts;
    Operations entries;
};

TEST(MapMenuRules, ACastleOffersItsOwnerTheCityAndOthersWhatTheirLeagueAndShieldAllow)
{
    // Ownership outranks the realm, as the first row shows, and a foreign realm outranks
    // membership and market. The enemy row's empty braces take the defaults: own realm, no member,
    // no shield. A shield removes Scout but leaves Attack and Rally.
    const CastleCase cases[] = {
        {"own", {.own = true, .ownRealm = false}, {Op::OwnProfile, Op::CityBoosts, Op::EnterCity}},
        {"another realm", {.ownRealm = false, .member = true, .hasMarket = true}, {Op::PlayerProfile}},
        {"mate with a market", {.member = true, .hasMarket = true}, {Op::PlayerProfile, Op::Reinforce, Op::Trade}},
        {"mate without a market", {.member = true, .hasMarket = false}, {Op::PlayerProfile, Op::Reinforce}},
        {"enemy", {}, {Op::PlayerProfile, Op::Attack, Op::Scout, Op::Rally}},
        {"shielded enemy", {.isProtected = true}, {Op::PlayerProfile, Op::Attack, Op::Rally}},
    };
    for (const CastleCase& c : cases)
        EXPECT_EQ(castleMenu(c.facts), c.entries) << c.what;
}

TEST(MapMenuRules, ADominionOffersItsLeagueItsCareAndEveryoneElseAWar)
{
    EXPECT_EQ(dominionMenu({.ownLeague = true, .mayUpgrade = true}),
              (Operations{Op::UpgradeDominion, Op::DominionMembers, Op::DefendDominion, Op::DominionDetails,
                          Op::DominionNews}));
    EXPECT_EQ(dominionMenu({.ownLeague = true, .mayUpgrade = false}),
              (Operations{Op::DominionMembers, Op::DefendDominion, Op::DominionDetails, Op::DominionNews}));
    // mayUpgrade has no effect outside the own league.
    EXPECT_EQ(dominionMenu({.ownLeague = false, .mayUpgrade = true}),
              (Operations{Op::Scout, Op::Rally, Op::DominionDetails, Op::DominionNews}));
}

TEST(MapMenuRules, ATentOpensNoMenuForItsOwnerUnlessTheLeagueListsItsCamp)
{
    // nullopt says that no menu opens at all, which is a different answer from a menu with some
    // entries.
    EXPECT_EQ(tentMenu({.own = true, .defenceListed = false}), std::nullopt);
    EXPECT_EQ(tentMenu({.own = true, .defenceListed = true}), (Operations{Op::MarchDetails, Op::RecallTroops}));
    EXPECT_EQ(tentMenu({.own = false, .member = true}), (Operations{Op::HolderProfile, Op::MarchDetails}));
    EXPECT_EQ(tentMenu({.own = false, .member = false}), (Operations{Op::HolderProfile, Op::Scout, Op::Attack}));
}

struct MarchCase {
    const char* what;
    MarchFacts facts;
    Operations entries;
};

TEST(MapMenuRules, AMarchOffersItsOwnerSpeedAndRecallAndEveryoneTheWayToItsEnds)
{
    using Owner = MarchFacts::Owner;
    // Positional values: the owner, a flag that admits MarchDetails except for strangers, and the
    // march's type. With 100 and 101 the march goes home, so the owner loses RecallMarch and is
    // offered the origin instead of the target.
    const MarchCase cases[] = {
        {"own, going", {Owner::Self, true, 1}, {Op::MarchDetails, Op::SpeedUpMarch, Op::RecallMarch, Op::GoToTarget}},
        {"own, going home", {Owner::Self, false, 101}, {Op::SpeedUpMarch, Op::GoToOrigin}},
        {"own, going home with its army",
         {Owner::Self, true, 100},
         {Op::MarchDetails, Op::SpeedUpMarch, Op::GoToOrigin}},
        {"league mate", {Owner::LeagueMember, true, 3}, {Op::MarchDetails, Op::GoToTarget, Op::GoToOrigin}},
        {"league mate without armies", {Owner::LeagueMember, false, 3}, {Op::GoToTarget, Op::GoToOrigin}},
        {"stranger", {Owner::Other, true, 3}, {Op::GoToTarget, Op::GoToOrigin}},
    };
    for (const MarchCase& c : cases)
        EXPECT_EQ(marchMenu(c.facts), c.entries) << c.what;
}

TEST(MapMenuRules, TextsAndFollowingOfAMarch)
{
    EXPECT_STREQ(marchPurposeText(0), "map_operate_btn_12");
    EXPECT_STREQ(marchPurposeText(4), "build_operate_btn_20");
    EXPECT_STREQ(marchPurposeText(3), "map_march_purpose_1");
    EXPECT_STREQ(marchPurposeText(100), "map_march_purpose_2");
    EXPECT_STREQ(marchPurposeText(104), "map_march_purpose_2");

    // The argument is a squared distance: 70 * 70 = 4900 still gives the small fraction, and one
    // more gives the whole.
    EXPECT_EQ(marchFollowFraction(4900), 0.1F) << "70 tiles away is still near";
    EXPECT_EQ(marchFollowFraction(4901), 1.0F);

    EXPECT_EQ(nameWithLeague("EMB", "Brenna"), "(EMB)Brenna");
    EXPECT_EQ(nameWithLeague("", "Osric"), "Osric");
}

TEST(MapMenuRules, AGatheredFieldCountsDownWhatIsLeftAndAFieldWithoutRateShowsNothingLeft)
{
    // 1000 at 20 per 10 000 s lasts 500 000 s; after 10 000 s, 200 of them are gone.
    const FieldFigure gathering = heldFieldFigure(false, 1'000, 20, 10'000'000);
    // The time is in milliseconds and the rate in units per 10 000 s: 10 000 s take 20 units, 1000
    // - 20 = 980 remain, and those last 980 / 20 * 10 000 = 490 000 s.
    EXPECT_EQ(gathering.value, 980);
    EXPECT_EQ(gathering.countdownSeconds, 490'000.0F);
    EXPECT_EQ(heldFieldAmountAt(1'000, 20, 10'000'000), 980);
    EXPECT_EQ(heldFieldAmountAt(1'000, 20, 10'000'500), 980) << "whole units only";

    // 600 000 s at 20 000 would take 1 200 000 units from 1000; the figure stops at 0 instead of
    // going negative.
    const FieldFigure over = heldFieldFigure(false, 1'000, 20'000, 600'000'000);
    EXPECT_EQ(over.value, 0);
    EXPECT_EQ(over.countdownSeconds, 0.0F);

    const FieldFigure stalled = heldFieldFigure(false, 1'000, 0, 5'000);
    EXPECT_EQ(stalled.value, 0);
    EXPECT_EQ(stalled.countdownSeconds, 0.0F) << "a rate of 0 divides nothing";

    // For training the amount is a length in seconds and the rate is not used: 3600 - 600 = 3000,
    // shown both as value and as countdown.
    const FieldFigure training = heldFieldFigure(true, 3'600, 0, 600'000);
    EXPECT_EQ(training.value, 3'000);
    EXPECT_EQ(training.countdownSeconds, 3'000.0F);
    EXPECT_EQ(heldFieldFigure(true, 60, 0, 61'000).value, 0);
}

TEST(MapMenuRules, ScoutingCostsTheFirstLevelNotBelowTheTargetsAndATentItsExactLevel)
{
    // Level 7 lies between two rows: it costs the 300 of level 10, or has no cost when the level
    // must match exactly. Level 21 is past the last row and has none either way.
    const SpyInfoCfg costs{.speed = 1, .costByLevel = {{5, 100}, {10, 300}, {20, 900}}};
    const struct {
        int level;
        bool exact;
        std::optional<int> cost;
    } cases[] = {
        {5, false, 100},           {7, false, 300}, {1, false, 100},         {20, false, 900},
        {21, false, std::nullopt}, {5, true, 100},  {7, true, std::nullopt}, {21, true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(costs.costFor(c.level, c.exact), c.cost) << c.level << (c.exact ? " exact" : "");
}

TEST(MapMenuRules, ScoutsThatDoNotMoveTakeNoTime)
{
    // The first number is divided by the second, 10 / 2 = 5; a second number of 0 is answered with
    // 0 before any division.
    EXPECT_EQ(scoutTravelSeconds(10, 2), 5U);
    EXPECT_EQ(scoutTravelSeconds(10, 0), 0U);
    EXPECT_EQ(scoutTravelSeconds(0, 2), 0U);
}

} // namespace
