/*
 * Holds the rules for saving a map bookmark, apart from any dialog: cleaning the typed name,
 * checking its length, deciding what a save leads to, and choosing the row's mark. The functions
 * keep no state.
 */
#include "UI/march/FavoriteRules.h"

#include "app/text/CKeyWords.h"

#include <algorithm>

std::string favoriteNameFrom(const std::string& typed)
{
    // Masking comes before trimming, so the trim works on the text that is really saved.
    const std::string filtered = CKeyWords::singleton()->filtrateKeywords(typed.c_str());
    const size_t first = filtered.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const size_t last = filtered.find_last_not_of(' ');
    // "  my base " has first 2 and last 8, so 7 characters are kept: "my base".
    return filtered.substr(first, last - first + 1);
}

bool isFavoriteNameTooLong(std::string_view name)
{
    // Exactly 24 bytes still pass, which is eight characters of three bytes each.
    return name.size() > kLongestFavoriteName;
}

FavoriteSave checkFavoriteSave(const std::vector<FavoriteData>& held, int serverId, int x, int y)
{
    const bool saved = std::any_of(held.begin(), held.end(), [&](const FavoriteData& bookmark) {
        return bookmark.isAt(static_cast<uint32_t>(serverId), static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    });
    // Tested before the limit, so a tile already saved gives Repeat even when the list is full.
    if (saved)
        return FavoriteSave::Repeat;
    return held.size() < kMostFavorites ? FavoriteSave::Send : FavoriteSave::Full;
}

const char* favoriteMarkOf(eFavoriteType type)
{
    switch (type) {
    case eFavoriteType::eFavoriteSign:
        return "m_pimglist_1";
    case eFavoriteType::eFavoriteFriend:
        return "m_pimglist_3";
    case eFavoriteType::eFavoriteEnemy:
        return "m_pimglist_2";
    default:
        return nullptr;
    }
}
