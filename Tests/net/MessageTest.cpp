/*
 * Pins down the wire format by reading hand-written frames into small message types, checking the
 * members, and writing them back to the same bytes. A frame starts with its whole length and its
 * id, two bytes each and little-endian, and the fields follow without gaps. Each type lists its
 * fields once in `fields`, which serves both reading and writing, so the order there is the order
 * on the wire. The later tests cover frames that end early, counts that promise too much, and
 * messages too large to write.
 */
#include "net/Message.h"

#include "Tests/support/Bytes.h"
#include "base/SSString.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <set>

namespace {

using testing::ElementsAre;
using testing::Pair;

enum class Colour : uint8_t { Red = 1, Blue = 7 };
enum class Rank : int32_t { Low = 1, High = 3 };

struct Item {
    int32_t id = 0;
    uint16_t count = 0;

    void fields(auto& io) { io(id, count); }
    bool operator==(const Item&) const = default;
};

struct Plain : Message<Plain, 0x0121> {
    int64_t account = 0;
    bool flag = false;
    Colour colour = Colour::Red;
    Rank rank = Rank::Low;
    std::string name;
    SSString title;
    std::string code;
    int16_t corners[2] = {};
    std::array<Item, 1> worn{};
    float ratio = 0;

    void fields(auto& io)
    {
        // The wire width may differ from the member's: `rank` is a four-byte enum sent as one
        // byte, and `code` fills exactly four bytes with zeros after its text and no size in
        // front, so "xy" travels as 78790000.
        io(account, flag, colour, as<uint8_t>(rank), padding<2>(), name, title, fixedText<4>(code));
        io(corners, worn, ratio);
    }
};

struct Lists : Message<Lists, 9> {
    std::vector<Item> items;
    std::map<uint8_t, int16_t> prices;
    std::set<uint8_t> seen;
    std::vector<uint8_t> apart;
    uint8_t extraCount = 0;
    std::vector<uint16_t> extras;
    std::string tail;

    void fields(auto& io)
    {
        io(listOf<uint16_t>(items), listOf<uint8_t>(prices), listOf<int32_t>(seen));
        // The order matters: both counts come before the elements they size, and `restOf` comes
        // last because it takes every byte that is left. In the test's frame, 02 01 gives two
        // elements to `apart` and one to `extras`, and 6869 remains for `tail`.
        io(countOf<uint8_t>(apart), extraCount, elementsOf(apart), elementsOf(extras, extraCount), restOf(tail));
    }
};

// The same list behind a count of a chosen type, so that one set of items can be tried with each
// width and with a signed count.
template <class Count>
struct Counted : Message<Counted<Count>, 5> {
    std::vector<Item> items;

    void fields(auto& io) { io(listOf<Count>(items)); }
};

struct Names : Message<Names, 7> {
    std::vector<std::string> names;

    void fields(auto& io) { io(listOf<uint16_t>(names)); }
};

/// A count apart from lists that the message reads in a loop of its own.
struct Apart : Message<Apart, 8> {
    std::vector<std::vector<uint8_t>> lists;

    void fields(auto& io)
    {
        io(countOf<uint16_t>(lists));
        for (auto& list : lists)
            io(listOf<uint8_t>(list));
    }
};

struct Text : Message<Text, 6> {
    // Neither default can come from the test's cut frames, so finding them afterwards shows that
    // the reader left the members alone.
    std::string text = "unset";
    uint8_t after = 9;

