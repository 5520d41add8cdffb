/*
 * Tests preset hero queues, marches under way and map bookmarks, first as bytes on the wire and
 * then through their managers. The message tests compare frames written out in hex with the
 * decoded fields. The manager tests send frames through MessageSubject, as the server's would
 * come, and then look at the manager's state and at how often its change callback ran. Integers in
 * the frames are little-endian, so e9030000 is 1001.
 */
#include "Tests/support/Bytes.h"
#include "Tests/support/game/UiTest.h"
#include "data/hero/HeroDataManager.h"
#include "data/march/CFavoriteManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/favorites.h"
#include "net/messages/hero.h"
#include "net/messages/heroQueues.h"

namespace {

void receive(const std::string& frame)
{
    // Only a pointer is passed, without a length; the frame's own first two bytes carry its size.
    MessageSubject::singleton()->dispatch(frame.data());
}

TEST(MarchMessages, PresetQueuesCountInBytesAndAShortOneStaysEmpty)
{
    // Two queues are announced, but the bytes end after the first one's two heroes. The second is
    // kept as an empty queue, so the positions of the presets still match the count.
    const auto presets = CMSG_HERO_CANDIDATE_QUEUE_INFO::fromFrame(frameOf(185, "02 02 e9030000 ea030000").data());
    EXPECT_EQ(presets.queues, (std::vector<std::vector<int32_t>>{{1001, 1002}, {}}));

    CMSG_HERO_CANDIDATE_QUEUE_INFO written;
    written.queues = {{1001}, {}};
    // The size counts itself and the message id: 2 + 2 + 1 for the queue count, 1 + 4 for the
    // first queue and 1 for the empty one make 11, or 0b00. The id b900 is 185.
    EXPECT_EQ(written.toFrame(), bytesOf("0b00 b900 02 01 e9030000 00"));

    const auto marches =
        CMSG_HERO_QUEUE_EXPEDITION_INFO::fromFrame(frameOf(186, "01 07000000 02 03000000 04000000").data());
    ASSERT_EQ(marches.queues.size(), 1U);
    EXPECT_EQ(marches.queues[0].queueId, 7);
    EXPECT_EQ(marches.queues[0].heroIds, (std::vector<int32_t>{3, 4}));
    // Three bytes are too few for a four-byte id, which then reads as 0 and not as 7.
    EXPECT_EQ(CMSG_HERO_QUEUE_ARMY_RETURN::fromFrame(frameOf(187, "070000").data()).queueId, 0);
}

TEST(MarchMessages, BookmarksCarryTheirNamesAsCountedBytes)
{
    // After the count of two come the server 1, x 0x78 = 120, y 0x58 = 88, the type 2, and a name
    // of two bytes, "Ok".
    const auto list =
        CMSG_FAVORITE_INFO_RETURN::fromFrame(frameOf(711, "0200 01000000 7800 5800 02000000 0200 4f6b").data());
    ASSERT_EQ(list.bookmarks.size(), 1U) << "the second is announced and missing";
    EXPECT_EQ(list.bookmarks[0],
              (FavoriteData{.serverId = 1, .x = 120, .y = 88, .type = eFavoriteType::eFavoriteEnemy, .name = "Ok"}));

    CMSG_UPDATE_FAVORITE_REQUEST update;
    update.bookmark = {.serverId = 1, .x = 2, .y = 3, .type = eFavoriteType::eFavoriteFriend, .name = "A"};
    EXPECT_EQ(update.toFrame(), bytesOf("1300 c802 01000000 0200 0300 01000000 0100 41"));
    CMSG_DEL_FAVORITE_REQUEST remove;
    remove.place = {.serverId = 1, .x = 2, .y = 3};
    EXPECT_EQ(remove.toFrame(), bytesOf("0c00 ca02 01000000 0200 0300"));
}

struct MarchQueues : UiTest {
    static void sendHeroes(const std::vector<int>& heroIds)
    {
        CMSG_HERO_INFO message;
        for (const int heroId : heroIds) {
            HeroInfo hero;
            hero.heroID = heroId;
            hero.star = 1;
            hero.level = 1;
            message.heroes.push_back(hero);
        }
        receive(message.toFrame());
    }

