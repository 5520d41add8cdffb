#include "UI/march/CFavoriteUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/CFavoriteCellUI.h"
#include "UI/march/FavoriteRules.h"
#include "data/march/CFavoriteManager.h"

namespace {

struct Tab {
    const char* button;
    const char* caption;
    const char* mark;
};
/// All, sign, friend, enemy.
constexpr Tab kTabs[] = {
    {"m_pBtnFavorite_1", "m_pTextFavorite_1", "m_pimgBtn_1"},
    {"m_pBtnFavorite_2", "m_pTextFavorite_2", "m_pimgBtn_2"},
    {"m_pBtnFavorite_3", "m_pTextFavorite_3", "m_pimgBtn_3"},
    {"m_pBtnFavorite_4", "m_pTextFavorite_4", "m_pimgBtn_4"},
};

/// The tab of a type: the all tab comes first.
size_t tabOf(eFavoriteType type)
{
    return type == eFavoriteType::eFavoriteAll ? 0 : static_cast<size_t>(type) + 1;
}

} // namespace

CFavoriteUI::CFavoriteUI()
{
    CFavoriteManager::singleton()->bindFavoriteMangerObject(this, [this] { serverActionBack(); });
}

CFavoriteUI::~CFavoriteUI()
{
    CFavoriteManager::singleton()->unBindFavoriteManagerObject(this);
}

void CFavoriteUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (size_t index = 0; index < std::size(kTabs); ++index) {
        const Tab& tab = kTabs[index];
        if (auto* button = find.get<engine::Button>(tab.button))
            button->setPressedActionEnabled(false);
        fillText(find.get<engine::Text>(tab.caption));
        find(m_marks[index], tab.mark);
        safeVisible(m_marks[index], false);
    }
    onClick("m_pBtnFavorite_1", [this] { onClickFavoriteAll(); });
    onClick("m_pBtnFavorite_2", [this] { onClickFavoriteSign(); });
    onClick("m_pBtnFavorite_3", [this] { onClickFavoriteFriend(); });
    onClick("m_pBtnFavorite_4", [this] { onClickFavoriteEnemy(); });
    fillText(find.get<engine::Text>("m_pTextFavoritetitle"));
    find(m_pListView, "ListView_1");
}

void CFavoriteUI::initControls()
{
    m_type = CFavoriteManager::singleton()->getFavoriteType();
    serverActionBack();
}

void CFavoriteUI::serverActionBack()
{
    switch (m_type) {
    case eFavoriteType::eFavoriteSign:
    case eFavoriteType::eFavoriteFriend:
    case eFavoriteType::eFavoriteEnemy:
        showTab(m_type);
        break;
    case eFavoriteType::eFavoriteAll:
        onClickFavoriteAll();
        break;
    }
}

void CFavoriteUI::markTab(eFavoriteType type)
{
    for (size_t index = 0; index < m_marks.size(); ++index)
        safeVisible(m_marks[index], index == tabOf(type));
}

void CFavoriteUI::onClickFavoriteAll()
{
    markTab(eFavoriteType::eFavoriteAll);
    if (m_pListView) {
        m_pListView->removeAllItems();
        for (const FavoriteData& bookmark : CFavoriteManager::singleton()->getFavoriteInfo())
            addRow(bookmark);
    }
    m_type = eFavoriteType::eFavoriteAll;
    CFavoriteManager::singleton()->setFavoriteType(m_type);
}

void CFavoriteUI::showTab(eFavoriteType type)
{
    markTab(type);
    createChildFavoriteInfo(type);
    m_type = type;
    CFavoriteManager::singleton()->setFavoriteType(type);
}

void CFavoriteUI::createChildFavoriteInfo(eFavoriteType type)
{
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    for (const FavoriteData& bookmark : CFavoriteManager::singleton()->getFavoriteInfo(type))
        addRow(bookmark);
}

void CFavoriteUI::addRow(const FavoriteData& bookmark)
{
    // No list holds more; a reply that claims thousands would otherwise build a row, with its layout, for each.
    if (m_pListView->getItemCount() >= static_cast<int>(kMostFavorites))
        return;
    CFavoriteCellUI* row = CFavoriteCellUI::createCell();
    row->initData({.name = bookmark.name,
                   .x = bookmark.x,
                   .y = bookmark.y,
                   .serverId = static_cast<int>(bookmark.serverId),
                   .type = bookmark.type});
    m_pListView->pushBackItem(row);
}
