/*
 * Defines the bookmark list that each player carries, which starts with two sample entries and is
 * kept under the name "bookmarks" through fields(), the one member that names what is kept.
 */
#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "net/messages/favorites.h"

#include <vector>

namespace sandbox {

/// The player's map bookmarks, in the order they were made.
struct Bookmarks {
    static constexpr KeptName kKeptName{"bookmarks", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::vector<FavoriteData> list = {
        {.serverId = 1, .x = 120, .y = 88, .type = eFavoriteType::eFavoriteSign, .name = "Iron hills"},
        {.serverId = 1, .x = 64, .y = 200, .type = eFavoriteType::eFavoriteEnemy, .name = "Raiders"},
    };

    void fields(auto& io) { io(kept(list)); }
};

} // namespace sandbox
