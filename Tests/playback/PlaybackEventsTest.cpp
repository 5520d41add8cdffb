/*
 * Writes event payload structs with makePayload and compares the stream word by word, then reads
 * payloads back whole, cut short, with a count that is too large and from a null stream. The last
 * two tests cover the spare streams behind PayloadStream: an object borrows one for its scope and
 * gives it back at the end. Those spares are shared by the whole process, so counts are compared
 * with one taken at the start.
 */
#include "playback/events/PlaybackEvents.h"

#include "playback/events/PayloadStream.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace playback;

namespace {

/// The stream's bytes as 32-bit words, as a payload's reader sees them.
std::vector<uint32_t> words(const Core::DataStream& stream)
{
    // The division drops one to three bytes left over at the end, so a stray tail would not show
    // in the comparison.
    std::vector<uint32_t> out(stream.size() / 4);
    std::memcpy(out.data(), stream.data(), out.size() * 4);
    return out;
}

} // namespace

TEST(PlaybackPayload, FieldsTakeFourBytesEachAndIdsTheirFourWords)
{
    // Event 4's three flags take twelve bytes; an id goes as owner low, owner high, id, queue.
    EXPECT_EQ(words(makePayload(CreateScenePayload{.report = 1, .attackInTop = 0, .restart = 1})),
              (std::vector<uint32_t>{1, 0, 1}));

    // A list goes as its count and then its elements: 2, then four words for each id, then the
    // report flag, ten words in all. The owner 0x1'0000'0002 splits into 2 and 1.
    CastTrumpBornPayload trump{.ids = {{0x1'0000'0002, 7, 3}, kAttackerCastTrumpID}, .report = 1};
    EXPECT_EQ(words(makePayload(trump)),
              (std::vector<uint32_t>{2, 2, 1, 7, 3, 0xFFFFFFFF, 0, 0xFFFFFFFB, 0xFFFFFFFF, 1}));

    // A reference keeps the whole address, whatever the width of a pointer.
    const int dummy = 0;
    // Only the address is carried and compared. Nothing here reads through the pointer, so any
    // object's address will do.
    const auto* const side = reinterpret_cast<const battle::CFightSide*>(&dummy);
    const Core::DataStream created = makePayload(CreateSidePayload{.side = side, .report = 1});
    // With 8-byte pointers this is 8 + 4 = 12 bytes, with 4-byte pointers 4 + 4 = 8.
    EXPECT_EQ(created.size(), std::max<uint32_t>(sizeof side, 4) + 4);
    EXPECT_EQ(readPayload<CreateSidePayload>(&created).side, side);

    AmountRecord amount{.effectType = 9,
                        .value = -12,
                        .currentAmount = 88,
                        .fullAmount = 100,
                        .attackerCurrentPower = 5,
                        .attackerFullPower = 6,
                        .defenderCurrentPower = 7,
                        .defenderFullPower = 0x1'0000'0008};
    // The four powers are 64-bit and take two words each, low word first: 5 goes as 5, 0 and
    // 0x1'0000'0008 as 8, 1. The 1 after the rule id is the count of amounts.
    EXPECT_EQ(words(makePayload(EffectActivePayload{.ruleId = 10202, .amounts = {amount}, .report = 1})),
              (std::vector<uint32_t>{10202, 1, 9, static_cast<uint32_t>(-12), 88, 100, 5, 0, 6, 0, 7, 0, 8, 1, 1}));
}

