/*
 * Checks that what StateWriter takes, StateReader gives back whole, for texts around the size
 * limit and for lists with nested lists. Each type has one `fields` template for both directions,
 * so the order of writing and reading cannot drift apart.
 */
#include "Sandbox/server/KeptFields.h"
#include "net/messages/leagueBattle.h"

#include <gtest/gtest.h>

#include <string>

namespace sandbox {
namespace {

struct OneText {
    std::string text;

    // `io` is the writer or the reader.
    void fields(auto& io) { io(text); }
};

TEST(KeptFields, ATextIsWrittenExactlyWhenItCanBeReadBack)
{
    // A text goes with its two bytes of length, in what one frame's body holds.
    constexpr size_t kLongestText = keptform::kLargestLeaf - sizeof(uint16_t);
    // The sizes lie closely on both sides of the limit, where a length counted wrongly would show.
    for (const size_t size : {size_t{0}, kLongestText - 1, kLongestText, kLongestText + 1, kLongestText + 2,
                              kLongestText + 4, kLongestText + 7}) {
        OneText written{std::string(size, 'x')};
        StateWriter out;
        written.fields(out);
        EXPECT_EQ(!out.failed(), size <= kLongestText) << size;
        // The check made ahead of writing must agree with the writer at every size.
        EXPECT_EQ(fitsKeptField(written.text), size <= kLongestText) << size;
        if (out.failed())
            continue;
        OneText read;
        StateReader in(out.bytes());
        read.fields(in);
        EXPECT_FALSE(in.failed()) << size << " bytes were written but do not read back";
        // Bytes left over would mean that the reader took less than was written.
        EXPECT_EQ(in.remaining(), 0U) << size;
        EXPECT_EQ(read.text, written.text) << size;
    }
}

/// Players whose heroes go as a count apart from the loop that reads them.
struct Reinforcements {
    std::vector<SLeagueBattlePlayerInfoEx> players;

    void fields(auto& io) { io(kept(players)); }
};

TEST(KeptFields, AListWhoseCountStandsApartReadsBackWhole)
{
    // The first player has two heroes, the second of them with its last fields left at their
    // defaults; the other player has none. A count misread for the first would shift all that
    // follows.
    Reinforcements written{{{{5'002, "Brenna", 2, {{1002, 3, 12, 2, 800, 1'000, 6'400}, {1003, 2, 9, 1, 500}}}, 2, 7},
                            {{5'003, "Cedric", 3, {}}, 1, 0}}};
    StateWriter out;
    written.fields(out);
    ASSERT_FALSE(out.failed());
    Reinforcements read;
    StateReader in(out.bytes());
    read.fields(in);
    ASSERT_FALSE(in.failed());
    EXPECT_EQ(in.remaining(), 0U);
    ASSERT_EQ(read.players.size(), 2U);
    ASSERT_EQ(read.players[0].heroes.size(), 2U);
    EXPECT_EQ(read.players[0].heroes[1].heroId, 1003U);
    EXPECT_EQ(read.players[0].heroes[0].power, 6'400U);
    EXPECT_EQ(read.players[0].arrivalTime, 7U);
    EXPECT_TRUE(read.players[1].heroes.empty());
}

} // namespace
} // namespace sandbox
