/*
 * Takes one bookmark through its life against the test server: added, renamed, refused under a
 * long name, deleted. Each step sends a request, waits for the replies and then reads the
 * manager's list, whose size is measured against the sample the server starts with.
 */
#include "Tests/support/game/Journey.h"
#include "data/march/CFavoriteManager.h"
#include "net/messages/favorites.h"

namespace {

/// The map's bookmarks, made, renamed and removed through the bookmark manager as the map's screens reach it.
struct Bookmarks : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        bookmarks().sendMsgToRequestFavoriteInfo();
        awaitReplies();
    }

    static CFavoriteManager& bookmarks() { return *CFavoriteManager::singleton(); }
};

} // namespace

TEST_F(Bookmarks, AreListedMadeRenamedAndRemoved)
{
    // The one request is SetUp's own, so entering the city asks for no list by itself.
    EXPECT_EQ(server.count<CMSG_FAVORITE_INFO_REQUEST>(), 1U);
    const size_t sample = bookmarks().getFavoriteInfo().size();
    ASSERT_GT(sample, 0U);

    FavoriteData mill{.serverId = 1, .x = 300, .y = 310, .type = eFavoriteType::eFavoriteFriend, .name = "Old mill"};
    bookmarks().sendMsgToRequestUpdateFavoriteInfo(mill);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_UPDATE_FAVORITE_REQUEST>().bookmark, mill);
    ASSERT_EQ(bookmarks().getFavoriteInfo().size(), sample + 1);
    EXPECT_EQ(bookmarks().getFavoriteInfo().back(), mill);

    mill.name = "Mill ford";
    bookmarks().sendMsgToRequestUpdateFavoriteInfo(mill);
    awaitReplies();
    EXPECT_EQ(bookmarks().getFavoriteInfo().size(), sample + 1) << "the same place is renamed, not added";
    EXPECT_EQ(bookmarks().getFavoriteInfo().back().name, "Mill ford");

    FavoriteData tooLong = mill;
    // Another place, so that an accepted name would add an entry; at x 300 it would count as a
    // rename and the size would prove nothing.
    tooLong.x = 301;
    tooLong.name = std::string(40, 'a');
    bookmarks().sendMsgToRequestUpdateFavoriteInfo(tooLong);
    awaitReplies();
    EXPECT_EQ(bookmarks().getFavoriteInfo().size(), sample + 1) << "a name too long is refused";

    // Server, x and y are enough to name the bookmark to delete.
    bookmarks().sendMsgToDelFavoriteInfo(1, 300, 310);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_DEL_FAVORITE_REQUEST>().place.x, 300);
    EXPECT_EQ(bookmarks().getFavoriteInfo().size(), sample);
}
