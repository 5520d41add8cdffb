/*
 * Checks the rules for drawing a march as plain functions, without a map or a running game. Most
 * tests walk a table that pairs a march type, and often a tile and a target, with the expected
 * result: how far the line's ends are shifted, or what happens on arrival. What stands on a tile
 * comes from callbacks in the sample facts, which the shift functions ask. The remaining tests
 * cover the line's colour, the lookup of a type's row, which marches are presented at once, and
 * the timing at its limits.
 */
#include "map/march/MarchDisplayRules.h"
#include "Tests/support/SampleIds.h"
#include "net/messages/map.h"

#include <gtest/gtest.h>

using namespace sample;

namespace {

/// A harbor at (1, 1), an even dominion at (2, 2), an odd one at (3, 3), a computer castle of 4 tiles at (4, 4) and
/// a castle at (5, 5).
MarchTileFacts sampleTiles()
{
    // Each callback answers for its own tile and gives false or 0 elsewhere. Nothing stands on (9,
    // 9), so the rows there show what a type does by itself.
    MarchTileFacts facts;
    facts.harborAt = [](int x, int y) { return x == 1 && y == 1; };
    facts.dominionSizeAt = [](int x, int y) { return x == 2 && y == 2 ? 4 : x == 3 && y == 3 ? 3 : 0; };
    facts.npcCastleSizeAt = [](int x, int y) { return x == 4 && y == 4 ? 4 : 0; };
    facts.castleAt = [](int x, int y) { return x == 5 && y == 5; };
    // Asked by territory id and not by tile, so a target can name its dominion while the march's
    // tile is bare. Id 7 has the odd size 3, and other ids have size 0.
    facts.dominionSize = [](uint32_t id) { return id == 7 ? 3 : 0; };
    return facts;
}

MarchTarget dominion(uint32_t id)
{
    // A dominion is told from a player by its owner id alone: the territory's id is added to a
    // fixed offset.
    return {kMapDominionOwnerOffset + id};
}

TEST(MarchDisplayRules, StartPointsFollowTheServersTable)
{
    const MarchTileFacts tiles = sampleTiles();
    struct Case {
        int type, x, y;
        MarchTarget target;
        float shift;
    };
    // One type can give different shifts: type 1 moves by -0.5 at the harbor and on the odd
    // dominion, by 0 on the even one and by 0.5 on a bare tile. Type 110 stands on the bare tile
    // too, but its target names dominion 7 of odd size, hence -0.5. Dominion 8 has size 0 and
    // shifts nothing.
    const Case cases[] = {
        {1, 1, 1, {}, -0.5F},
        {1, 9, 9, {}, 0.5F},
        {1, 2, 2, {}, 0},
        {1, 3, 3, {}, -0.5F},
        {104, 9, 9, {}, 0.5F},
        {13, 9, 9, {}, -0.5F},
        {123, 9, 9, {}, -0.5F},
        {17, 4, 4, {}, 1.5F},
        {18, 9, 9, {}, 0},
        {100, 5, 5, {}, 0.5F},
        {100, 9, 9, {}, 0},
        {100, 2, 2, {}, 0},
        {110, 9, 9, dominion(7), -0.5F},
        {108, 9, 9, dominion(8), 0},
        {22, 9, 9, {}, 0},
        {130, 9, 9, {}, 0},
    };
    // The shifts are halves, which a float holds exactly, so they can be compared without a
    // tolerance.
    for (const Case& c : cases)
        EXPECT_EQ(marchStartShift(c.type, c.x, c.y, c.target, tiles), c.shift) << c.type << " at " << c.x;
}

TEST(MarchDisplayRules, TargetPointsFollowTheServersTable)
{
    const MarchTileFacts tiles = sampleTiles();
    struct Case {
        int type, x, y;
        MarchTarget target;
        float shift;
    };
    // The type counts as well as the tile: on the castle's tile type 0 is shifted by 0.5 and type
    // 2 not at all. Type 0 on a bare tile stays at 0 until its target names dominion 7, which
    // makes it -0.5.
    const Case cases[] = {
        {3, 1, 1, {}, -0.5F},  {101, 9, 9, {}, 0.5F}, {113, 9, 9, {}, -0.5F},        {117, 4, 4, {}, 1.5F},
        {0, 5, 5, {}, 0.5F},   {0, 9, 9, {}, 0},      {0, 9, 9, dominion(7), -0.5F}, {10, 2, 2, {}, 0},
        {21, 3, 3, {}, -0.5F}, {8, 9, 9, {}, 0},      {12, 9, 9, {}, -0.5F},         {1, 9, 9, {}, 0},
        {2, 5, 5, {}, 0},      {119, 9, 9, {}, 0},    {3, 9, 9, {}, 0.5F},           {19, 9, 9, {}, 0.5F},
        {50, 9, 9, {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marchTargetShift(c.type, c.x, c.y, c.target, tiles), c.shift) << c.type << " at " << c.x;
}

TEST(MarchDisplayRules, TheLineIsColouredByOwnerAndTarget)
{
    // Only Brenna is a league member here and only territory 7 is held, so the stranger 9 can
    // become hostile through his target alone.
    const auto member = [](uint64_t id) { return id == kBrenna; };
    const auto ownsSeven = [](uint32_t id) { return id == 7; };
    EXPECT_EQ(marchLineKind(kSelf, {}, kSelf, member, ownsSeven), eMapMarchType::Own);
    // The owner is judged before the target: a member's march to the player's own castle keeps the
    // league's colour and does not turn hostile.
    EXPECT_EQ(marchLineKind(kBrenna, {kSelf}, kSelf, member, ownsSeven), eMapMarchType::League);
    EXPECT_EQ(marchLineKind(9, {kSelf}, kSelf, member, ownsSeven), eMapMarchType::Hostile);
    EXPECT_EQ(marchLineKind(9, {kBrenna}, kSelf, member, ownsSeven), eMapMarchType::Hostile);
    EXPECT_EQ(marchLineKind(9, dominion(7), kSelf, member, ownsSeven), eMapMarchType::Hostile);
    EXPECT_EQ(marchLineKind(9, dominion(8), kSelf, member, ownsSeven), eMapMarchType::Other);
    // The member's id lies above the computer's base here, so it no longer matches the member and
    // the march counts as any other.
    EXPECT_EQ(marchLineKind(9, {kMapNpcOwnerBase + kBrenna}, kSelf, member, ownsSeven), eMapMarchType::Other);
    // This number is larger than a signed 64-bit integer can hold, so the parsing has to be
    // unsigned throughout. A text without digits gives owner 0.
    EXPECT_EQ(MarchTarget::parse("10000000000000000007").ownerId, 10'000'000'000'000'000'007ULL);
    EXPECT_EQ(MarchTarget::parse("x").ownerId, 0U);
}

TEST(MarchDisplayRules, ArrivalsFollowTheServersTable)
{
    struct Case {
        int type;
        MarchArrival::Kind kind;
        bool fadesOut, atSeat, dominionBattle;
    };
    // In these rows a march that fades out is of the default kind, and one that ends at a seat is
    // an attack. Type 10 alone is also a dominion battle.
    const Case cases[] = {
        {3, MarchArrival::Attack, false, false, false},        {7, MarchArrival::Attack, false, false, false},
        {13, MarchArrival::Attack, false, false, false},       {16, MarchArrival::Attack, false, false, false},
        {10, MarchArrival::Attack, false, true, true},         {17, MarchArrival::Attack, false, true, false},
        {18, MarchArrival::Attack, false, true, false},        {21, MarchArrival::Attack, false, true, false},
        {2, MarchArrival::MonsterAttack, false, false, false}, {5, MarchArrival::Default, true, false, false},
        {20, MarchArrival::Default, true, false, false},       {102, MarchArrival::Default, true, false, false},
        {110, MarchArrival::Default, true, false, false},      {123, MarchArrival::Default, true, false, false},
        {0, MarchArrival::Default, false, false, false},       {1, MarchArrival::Default, false, false, false},
        {4, MarchArrival::Default, false, false, false},       {101, MarchArrival::Default, false, false, false},
        {104, MarchArrival::Default, false, false, false},     {117, MarchArrival::Default, false, false, false},
        {22, MarchArrival::Default, false, false, false},      {60, MarchArrival::Default, false, false, false},
        {255, MarchArrival::Default, false, false, false},
    };
    for (const Case& c : cases) {
        const MarchArrival arrival = marchKindOf(c.type).arrival;
        EXPECT_EQ(arrival.kind, c.kind) << c.type;
        // Not a column of its own: the end check is held for both kinds of attack and not for the
        // default.
        EXPECT_EQ(arrival.holdsEndCheck(), c.kind != MarchArrival::Default) << c.type;
        EXPECT_EQ(arrival.fadesOut, c.fadesOut) << c.type;
        EXPECT_EQ(arrival.atSeat, c.atSeat) << c.type;
        EXPECT_EQ(arrival.dominionBattle, c.dominionBattle) << c.type;
    }
}

TEST(MarchDisplayRules, EachNamedTypeAndItsWayHomeHasOneRow)
{
    // Counts through the enum's values, so the outward types from the first to the last named here
    // must stay consecutive. A type without a row would come back as None and fail.
    for (int outward = static_cast<int>(EMarchType::Scout); outward <= static_cast<int>(EMarchType::CityLeg);
         ++outward) {
        const auto type = static_cast<EMarchType>(outward);
        EXPECT_EQ(marchKindOf(outward).type, type) << outward;
        EXPECT_EQ(marchKindOf(static_cast<int>(homeOf(type))).type, homeOf(type)) << outward;
    }
    // One past the last outward type and a negative number both give the None row, so a type from
    // outside the range still gets an answer.
    EXPECT_EQ(marchKindOf(static_cast<int>(EMarchType::CityLeg) + 1).type, EMarchType::None);
    EXPECT_EQ(marchKindOf(-1).type, EMarchType::None);
}

TEST(MarchDisplayRules, OwnMarchesAndTheTutorialsArePresentedAtOnce)
{
    // For another's march with the flag off, 15 is still presented at once and 16 is not. At 16
    // either the player's own kind or the flag is enough by itself.
    EXPECT_TRUE(presentsMarchAtOnce(eMapMarchType::Other, false, 15));
    EXPECT_FALSE(presentsMarchAtOnce(eMapMarchType::Other, false, 16));
    EXPECT_TRUE(presentsMarchAtOnce(eMapMarchType::Own, false, 16));
    EXPECT_TRUE(presentsMarchAtOnce(eMapMarchType::Other, true, 16));
}

TEST(MarchDisplayRules, AMarchWithoutSpeedOrWayStandsAtItsEnd)
{
    // A way of 10 tiles at 1 tile a second with 5 covered: half is done and 5 seconds are left.
    const MarchTiming halfway = marchTiming(10, 0, 1'000, 5'000);
    EXPECT_FLOAT_EQ(halfway.doneShare, 0.5F);
    EXPECT_FLOAT_EQ(halfway.secondsLeft, 5);
    const MarchTiming there = marchTiming(10, 0, 1'000, 10'000);
    EXPECT_FLOAT_EQ(there.doneShare, 1);
    EXPECT_FLOAT_EQ(there.secondsLeft, 0);
    // With 20 of 10 tiles covered the time left stops at 0 and does not turn negative.
    EXPECT_FLOAT_EQ(marchTiming(10, 0, 1'000, 20'000).secondsLeft, 0);
    // Speed 0 would make the time a division by zero, so such a march counts as done.
    EXPECT_FLOAT_EQ(marchTiming(10, 0, 0, 5'000).doneShare, 1);
    EXPECT_FLOAT_EQ(marchTiming(0, 0, 1'000, 0).secondsLeft, 0);
}

} // namespace