TEST(PlaybackPayload, ReadsBackWhatWasWrittenAndDefaultsWhatIsMissing)
{
    CastSkillPayload cast{.caster = nullptr,
                          .skillId = 301,
                          .skillLevel = 2,
                          .showType = 1,
                          .targets = {{5, 1, 0}, {6, 2, 0}},
                          .guarded = {{7, 3, 0}},
                          .report = 1};
    const Core::DataStream whole = makePayload(cast);
    CastSkillPayload back;
    EXPECT_TRUE(readPayload(&whole, back));
    EXPECT_EQ(back.skillId, 301);
    EXPECT_EQ(back.targets, cast.targets);
    EXPECT_EQ(back.guarded, cast.guarded);
    EXPECT_EQ(back.report, 1);

    // Cut before the report flag: everything before it is read, the flag stays absent.
    const Core::DataStream cut(whole.data(), whole.size() - 4, false);
    CastSkillPayload shortened;
    // False means that something was missing, not that nothing was read: the fields before the cut
    // are filled in.
    EXPECT_FALSE(readPayload(&cut, shortened));
    EXPECT_EQ(shortened.guarded, cast.guarded);
    EXPECT_EQ(shortened.report, 0);

    // A count beyond what the payload holds is refused rather than allocated.
    const Core::DataStream lying = Core::DataStream().Write(int32_t{0x7FFFFFFF});
    CastTrumpBornPayload trump;
    EXPECT_FALSE(readPayload(&lying, trump));
    EXPECT_TRUE(trump.ids.empty());

    EXPECT_FALSE(readPayload(static_cast<const Core::DataStream*>(nullptr), trump));
    // The cast trump's flight starts small when no scale is given.
    const Core::DataStream place = Core::DataStream().Write(10.0F, 20.0F);
    const auto move = readPayload<CastTrumpMovePayload>(&place);
    EXPECT_EQ(move.y, 20.0F);
    EXPECT_EQ(move.scale, 0.1F);
}

TEST(PlaybackPayload, ShowResultReadsTheSkipFlagOnlyAfterAZero)
{
    struct Case {
        std::vector<uint8_t> bytes;
        uint8_t queued, skip;
    };
    // In the first case a second byte is there but is not taken as the skip flag, because the
    // first is 1. The last two cases run out of bytes and keep zeros.
    for (const Case& c : {Case{{1, 1}, 1, 0}, Case{{0, 1}, 0, 1}, Case{{0}, 0, 0}, Case{{}, 0, 0}}) {
        Core::DataStream stream;
        for (const uint8_t byte : c.bytes)
            stream.Write(byte);
        const auto read = readPayload<ShowResultPayload>(&stream);
        EXPECT_EQ(read.queued, c.queued);
        EXPECT_EQ(read.skip, c.skip);
    }
}

namespace {

TEST(PayloadStreams, NestedSendsHaveStreamsOfTheirOwnAndAStreamComesBackEmptyForReuse)
{
    Core::DataStream* outerStream = nullptr;
    {
        const playback::PayloadStream outer;
        // Kept past the life of outer for comparing addresses; it is not read through.
        outerStream = outer.get();
        playback::writePayload(*outer.get(), playback::ShakePayload{7});
        {
            const playback::PayloadStream inner;
            EXPECT_NE(inner.get(), outer.get());
            playback::writePayload(*inner.get(), playback::ShakePayload{8});
        }
        // Still 7 after the inner stream was written and given back, so a nested send leaves the
        // outer payload intact.
        EXPECT_EQ(playback::readPayload<playback::ShakePayload>(outer.get()).shakeId, 7);
    }
    const playback::PayloadStream again;
    // The inner stream went back first and the outer one last, so the outer one is on top.
    EXPECT_EQ(again.get(), outerStream) << "the last stream given back is lent first";
    EXPECT_EQ(again.get()->size(), 0U);
    // The 7 written earlier is gone: an empty stream yields the default.
    EXPECT_EQ(playback::readPayload<playback::ShakePayload>(again.get()).shakeId, 0);
}

TEST(PayloadStreams, AStockIsLentFromAndOnlyToppedUp)
{
    playback::PayloadStream::stock(4);
    const size_t waiting = playback::PayloadStream::spareCount();
    EXPECT_GE(waiting, 4U);
    {
        const playback::PayloadStream lent;
        EXPECT_EQ(playback::PayloadStream::spareCount(), waiting - 1);
        EXPECT_GE(lent.get()->capacity(), Core::DataStream::kGrowthStep) << "with its room";
        // At least three spares are left while one is lent, which already covers two, so nothing
        // is added or dropped.
        playback::PayloadStream::stock(2);
        EXPECT_EQ(playback::PayloadStream::spareCount(), waiting - 1);
    }
    EXPECT_EQ(playback::PayloadStream::spareCount(), waiting);
}

} // namespace
