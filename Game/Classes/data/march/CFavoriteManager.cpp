/*
 * Keeps a local copy of the bookmark list that changes only when the server answers. Requests go
 * out without touching the list; the replies replace it, rewrite or add one entry, or erase one. A
 * single change records its tile first and then notifies the bound callbacks, which can look the
 * bookmark up by that tile.
 */
#include "data/march/CFavoriteManager.h"

#include "UI/march/CFavoriteUI.h"
#include "app/load/CGameLoad.h"
#include "base/ServerStores.h"
#include "net/MessageSubject.h"

#include <algorithm>
#include <iterator>

void CFavoriteManager::init()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CFavoriteManager::onRevFavoriteInfoReturn);
    hub->registerListener(this, &CFavoriteManager::onRevUpdateFavoriteInfo);
    hub->registerListener(this, &CFavoriteManager::onRevDelFavoriteInfo);
    CGameLoad::singleton()->RegListener(this);
    // The result is ignored, so the call matters only for what it does to m_account, which
    // onComplete asks again.
    m_account.changed();
}

// A reload under the same account leaves the list and the chosen type as they are. Clearing them
// does not notify the callbacks.
void CFavoriteManager::onComplete()
{
    if (!m_account.changed())
        return;
    m_bookmarks.clear();
    m_currentType = eFavoriteType::eFavoriteAll;
}

// Returns copies in list order, so the result stays valid when a later reply changes the list.
std::vector<FavoriteData> CFavoriteManager::getFavoriteInfo(eFavoriteType type) const
{
    std::vector<FavoriteData> matches;
    std::copy_if(m_bookmarks.begin(), m_bookmarks.end(), std::back_inserter(matches),
                 [type](const FavoriteData& bookmark) { return bookmark.type == type; });
    return matches;
}

void CFavoriteManager::sendMsgToRequestFavoriteInfo()
{
    sendMessage(CMSG_FAVORITE_INFO_REQUEST());
}

void CFavoriteManager::sendMsgToRequestUpdateFavoriteInfo(const FavoriteData& data)
{
    CMSG_UPDATE_FAVORITE_REQUEST request;
    request.bookmark = data;
    sendMessage(request);
}

void CFavoriteManager::sendMsgToDelFavoriteInfo(uint32_t serverId, uint16_t x, uint16_t y)
{
    CMSG_DEL_FAVORITE_REQUEST request;
    request.place = {serverId, x, y};
    sendMessage(request);
}

void CFavoriteManager::bindFavoriteMangerObject(const CallbackOwner* owner, std::function<void()> callback)
{
    m_callbacks.bind(owner, std::move(callback));
}

std::vector<FavoriteData>::iterator CFavoriteManager::find(uint32_t serverId, uint16_t x, uint16_t y)
{
    return std::find_if(m_bookmarks.begin(), m_bookmarks.end(),
                        [&](const FavoriteData& bookmark) { return bookmark.isAt(serverId, x, y); });
}

// Replaces the whole list, cut to kMostFavorites, and opens the dialog instead of notifying the
// callbacks.
void CFavoriteManager::onRevFavoriteInfoReturn(const CMSG_FAVORITE_INFO_RETURN& message)
{
    m_bookmarks = message.bookmarks;
    keepTheFirst(m_bookmarks, kMostFavorites);
    CFavoriteUI::showUI(false);
}

void CFavoriteManager::onRevUpdateFavoriteInfo(const CMSG_UPDATE_FAVORITE_RETURN& message)
{
    const FavoriteData& bookmark = message.bookmark;
    // A known tile is rewritten in place and keeps its position, even when the list is full. Only
    // a new tile needs room.
    if (const auto held = find(bookmark.serverId, bookmark.x, bookmark.y); held != m_bookmarks.end())
        *held = bookmark;
    else if (m_bookmarks.size() < kMostFavorites)
        m_bookmarks.push_back(bookmark);
    m_changed = {bookmark.serverId, bookmark.x, bookmark.y};
    m_callbacks.notify();
}

void CFavoriteManager::onRevDelFavoriteInfo(const CMSG_DEL_FAVORITE_RETURN& message)
{
    const auto held = find(message.place.serverId, message.place.x, message.place.y);
    // A tile that is not in the list changes nothing, so the callbacks stay silent.
    if (held == m_bookmarks.end())
        return;
    m_bookmarks.erase(held);
    // Taken from the message, because the erase has invalidated `held`.
    m_changed = message.place;
    m_callbacks.notify();
}

// The pointer leads into the list itself: use it at once, as the next reply may move or erase the
// entry.
const FavoriteData* CFavoriteManager::getFavorite(const FavoritePlace& place) const
{
    const auto held = std::find_if(m_bookmarks.begin(), m_bookmarks.end(), [&place](const FavoriteData& bookmark) {
        return bookmark.isAt(place.serverId, place.x, place.y);
    });
    return held == m_bookmarks.end() ? nullptr : &*held;
}
