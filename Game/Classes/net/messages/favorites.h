#pragma once

#include "net/Message.h"

#include <cstddef>

/// The most bookmarks the list holds: the server keeps no more, and the game keeps no more of what it is sent.
inline constexpr size_t kMostFavorites = 100;

enum class eFavoriteType : uint32_t {
    eFavoriteSign = 0,
    eFavoriteFriend = 1,
    eFavoriteEnemy = 2,
    /// The list's first tab; in the add dialog, no type chosen yet.
    eFavoriteAll = 3,
};

/// A bookmark. Its server and tile identify it.
struct FavoriteData {
    bool isAt(uint32_t server, uint16_t tileX, uint16_t tileY) const
    {
        return serverId == server && x == tileX && y == tileY;
    }

    uint32_t serverId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    eFavoriteType type = eFavoriteType::eFavoriteSign;
    std::string name;

    void fields(auto& io) { io(serverId, x, y, type, name); }
    bool operator==(const FavoriteData&) const = default;
};

struct CMSG_FAVORITE_INFO_REQUEST : Message<CMSG_FAVORITE_INFO_REQUEST, 710> {};

struct CMSG_FAVORITE_INFO_RETURN : Message<CMSG_FAVORITE_INFO_RETURN, 711> {
    std::vector<FavoriteData> bookmarks;

    void fields(auto& io) { io(listOf<uint16_t>(bookmarks)); }
};

/// Adds a bookmark, or rewrites the type and name of the one on that tile.
struct CMSG_UPDATE_FAVORITE_REQUEST : Message<CMSG_UPDATE_FAVORITE_REQUEST, 712> {
    FavoriteData bookmark;

    void fields(auto& io) { io(bookmark); }
};

struct CMSG_UPDATE_FAVORITE_RETURN : Message<CMSG_UPDATE_FAVORITE_RETURN, 713> {
    FavoriteData bookmark;

    void fields(auto& io) { io(bookmark); }
};

struct FavoritePlace {
    uint32_t serverId = 0;
    uint16_t x = 0;
    uint16_t y = 0;

    void fields(auto& io) { io(serverId, x, y); }
};

struct CMSG_DEL_FAVORITE_REQUEST : Message<CMSG_DEL_FAVORITE_REQUEST, 714> {
    FavoritePlace place;

    void fields(auto& io) { io(place); }
};

struct CMSG_DEL_FAVORITE_RETURN : Message<CMSG_DEL_FAVORITE_RETURN, 715> {
    FavoritePlace place;

    void fields(auto& io) { io(place); }
};