    HeroDataManager& heroes = *HeroDataManager::singleton();
    HeroQueueDataManager& queues = *HeroQueueDataManager::singleton();
};

TEST_F(MarchQueues, PresetEditsAppendWithoutGapsAndIgnoreIndexesOutOfRange)
{
    receive(frameOf(185, "01 01 e9030000"));
    int told = 0;
    CallbackOwner owner;
    queues.registerPresetQueueInfoChanged(&owner, [&] { ++told; });

    // Index 4 is the last one allowed. With one preset stored, the new one is appended at index 1
    // instead of leaving empty presets between them.
    queues.onHeroPresetQueueInfoChanged(4, {1002});
    EXPECT_EQ(queues.getPresetQueues(), (std::vector<std::vector<int>>{{1001}, {1002}}));
    // None of these three calls changes anything or runs the callback: 5 and -1 are out of range,
    // and index 2 is just past the two stored presets.
    queues.onHeroPresetQueueInfoChanged(5, {1003});
    queues.onHeroPresetQueueInfoChanged(-1, {1003});
    queues.removePresetQueueInfoByIndex(2);
    EXPECT_EQ(told, 1);
    // The given index is the queue left out of the search: 1001 is in queue 0, so it counts as
    // elsewhere for queue 1 but not for queue 0 itself.
    EXPECT_TRUE(queues.isHeroInOtherQueue(1, 1001));
    EXPECT_FALSE(queues.isHeroInOtherQueue(0, 1001));

    // Later presets move up, so {1002} now has index 0.
    queues.removePresetQueueInfoByIndex(0);
    EXPECT_EQ(queues.getPresetQueues(), (std::vector<std::vector<int>>{{1002}}));
    EXPECT_EQ(told, 2);
}

TEST_F(MarchQueues, MarchesMarkTheirHeroesOutUntilTheyReturn)
{
    sendHeroes({1001, 1002, 1003});
    ASSERT_EQ(heroes.getActiveHeroID().size(), 3U);
    // March 7 takes heroes 1001 and 1002, and march 8 takes 1003. The return of march 7 below must
    // free its own two heroes and leave 1003 out.
    receive(frameOf(186, "02 07000000 02 e9030000 ea030000 08000000 01 eb030000"));
    EXPECT_FALSE(heroes.getHeroInfoByID(1001)->isInHomeTown());
    EXPECT_FALSE(heroes.getHeroInfoByID(1003)->isInHomeTown());
    EXPECT_FALSE(queues.isAllHeroAtHome());
    EXPECT_EQ(queues.getExpeditionQueueCount(), 2);

    receive(frameOf(187, "07000000"));
    EXPECT_TRUE(heroes.getHeroInfoByID(1001)->isInHomeTown());
    EXPECT_TRUE(heroes.getHeroInfoByID(1002)->isInHomeTown());
    EXPECT_FALSE(heroes.getHeroInfoByID(1003)->isInHomeTown());
    EXPECT_EQ(queues.getExpeditionQueueByID(7), nullptr);
}

TEST_F(MarchQueues, ASoftRestartForgetsTheAccountsQueuesButNotTheSwitch)
{
    receive(frameOf(185, "01 01 e9030000"));
    receive(frameOf(186, "01 07000000 01 e9030000"));
    queues.setAutoRecruit(false);

    queues.OnGameReloaded();
    EXPECT_TRUE(queues.getPresetQueues().empty());
    EXPECT_EQ(queues.getPresetQueueInfoByIndex(0), nullptr);
    EXPECT_TRUE(queues.isAllHeroAtHome());
    EXPECT_FALSE(queues.isAutoRecruit());
}

struct Bookmarks : UiTest {
    static std::string update(uint32_t serverId, uint16_t x, uint16_t y, eFavoriteType type, const std::string& name)
    {
        CMSG_UPDATE_FAVORITE_RETURN reply;
        reply.bookmark = {.serverId = serverId, .x = x, .y = y, .type = type, .name = name};
        return reply.toFrame();
    }

    CFavoriteManager& bookmarks = *CFavoriteManager::singleton();
};

TEST_F(Bookmarks, RepliesRewriteInPlaceAppendAndRemoveTheFirstMatch)
{
    int told = 0;
    CallbackOwner owner;
    bookmarks.bindFavoriteMangerObject(&owner, [&] { ++told; });
    using enum eFavoriteType;
    // A bookmark is known by server, x and y together. The second reply has the first one's
    // coordinates on another server and is added, while the fourth matches the first in all three
    // and rewrites it at index 0.
    receive(update(1, 5, 6, eFavoriteSign, "a"));
    receive(update(2, 5, 6, eFavoriteEnemy, "b"));
    receive(update(1, 7, 8, eFavoriteEnemy, "c"));
    receive(update(1, 5, 6, eFavoriteFriend, "d"));
    ASSERT_EQ(bookmarks.getFavoriteInfo().size(), 3U);
    EXPECT_EQ(bookmarks.getFavoriteInfo()[0].name, "d");
    EXPECT_EQ(bookmarks.getFavoriteInfo(eFavoriteEnemy).size(), 2U);
    // Asking for eFavoriteAll as a type finds nothing; the full list comes from the call without
    // an argument.
    EXPECT_TRUE(bookmarks.getFavoriteInfo(eFavoriteAll).empty());
    EXPECT_EQ(told, 4);

    // No bookmark lies at 9, 9, so nothing is removed and the callback does not run.
    receive(frameOf(715, "01000000 0900 0900"));
    EXPECT_EQ(told, 4);
    receive(frameOf(715, "01000000 0500 0600"));
    EXPECT_EQ(told, 5);
    ASSERT_EQ(bookmarks.getFavoriteInfo().size(), 2U);
    EXPECT_EQ(bookmarks.getFavoriteInfo()[0].name, "b");
    EXPECT_EQ(bookmarks.getFavoriteInfo()[1].name, "c");
}

} // namespace
