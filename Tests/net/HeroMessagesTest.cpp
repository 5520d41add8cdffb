/*
 * Checks the hero messages: experience, recruiting, soul items, army growth and draws. Requests
 * are compared byte for byte with frames written by hand, where the first two bytes are the length
 * of the whole frame and the next two the message number. Results are read from hex bodies, some
 * cut inside a record, to pin which values remain. The ids in the frames are the little-endian
 * form of those set above them, so 1001 appears as e9030000.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/hero.h"

#include <gtest/gtest.h>

namespace {

TEST(HeroMessages, RequestsAreLaidOutByHand)
{
    CMSG_HERO_USE_EXP_BALL experience;
    experience.heroId = 5;
    experience.items = {{200, 1}};
    // 18 bytes: 4 of header, 4 of hero, a 16-bit count and one pair of 32-bit item and amount.
    EXPECT_EQ(experience.toFrame(), bytesOf("1200 ad00 05000000 0100 c8000000 01000000"));

    CMSG_HERO_RECRUIT_HERO recruit;
    recruit.heroId = 1005;
    EXPECT_EQ(recruit.toFrame(), bytesOf("0800 ae00 ed030000"));

    CMSG_HERO_DRAW_REQUEST draw;
    draw.kind = HERO_DRAW_PAY_TEN;
    // The kind is sent as a single byte, which makes the frame 5 bytes long.
    EXPECT_EQ(draw.toFrame(), bytesOf("0500 5f01 03"));
}

TEST(HeroMessages, SoulRequestsAndResultsAreLaidOutByHand)
{
    CMSG_HERO_SOUL_EMBED embed;
    embed.heroId = 1001;
    embed.slotIndex = 4;
    embed.itemId = 7001;
    // The slot is one byte between two 32-bit ids, so the item starts unaligned: 4 + 4 + 1 + 4 =
    // 13 bytes.
    EXPECT_EQ(embed.toFrame(), bytesOf("0d00 b400 e9030000 04 591b0000"));

    CMSG_HERO_SOUL_STRENGTHEN strengthen;
    strengthen.heroId = 1001;
    strengthen.itemId = 7101;
    // No slot is sent here, just the hero and the item, hence 12 bytes.
    EXPECT_EQ(strengthen.toFrame(), bytesOf("0c00 b600 e9030000 bd1b0000"));

    const auto embedded = CMSG_HERO_SOUL_EMBED_RESULT::fromFrame(frameOf(181, "e9030000 02 01").data());
    EXPECT_EQ(embedded.frameLength(), 10);
    EXPECT_EQ(embedded.heroId, 1001);
    EXPECT_EQ(embedded.slotIndex, 2);
    EXPECT_TRUE(embedded.succeeded);

    // The hero comes after the records; a result is a signed byte.
    const auto strengthened = CMSG_HERO_SOUL_STRENGTHEN_RESULT::fromFrame(frameOf(183, "02 0001 02ff e9030000").data());
    ASSERT_EQ(strengthened.results.size(), 2U);
    EXPECT_EQ(strengthened.results[0].slotIndex, 0);
    EXPECT_EQ(strengthened.results[0].success, 1);
    EXPECT_EQ(strengthened.results[1].slotIndex, 2);
    // The byte ff is read as signed, so it gives -1 and not 255.
    EXPECT_EQ(strengthened.results[1].success, -1);
    EXPECT_EQ(strengthened.heroId, 1001);

    // Cut inside the second record: it is kept with its missing byte 0, and the hero is 0.
    const auto cut = CMSG_HERO_SOUL_STRENGTHEN_RESULT::fromFrame(frameOf(183, "03 0001 02").data());
    // Three records are announced and the second is cut; the check accepts a third, empty one but
    // does not require it.
    ASSERT_GE(cut.results.size(), 2U);
    EXPECT_EQ(cut.results[1].slotIndex, 2);
    EXPECT_EQ(cut.results[1].success, 0);
    EXPECT_EQ(cut.heroId, 0);
}

TEST(HeroMessages, GrowthRequestsAreLaidOutByHand)
{
    CMSG_HERO_RECRUIT_ARMY recruit;
    recruit.heroId = 1003;
    recruit.count = 180;
    recruit.useGold = true;
    recruit.source = CMSG_HERO_RECRUIT_ARMY::Source::HeroScreen;
    // The gold flag is one byte while the source takes four, so HeroScreen goes out as 03000000.
    EXPECT_EQ(recruit.toFrame(), bytesOf("1100 ab00 eb030000 b4000000 01 03000000"));

    CMSG_HERO_DISMISS_ARMY dismiss;
    dismiss.heroId = 1003;
    dismiss.count = 5;
    EXPECT_EQ(dismiss.toFrame(), bytesOf("0c00 ac00 eb030000 05000000"));

    CMSG_HERO_UPGRADE_ARMY_LEVEL level;
    level.heroId = 1001;
    level.now = true;
    EXPECT_EQ(level.toFrame(), bytesOf("0900 b000 e9030000 01"));

    CMSG_HERO_UPGRADE_ARMY_SKILL skill;
    skill.heroId = 1001;
    skill.skillId = 501;
    // The closing 00 is a one-byte field that this test leaves at its default.
    EXPECT_EQ(skill.toFrame(), bytesOf("0d00 b100 e9030000 f5010000 00"));

    // A pick trimmed to nothing goes out with the others.
    CMSG_HERO_USE_SKILL_EXP_ITEM books;
    books.heroId = 1002;
    books.items = {{4101, 3}, {8002, 0}};
    // The count is 2 although the second amount is 0: the writer does not drop empty picks, so a
    // caller that wants them gone must remove them first.
    EXPECT_EQ(books.toFrame(), bytesOf("1a00 b800 ea030000 0200 05100000 03000000 421f0000 00000000"));
}

TEST(HeroMessages, ADrawAnswerHasItsCountUnalignedAndItemHeroCountRecords)
{
    // Kind 1, two records: an item with its count, then a hero that came as ten of its chips.
    const auto drawn = CMSG_HERO_DRAW_RETURN::fromFrame(
        frameOf(352, "01 0200 a10f0000 00000000 02000000 411f0000 e9030000 0a000000").data());
    EXPECT_EQ(drawn.kind, HERO_DRAW_FREE);
    // The kind takes one byte, so the 16-bit count starts at offset 5. A record is three words:
    // item, hero, count.
    ASSERT_EQ(drawn.results.size(), 2U);
    EXPECT_EQ(drawn.results[0].itemId, 4001);
    EXPECT_EQ(drawn.results[0].heroId, 0);
    EXPECT_EQ(drawn.results[0].count, 2);
    EXPECT_EQ(drawn.results[1].itemId, 8001);
    EXPECT_EQ(drawn.results[1].heroId, 1001);
    EXPECT_EQ(drawn.results[1].count, 10);
}

TEST(HeroMessages, ADrawRecordThatIsCutStaysZero)
{
    const auto cut = CMSG_HERO_DRAW_RETURN::fromFrame(frameOf(352, "03 0200 a10f0000 00000000 02000000 4110").data());
    ASSERT_FALSE(cut.results.empty());
    EXPECT_EQ(cut.results[0].itemId, 4001);
    // The frame ends two bytes into the second record's item id. The loop holds whether that
    // record is dropped or kept as zeroes, and the half id must not appear.
    for (size_t i = 1; i < cut.results.size(); ++i) {
        EXPECT_EQ(cut.results[i].itemId, 0);
        EXPECT_EQ(cut.results[i].heroId, 0);
    }
}

} // namespace
