#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/favorites.h"

#include <string>

/// What a bookmark row shows.
struct Client_Favorite_Info {
    std::string name;
    int x = 0;
    int y = 0;
    int serverId = 0;
    eFavoriteType type = eFavoriteType::eFavoriteSign;
};

/// One row of the bookmark list: its type mark, name, kingdom and tile. A tap on the row goes there on the map; its
/// two pictures share the tile in chat and delete the bookmark, after asking.
class CFavoriteCellUI : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/favorite_list.csb";

    static CFavoriteCellUI* createCell();
    void initData(const Client_Favorite_Info& info);
    const Client_Favorite_Info& getInfo() const { return m_info; }

    void onClickJumpToMap();
    void onClickSharePosition();
    void onClickDel();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    Client_Favorite_Info m_info;
};
