/*
 * Answers the requests that list, save and delete a player's map bookmarks, which live in the
 * player's Bookmarks state. A bookmark is identified by its place alone (server id, x and y), so
 * saving at a taken place replaces the entry there, and deleting needs no name. A refused request
 * changes nothing and gets no return message of its own.
 */
#include "Sandbox/server/features/Bookmarks.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "net/messages/favorites.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr size_t kLongestName = 24;

bool samePlace(const FavoriteData& bookmark, uint32_t serverId, uint16_t x, uint16_t y)
{
    return bookmark.serverId == serverId && bookmark.x == x && bookmark.y == y;
}

void sendList(Player& player, const CMSG_FAVORITE_INFO_REQUEST&)
{
    CMSG_FAVORITE_INFO_RETURN reply;
    reply.bookmarks = player.state<Bookmarks>().list;
    player.send(reply);
}

void update(Player& player, const CMSG_UPDATE_FAVORITE_REQUEST& request)
{
    const FavoriteData& wanted = request.bookmark;
    // The type comes from the request, so both ends of its range are checked; the cast makes a
    // value below zero visible. The name is measured in bytes, so multi-byte characters reach the
    // limit sooner.
    if (wanted.name.size() > kLongestName || static_cast<int32_t>(wanted.type) < 0 ||
        wanted.type >= eFavoriteType::eFavoriteAll)
        return refuse(player, "a bookmark's name is too long or its type unknown");
    auto& list = player.state<Bookmarks>().list;
    const auto found = std::find_if(list.begin(), list.end(), [&](const FavoriteData& bookmark) {
        return samePlace(bookmark, wanted.serverId, wanted.x, wanted.y);
    });
    // Replacing comes before the size test: a full list still takes changes to the places it
    // holds, and the replaced entry keeps its position.
    if (found != list.end())
        *found = wanted;
    else if (list.size() < kMostFavorites)
        list.push_back(wanted);
    else
        return refuse(player, "the bookmark list is full");
    CMSG_UPDATE_FAVORITE_RETURN reply;
    reply.bookmark = wanted;
    player.send(reply);
}

void remove(Player& player, const CMSG_DEL_FAVORITE_REQUEST& request)
{
    const auto& place = request.place;
    const size_t removed = std::erase_if(player.state<Bookmarks>().list, [&](const FavoriteData& bookmark) {
        return samePlace(bookmark, place.serverId, place.x, place.y);
    });
    if (removed == 0)
        return refuse(player, "no bookmark at that place");
    CMSG_DEL_FAVORITE_RETURN reply;
    reply.place = place;
    player.send(reply);
}

void install(Server& server)
{
    server.on<CMSG_FAVORITE_INFO_REQUEST>(kOwnAlone, sendList);
    server.on<CMSG_UPDATE_FAVORITE_REQUEST>(
        Reach<CMSG_UPDATE_FAVORITE_REQUEST>::naming([](CMSG_UPDATE_FAVORITE_REQUEST& r, const Named& o) {
            r.bookmark.x = o.x;
            r.bookmark.y = o.y;
            r.bookmark.name = o.name;
        }),
        update);
    server.on<CMSG_DEL_FAVORITE_REQUEST>(kOwnAlone, remove);
}

const Feature kBookmarks("bookmarks", install);

} // namespace
} // namespace sandbox
