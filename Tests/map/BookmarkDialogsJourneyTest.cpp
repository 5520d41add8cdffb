/*
 * Checks how tiles are bookmarked: first the plain rules for names, repeats and a full list, then
 * the dialogs on the world map. The dialog tests go from a tile's menu to the add dialog, through
 * CFavoriteManager to the sandbox server, and back into the list's rows. The manager holds the
 * client's copy of the list, which replies fill, so a test that changes the server's list has to
 * have it fetched before the client acts on it.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TextField.h"
#include "Sandbox/server/features/Bookmarks.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/march/CFavoriteRefreshUI.h"
#include "UI/march/CFavoriteUI.h"
#include "UI/march/FavoriteRules.h"
#include "data/march/CFavoriteManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/favorites.h"
#include "net/messages/map.h"

namespace {

using namespace std::chrono_literals;

/// Bookmarks made from an empty tile's menu and used from the list that the map's controls open.
struct BookmarkDialogs : OnTheWorldMap {
    void SetUp() override
    {
        OnTheWorldMap::SetUp();
        // The list's tab is kept for the account across logins, and every test logs in to the same one: each opens
        // it on the tab of all bookmarks, as in a run of it alone.
        bookmarks().setFavoriteType(eFavoriteType::eFavoriteAll);
        tile = freeTileNearCastle();
    }

    // The view moves to the tile first, so that the tap lands on the screen; the tile's menu then
    // offers the button that opens the dialog.
    void openAddDialog()
    {
        lookAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
        tapTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
        ASSERT_TRUE(menu());
        tap("m_pLayerBtn");
        settle();
        ASSERT_TRUE(isOpen<CFavoriteRefreshUI>());
    }

    // Opening the list asks the server for the bookmarks, hence the wait for replies before the
    // rows are read.
    void openList()
    {
        tap("m_pLayerFavorites");
        awaitReplies();
        settle();
        ASSERT_TRUE(isOpen<CFavoriteUI>());
    }

    static bool confirmIsGrey() { return !control<engine::Button>("m_pBtnFavorite_pos").isBright(); }
    static size_t rows() { return control<engine::ListView>("ListView_1").getItemCount(); }
    static CFavoriteManager& bookmarks() { return *CFavoriteManager::singleton(); }

    engine::Vec2 tile;
};

} // namespace

TEST(FavoriteRules, NamesAreTrimmedAndCountedInBytes)
{
    // The limit is 24 bytes, measured after trimming: the fifth case is typed as 26 bytes but
    // saves 24 and fits. With three-byte letters, 8 make 24 and 9 make 27. Blanks inside a name
    // stay.
    const struct {
        std::string typed;
        std::string saved;
        bool tooLong;
    } cases[] = {
        {"   ", "", false},
        {"  Old  mill ", "Old  mill", false},
        {std::string(24, 'a'), std::string(24, 'a'), false},
        {std::string(25, 'a'), std::string(25, 'a'), true},
        {" " + std::string(24, 'a') + " ", std::string(24, 'a'), false},
        // Eight three-byte letters fit, nine do not.
        {"ああああああああ", "ああああああああ", false},
        {"あああああああああ", "あああああああああ", true},
    };
    for (const auto& [typed, saved, tooLong] : cases) {
        EXPECT_EQ(favoriteNameFrom(typed), saved) << typed;
        EXPECT_EQ(isFavoriteNameTooLong(favoriteNameFrom(typed)), tooLong) << typed;
    }
}

TEST(FavoriteRules, ATileSavedOnItsServerIsARepeatAndAFullListTakesNoMore)
{
    // One short of the limit, on server 1 with x from 0 up and y at 7. So tile 3,7 is held
    // already, while 500,7 is new and still finds a place.
    std::vector<FavoriteData> held(kMostFavorites - 1);
    for (size_t index = 0; index < held.size(); ++index)
        held[index] = {.serverId = 1, .x = static_cast<uint16_t>(index), .y = 7, .name = {}};
    EXPECT_EQ(checkFavoriteSave(held, 1, 500, 7), FavoriteSave::Send);
    EXPECT_EQ(checkFavoriteSave(held, 1, 3, 7), FavoriteSave::Repeat);
    EXPECT_EQ(checkFavoriteSave(held, 2, 3, 7), FavoriteSave::Send) << "the same tile of another kingdom is new";
    held.push_back({.serverId = 1, .x = 900, .y = 7, .name = {}});
    EXPECT_EQ(checkFavoriteSave(held, 1, 500, 7), FavoriteSave::Full);
    // A repeat is told even when the list is full, because rewriting a held bookmark needs no new
    // place.
    EXPECT_EQ(checkFavoriteSave(held, 1, 900, 7), FavoriteSave::Repeat);

    EXPECT_STREQ(favoriteMarkOf(eFavoriteType::eFavoriteSign), "m_pimglist_1");
    EXPECT_STREQ(favoriteMarkOf(eFavoriteType::eFavoriteFriend), "m_pimglist_3");
    EXPECT_STREQ(favoriteMarkOf(eFavoriteType::eFavoriteEnemy), "m_pimglist_2");
}

TEST_F(BookmarkDialogs, AnEmptyTileIsSavedAndTheListOpensOnItsTabJumpsAndDeletes)
{
    openAddDialog();
    // The list's tab and the add dialog's type are separate: the dialog starts on the sign type
    // even while the tab is on all.
    EXPECT_EQ(bookmarks().getFavoriteType(), eFavoriteType::eFavoriteAll);
    EXPECT_EQ(CFavoriteRefreshUI::_getDialog()->getChosenType(), eFavoriteType::eFavoriteSign);
    EXPECT_FALSE(confirmIsGrey()) << "an empty name may be saved";
    EXPECT_EQ(control<engine::TextField>("m_pTextFavorite_rename").getPlaceholder(), text("favorite_add_name_hint"));
    tap("m_pBtnFavorite_addtype_2");
    EXPECT_EQ(CFavoriteRefreshUI::_getDialog()->getChosenType(), eFavoriteType::eFavoriteFriend);
    typeInto("m_pTextFavorite_rename", std::string(25, 'x'));
    EXPECT_TRUE(confirmIsGrey());
    // Trimmed, this is 8 bytes, so the button lights again; the request below carries the trimmed
    // name.
    typeInto("m_pTextFavorite_rename", "  Old mill ");
    EXPECT_FALSE(confirmIsGrey());
    shot("bookmark-add");

    tap("m_pBtnFavorite_pos");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_UPDATE_FAVORITE_REQUEST>(), 1U);
    const FavoriteData sent = server.last<CMSG_UPDATE_FAVORITE_REQUEST>().bookmark;
    EXPECT_EQ(sent, (FavoriteData{.serverId = static_cast<uint32_t>(sandbox::kHomeKingdom),
                                  .x = static_cast<uint16_t>(tile.x),
                                  .y = static_cast<uint16_t>(tile.y),
                                  .type = eFavoriteType::eFavoriteFriend,
                                  .name = "Old mill"}));
    EXPECT_TRUE(shows(text("msg_favorite_ok")));
    EXPECT_TRUE(isOpen<CFavoriteRefreshUI>()) << "open until the box is answered";
    tap("m_pButtonConfirm");
    advance(1s);
    EXPECT_FALSE(isOpen<CFavoriteRefreshUI>());

    openList();
    EXPECT_EQ(server.count<CMSG_FAVORITE_INFO_REQUEST>(), 1U);
    EXPECT_EQ(CFavoriteUI::_getDialog()->getCurrentType(), eFavoriteType::eFavoriteFriend) << "the saved type's tab";
    EXPECT_TRUE(isShown("m_pimgBtn_3"));
    EXPECT_FALSE(isShown("m_pimgBtn_1"));
    ASSERT_EQ(rows(), 1U);
    EXPECT_TRUE(shows("Old mill"));
    EXPECT_TRUE(isShown("m_pimglist_3")) << "a friend shows the third mark";
    tap("m_pBtnFavorite_4");
    EXPECT_TRUE(shows("Raiders"));
    EXPECT_TRUE(isShown("m_pimglist_2")) << "an enemy shows the second mark";
    tap("m_pBtnFavorite_1");
    EXPECT_EQ(rows(), bookmarks().getFavoriteInfo().size());
    shot("bookmark-list");

    // The sample's first bookmark lies away from the castle: its row centres the map there.
    const FavoriteData first = bookmarks().getFavoriteInfo().front();
    const size_t queries = server.count<CMSG_QUERY_MAP>();
    tap("ListView_1/Panel_2");
    advance(1s);
    awaitReplies();
    EXPECT_FALSE(isOpen<CFavoriteUI>());
    // Its tile's ring opens too, and may move the view a little to stand clear of the controls.
    EXPECT_LT(map().getCenterPos().distance(engine::Vec2(first.x, first.y)), 1.5F);
    EXPECT_GT(server.count<CMSG_QUERY_MAP>(), queries);
    EXPECT_EQ(server.last<CMSG_QUERY_MAP>().x, first.x);

    openList();
    // The list reopens on the tab last tapped, m_pBtnFavorite_1, since the tab is kept while the
    // dialog is closed.
    EXPECT_EQ(CFavoriteUI::_getDialog()->getCurrentType(), eFavoriteType::eFavoriteAll);
    const size_t before = rows();
    tap("ListView_1/m_pimgFavorite_2");
    EXPECT_TRUE(shows(text("msg_favorite_delete")));
    EXPECT_EQ(rows(), before) << "the row stays until the reply";
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_DEL_FAVORITE_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_DEL_FAVORITE_REQUEST>().place.x, first.x);
    EXPECT_EQ(rows(), before - 1);
    EXPECT_FALSE(shows(first.name));
}

TEST_F(BookmarkDialogs, ASavedTileAsksBeforeItIsRewrittenAndAFullListClosesTheDialog)
{
    FavoriteData held{.serverId = static_cast<uint32_t>(sandbox::kHomeKingdom),
                      .x = static_cast<uint16_t>(tile.x),
                      .y = static_cast<uint16_t>(tile.y),
                      .type = eFavoriteType::eFavoriteEnemy,
                      .name = "Camp"};
    // Goes round the dialog, so that the tile is taken before the dialog opens on it; this is the
    // first of the update requests counted below.
    bookmarks().sendMsgToRequestUpdateFavoriteInfo(held);
    awaitReplies();
    const size_t count = bookmarks().getFavoriteInfo().size();

    openAddDialog();
    typeInto("m_pTextFavorite_rename", "Ford");
    tap("m_pBtnFavorite_pos");
    EXPECT_TRUE(shows(text("msg_favorite_repeat")));
    EXPECT_EQ(server.count<CMSG_UPDATE_FAVORITE_REQUEST>(), 1U) << "nothing sent before the answer";
    // This confirms the rewrite; the same button further down answers the box that comes after the
    // saving.
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_UPDATE_FAVORITE_REQUEST>(), 2U);
    // No type was tapped, so the dialog's default replaces the enemy type that was held.
    EXPECT_EQ(server.last<CMSG_UPDATE_FAVORITE_REQUEST>().bookmark.type, eFavoriteType::eFavoriteSign);
    EXPECT_EQ(bookmarks().getFavoriteInfo().size(), count) << "rewritten, not added";
    tap("m_pButtonConfirm");
    advance(1s);
    ASSERT_FALSE(isOpen<CFavoriteRefreshUI>());

    // With 100 held a new tile is refused at once, and the dialog goes.
    auto& list = player().state<sandbox::Bookmarks>().list;
    // Fills the sandbox's own list directly; the growing size gives each added entry a different
    // x.
    while (list.size() < kMostFavorites)
        list.push_back({.serverId = 9, .x = static_cast<uint16_t>(list.size()), .y = 1, .name = {}});
    // Opened only to fetch the filled list: the client decides from its own copy, and would
    // otherwise still count a free place.
    openList();
    tap("m_pBtnClose");
    advance(1s);
    // Needs a tile other than the one saved above, which would count as a repeat even with a full
    // list.
    tile = freeTileNearCastle(1);
    openAddDialog();
    tap("m_pBtnFavorite_pos");
    EXPECT_TRUE(shows(text("msg_favorite_full")));
    advance(1s);
    EXPECT_FALSE(isOpen<CFavoriteRefreshUI>());
    EXPECT_EQ(server.count<CMSG_UPDATE_FAVORITE_REQUEST>(), 2U);
}

// A list reply with thousands of bookmarks, as many as a frame holds: the game keeps and shows no more than a list
// holds.
TEST_F(BookmarkDialogs, AListThatClaimsThousandsShowsAtMostAFullList)
{
    // On server 1, each on a tile of its own, a friend without a name: 14 bytes each.
    constexpr size_t kBookmarkBytes = 14;
    // The two bytes of 0xff are the count: 65,535 entries claimed, more than the body can hold.
    std::string body = "\xff\xff";
    // The 4 leaves room for the frame's header. After the 2 bytes of the count, 65,529 bytes
    // remain for entries of 14 each, so the loop stops at 4,680 bookmarks in a body of 65,522
    // bytes.
    for (uint16_t x = 0; body.size() + kBookmarkBytes <= 65'535 - 4; ++x) {
        FavoriteData bookmark{.serverId = 1, .x = x, .y = 1, .type = eFavoriteType::eFavoriteFriend, .name = ""};
        CMSG_UPDATE_FAVORITE_REQUEST carrier;
        carrier.bookmark = bookmark;
        // The update request holds one bookmark, so its frame without the 4 header bytes gives the
        // bytes of one entry.
        body += carrier.toFrame().substr(4);
    }
    server.pushFrame(sandbox::makeFrame(CMSG_FAVORITE_INFO_RETURN::kId, body));
    awaitReplies();
    ASSERT_TRUE(isOpen<CFavoriteUI>());
    // Guards the test itself: the frame has to carry more than a full list for the limit to be
    // reached.
    ASSERT_GT((body.size() - 2) / kBookmarkBytes, kMostFavorites);
    EXPECT_EQ(bookmarks().getFavoriteInfo().size(), kMostFavorites);
    EXPECT_EQ(rows(), kMostFavorites);
}

TEST_F(BookmarkDialogs, OneBookmarkAddedChangedOrDeletedChangesItsRowAlone)
{
    openList();
    ASSERT_TRUE(isOpen<CFavoriteUI>());
    auto& list = control<engine::ListView>("ListView_1");
    // Rows count from 0, so this is also the index at which the first added row will stand.
    const size_t before = rows();
    // Pushes a reply without a request. The server, x and y tell which bookmark is meant, so a
    // second call with the same x changes it instead of adding one.
    const auto update = [this](uint16_t x, eFavoriteType type, const char* name) {
        CMSG_UPDATE_FAVORITE_RETURN reply;
        reply.bookmark = {.serverId = 1, .x = x, .y = 7, .type = type, .name = name};
        push(reply);
    };
    update(11, eFavoriteType::eFavoriteFriend, "Ford");
    ASSERT_EQ(rows(), before + 1);
    // Marked, since a new row may take the place in memory of one that left.
    list.getItem<engine::Node>(static_cast<int>(before))->setName("ford");
    // A list built anew would lose the name set on the row above, so finding the name again shows
    // that the widget is the same one.
    update(12, eFavoriteType::eFavoriteEnemy, "Camp");
    ASSERT_EQ(rows(), before + 2);
    EXPECT_EQ(list.getItem<engine::Node>(static_cast<int>(before))->getName(), "ford") << "the rows shown stay";

    update(11, eFavoriteType::eFavoriteFriend, "Old ford");
    EXPECT_EQ(rows(), before + 2);
    EXPECT_EQ(list.getItem<engine::Node>(static_cast<int>(before))->getName(), "ford");
    EXPECT_TRUE(shows("Old ford"));

    CMSG_DEL_FAVORITE_RETURN removed;
    removed.place = {1, 11, 7};
    push(removed);
    EXPECT_EQ(rows(), before + 1);
    for (const auto& item : list.getItems())
        EXPECT_NE(item->getName(), "ford");
    EXPECT_FALSE(shows("Old ford"));
}
