#pragma once

#include "net/messages/favorites.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// The longest name of a bookmark in bytes of its UTF-8 text; the most the list holds is kMostFavorites.
inline constexpr size_t kLongestFavoriteName = 24;

/// The name that a typed text saves as: forbidden words masked, line breaks and the spaces around it dropped.
/// Spaces inside it stay; a name of spaces only is empty.
std::string favoriteNameFrom(const std::string& typed);
bool isFavoriteNameTooLong(std::string_view name);

/// What saving a new bookmark of a tile comes to, judged by the bookmarks the game holds.
enum class FavoriteSave {
    Send,
    /// The list is full: nothing is sent.
    Full,
    /// The tile has a bookmark already: the player is asked whether to rewrite it.
    Repeat,
};
FavoriteSave checkFavoriteSave(const std::vector<FavoriteData>& held, int serverId, int x, int y);

/// The row's type mark of a bookmark type: the friend's is the third and the enemy's the second. Null for a type
/// without a mark.
const char* favoriteMarkOf(eFavoriteType type);
