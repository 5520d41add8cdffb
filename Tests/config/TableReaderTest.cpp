/*
 * Checks how table rows turn attribute text into numbers, lists and child rows, including
 * malformed and absent input. Each test writes a small table with putTable, then opens it with
 * TableFile, in that order.
 */
#include "config/TableReader.h"
#include "Tests/config/TableFixtures.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TableReader, AQueryKeepsTheFieldAndADirectReadGivesZero)
{
    // The unit after -12.5 and the space before it are ignored.
    putTable("t", R"(<r word="x" tail=" -12.5px" huge="99999999999" wide="300"/>)");
    const TableFile file("xml/t.xml");
    const TableRow row = file.root();
    for (const char* name : {"word", "absent"}) {
        EXPECT_EQ(row.get(name, 7), 7);
        EXPECT_EQ(row.get(name, 0.5F), 0.5F);
        EXPECT_EQ(row.integer(name), 0);
    }
    EXPECT_EQ(row.integer("tail"), -12);
    EXPECT_EQ(row.decimal("tail"), -12.5);
    // Too large for an int, so the value is clamped, while the 64-bit read below keeps it whole.
    EXPECT_EQ(row.integer("huge"), INT_MAX);
    EXPECT_EQ(row.get<int64_t>("huge"), 99999999999);
    // Narrowing wraps instead of clamping: 300 - 256 = 44.
    EXPECT_EQ(row.get<uint8_t>("wide"), 44);
}

TEST(TableReader, Lists)
{
    putTable("t", R"(<r list="1,,x,4," pairs="1,100;2;3,4,5;,6;" empty=""/>)");
    const TableFile file("xml/t.xml");
    const TableRow row = file.root();
    // An empty piece, a word and the piece after the last comma each count as 0, so positions are
    // kept.
    EXPECT_THAT(row.integers("list"), ElementsAre(1, 0, 0, 4, 0));
    // Only groups of exactly two pieces become pairs, so "2", "3,4,5" and the empty last group are
    // dropped; ",6" gives {0, 6}.
    EXPECT_EQ(row.pairs("pairs"), (Pairs{{1, 100}, {0, 6}}));
    EXPECT_EQ(row.groups("pairs"), (std::vector<std::vector<int>>{{1, 100}, {2}, {3, 4, 5}, {0, 6}, {}}));
    EXPECT_THAT(row.pieces("empty"), IsEmpty());
}

TEST(TableReader, WalksRowsByNameOrFromAName)
{
    putTable("t", R"(<r><a n="1"/><b n="2"/><!-- note --><a n="3"/>text<b n="4"/></r>)");
    const TableFile file("xml/t.xml");
    const auto numbers = [](TableRows rows) {
        std::vector<int> found;
        for (const TableRow row : rows) {
            found.push_back(row.integer("n"));
        }
        return found;
    };
    EXPECT_THAT(numbers(file.rows()), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(numbers(file.rows("b")), ElementsAre(2, 4));
    // Starts at the first "b" and then takes following rows of any name.
    EXPECT_THAT(numbers(file.root().childrenFrom("b")), ElementsAre(2, 3, 4));
    // An absent child can still be queried further and simply has no rows.
    EXPECT_THAT(numbers(file.root().child("absent").child("a").children()), IsEmpty());
}

} // namespace
