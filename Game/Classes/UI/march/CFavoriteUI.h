#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/favorites.h"

namespace engine {
class ListView;
}

/// The player's map bookmarks under four tabs: all of them, then signs, friends and enemies. The bookmark manager
/// opens it when the list arrives, on the tab used last; a saved or deleted bookmark redraws the open tab. Rows keep
/// the manager's order.
class CFavoriteUI : public IUniqueDialog<CFavoriteUI> {
public:
    struct Tab {
        const char* button;
        const char* highlight;
        const char* caption;
        eFavoriteType type;
    };

    CFavoriteUI();
    ~CFavoriteUI() override;

    const char* getUIFilePath() const override { return "ui/favorite.csb"; }

    void onClickFavoriteAll();
    void onClickFavoriteSign() { showTab(eFavoriteType::eFavoriteSign); }
    void onClickFavoriteFriend() { showTab(eFavoriteType::eFavoriteFriend); }
    void onClickFavoriteEnemy() { showTab(eFavoriteType::eFavoriteEnemy); }
    /// Shows the change of one bookmark in its row alone, unless the tab must be built again.
    void serverActionBack();

    eFavoriteType getCurrentType() const { return m_type; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void showTab(eFavoriteType type);
    void showCurrentTab();
    void markTab(eFavoriteType type);
    void createChildFavoriteInfo(eFavoriteType type);
    void addRow(const FavoriteData& bookmark, int index = -1);
    /// False when the tab must be built again as a whole.
    bool updateRow(const FavoritePlace& place);
    bool shows(eFavoriteType type) const { return m_type == eFavoriteType::eFavoriteAll || type == m_type; }

    eFavoriteType m_type = eFavoriteType::eFavoriteAll;
    /// All, sign, friend, enemy.
    TabBar<Tab> m_tabs;
    engine::ListView* m_pListView = nullptr;
};