    void fields(auto& io) { io(text, after); }
};

struct Bare : Message<Bare, 2> {};

TEST(Message, ReadsAndWritesEveryKindOfField)
{
    // The length 2c00 is 44: 4 of header, 8 + 1 + 1 + 1 + 2 up to the padding, 5 and 4 for the two
    // sized strings, 4 for the fixed text, then 4 + 6 + 4. The name holds a zero byte, so its size
    // decides where it ends, not a terminator.
    const std::string whole = bytesOf("2c00 2101 feffffffffffffff 01 07 03 0000 0300 610062 0200 c3a9 78790000"
                                      "0100 ffff 05000000 0600 0000c03f");
    const Plain message = Plain::fromFrame(whole.data());

    EXPECT_TRUE(message.isWhole());
    EXPECT_EQ(message.frameLength(), whole.size());
    EXPECT_EQ(message.account, -2);
    EXPECT_TRUE(message.flag);
    EXPECT_EQ(message.colour, Colour::Blue);
    EXPECT_EQ(message.rank, Rank::High);
    EXPECT_EQ(message.name, std::string("a\0b", 3));
    EXPECT_EQ(message.title, "é");
    EXPECT_EQ(message.code, "xy");
    EXPECT_THAT(message.corners, ElementsAre(1, -1));
    EXPECT_EQ(message.worn[0], (Item{5, 6}));
    EXPECT_EQ(message.ratio, 1.5f);
    EXPECT_EQ(hexOf(message.toFrame()), hexOf(whole));
    EXPECT_EQ(hexOf(Bare().toFrame()), "04000200");
}

TEST(Message, ReadsAndWritesEveryKindOfList)
{
    const std::string frame = frameOf(9, "0100 07000000 0200  02 01 0a00 02 1400  01000000 08  02 01 0304 0500 6869");
    const Lists message = Lists::fromFrame(frame.data());

    EXPECT_THAT(message.items, ElementsAre(Item{7, 2}));
    EXPECT_THAT(message.prices, ElementsAre(Pair(1, 10), Pair(2, 20)));
    EXPECT_THAT(message.seen, ElementsAre(8));
    EXPECT_THAT(message.apart, ElementsAre(3, 4));
    EXPECT_THAT(message.extras, ElementsAre(5));
    EXPECT_EQ(message.tail, "hi");
    EXPECT_EQ(hexOf(message.toFrame()), hexOf(frame));
}

TEST(Message, AFieldThatDoesNotFitEndsTheReading)
{
    // The byte after the string's size would fit `after`, but must not be taken for it.
    for (const char* body : {"", "05", "0500 61"}) {
        // The frame is a temporary that is gone after this statement, so the members checked below
        // must own their bytes.
        const Text message = Text::fromFrame(frameOf(6, body).data());
        EXPECT_FALSE(message.isWhole()) << body;
        EXPECT_EQ(message.text, "unset") << body;
        EXPECT_EQ(message.after, 9) << body;
    }
    EXPECT_FALSE(Text().getData(nullptr));
}

TEST(Message, ACountNeverExceedsWhatTheRestOfTheFrameHolds)
{
    // Every width of count: an element that the frame cuts keeps what fits, and none is made past the end.
    EXPECT_THAT(Counted<uint16_t>::fromFrame(frameOf(5, "0300 01000000 0200 03000000").data()).items,
                ElementsAre(Item{1, 2}, Item{3, 0}));
    EXPECT_THAT(Counted<uint8_t>::fromFrame(frameOf(5, "ff 01000000 0200").data()).items, ElementsAre(Item{1, 2}));
    EXPECT_TRUE(Counted<uint16_t>::fromFrame(frameOf(5, "ffff").data()).items.empty());
    EXPECT_EQ(Counted<uint32_t>::fromFrame(frameOf(5, "ffffffff 0100").data()).items.size(), 1U);
    // As int16_t the bytes ffff are -1, and the list comes out empty.
    EXPECT_TRUE(Counted<int16_t>::fromFrame(frameOf(5, "ffff").data()).items.empty());

    // Elements larger than their smallest end the list early: two strings of three bytes, not three of two.
    EXPECT_THAT(Names::fromFrame(frameOf(7, "ffff 0100 61 0100 62").data()).names, ElementsAre("a", "b"));

    // A count apart from its elements is bounded by a byte for each.
    EXPECT_EQ(Apart::fromFrame(frameOf(8, "ffff 01 07 00").data()).lists.size(), 3U);
}

TEST(Message, RefusesToWriteWhatAFrameOrItsCountCannotHold)
{
    Text text;
    // The seven bytes are the header's four, the string's two-byte size and `after`. One more
    // character makes 65,536, which the two-byte length cannot express, and the result is an empty
    // string rather than a shortened frame.
    text.text.assign(65535 - 7, 'x');
    EXPECT_EQ(text.toFrame().size(), 65535U);
    text.text += 'x';
    EXPECT_EQ(text.toFrame(), "");

    Counted<uint8_t> list;
    // With 256 items the frame would be only 1,541 bytes long, so it is the one-byte count, which
    // ends at 255, that refuses.
    list.items.resize(256);
    EXPECT_EQ(list.toFrame(), "");
}

} // namespace
