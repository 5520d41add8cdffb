#pragma once

#include "app/load/IGameLoadListener.h"
#include "base/CallbackList.h"
#include "data/Manager.h"
#include "data/player/LoadedAccount.h"
#include "net/messages/favorites.h"

/// The player's map bookmarks, as the server has confirmed them. The list is empty until it has been asked for, and a
/// soft restart keeps it until the next list replaces it.
class CFavoriteManager : public Manager<CFavoriteManager>, public IGameLoadListener {
public:
    const std::vector<FavoriteData>& getFavoriteInfo() const { return m_bookmarks; }
    std::vector<FavoriteData> getFavoriteInfo(eFavoriteType type) const;

    /// The type that the bookmark dialogs used last.
    eFavoriteType getFavoriteType() const { return m_currentType; }
    void setFavoriteType(eFavoriteType type) { m_currentType = type; }

    /// The reply opens the bookmark list.
    void sendMsgToRequestFavoriteInfo();
    /// Adds a bookmark, or rewrites the one on that tile.
    void sendMsgToRequestUpdateFavoriteInfo(const FavoriteData& data);
    void sendMsgToDelFavoriteInfo(uint32_t serverId, uint16_t x, uint16_t y);

    /// Called when one bookmark has been added, changed or deleted.
    void bindFavoriteMangerObject(const CallbackOwner* owner, std::function<void()> callback);
    /// The tile of the bookmark that the last call was about.
    const FavoritePlace& getChangedPlace() const { return m_changed; }
    /// The bookmark on that tile, or null.
    const FavoriteData* getFavorite(const FavoritePlace& place) const;
    void unBindFavoriteManagerObject(const CallbackOwner* owner) { m_callbacks.unbind(owner); }

    /// Another account's bookmarks are not shown in this one.
    void onComplete() override;

private:
    void init() override;
    void onRevFavoriteInfoReturn(const CMSG_FAVORITE_INFO_RETURN& message);
    void onRevUpdateFavoriteInfo(const CMSG_UPDATE_FAVORITE_RETURN& message);
    void onRevDelFavoriteInfo(const CMSG_DEL_FAVORITE_RETURN& message);
    std::vector<FavoriteData>::iterator find(uint32_t serverId, uint16_t x, uint16_t y);

    std::vector<FavoriteData> m_bookmarks;
    FavoritePlace m_changed;
    eFavoriteType m_currentType = eFavoriteType::eFavoriteAll;
    LoadedAccount m_account;
    CallbackList<> m_callbacks;
};
