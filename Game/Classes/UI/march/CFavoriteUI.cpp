/*
 * Shows the manager's bookmarks as rows under the open tab and keeps them in step with the
 * server's replies. A tab change empties the list, builds it anew and stores the type in the
 * manager, from where initControls takes it at the next opening. A single changed bookmark goes
 * through updateRow, which edits, removes or inserts one row and asks for a full rebuild only when
 * it cannot get the same result alone. Both ways have to agree on the order of the rows and on the
 * limit of kMostFavorites.
 */
#include "UI/march/CFavoriteUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/CFavoriteCellUI.h"
#include "UI/march/FavoriteRules.h"
#include "data/march/CFavoriteManager.h"

namespace {

/// All, sign, friend, enemy.
constexpr CFavoriteUI::Tab kTabs[] = {
    {"m_pBtnFavorite_1", "m_pimgBtn_1", "m_pTextFavorite_1", eFavoriteType::eFavoriteAll},
    {"m_pBtnFavorite_2", "m_pimgBtn_2", "m_pTextFavorite_2", eFavoriteType::eFavoriteSign},
    {"m_pBtnFavorite_3", "m_pimgBtn_3", "m_pTextFavorite_3", eFavoriteType::eFavoriteFriend},
    {"m_pBtnFavorite_4", "m_pimgBtn_4", "m_pTextFavorite_4", eFavoriteType::eFavoriteEnemy},
};

} // namespace

CFavoriteUI::CFavoriteUI()
{
    // The callback captures this, so it has to be unbound in the destructor. It fires for changes
    // that this list did not start too, such as a save from CFavoriteRefreshUI.
    CFavoriteManager::singleton()->bindFavoriteMangerObject(this, [this] { serverActionBack(); });
}

CFavoriteUI::~CFavoriteUI()
{
    CFavoriteManager::singleton()->unBindFavoriteManagerObject(this);
}

void CFavoriteUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const Tab& tab : kTabs) {
        if (auto* button = find.get<engine::Button>(tab.button))
            button->setPressedActionEnabled(false);
        fillText(find.get<engine::Text>(tab.caption));
    }
    m_tabs.bind(find, onClick, kTabs, [this](const Tab& tab) {
        if (tab.type == eFavoriteType::eFavoriteAll)
            onClickFavoriteAll();
        else
            showTab(tab.type);
    });
    fillText(find.get<engine::Text>("m_pTextFavoritetitle"));
    find(m_pListView, "ListView_1");
}

void CFavoriteUI::initControls()
{
    m_type = CFavoriteManager::singleton()->getFavoriteType();
    showCurrentTab();
}

void CFavoriteUI::serverActionBack()
{
    // The null test has to come first, as updateRow uses the list without checking it. Without a
    // list, showCurrentTab still lights the tab and stores its type.
    if (!m_pListView || !updateRow(CFavoriteManager::singleton()->getChangedPlace()))
        showCurrentTab();
}

void CFavoriteUI::showCurrentTab()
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
    m_tabs.light(m_tabs.find([type](const Tab& tab) { return tab.type == type; }));
}

void CFavoriteUI::onClickFavoriteAll()
{
    markTab(eFavoriteType::eFavoriteAll);
    if (m_pListView) {
        m_pListView->removeAllItems();
        // The unfiltered list keeps the manager's order, on which updateRow relies to work out
        // where a new row belongs.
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

void CFavoriteUI::addRow(const FavoriteData& bookmark, int index)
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
    // The default of -1 and an index at or past the end both append. With three rows, 1 puts the
    // new one second, while 3 or -1 puts it last.
    if (index < 0 || index >= m_pListView->getItemCount())
        m_pListView->pushBackItem(row);
    else
        m_pListView->insertItem(row, index);
}

bool CFavoriteUI::updateRow(const FavoritePlace& place)
{
    const CFavoriteManager& manager = *CFavoriteManager::singleton();
    CFavoriteCellUI* row = nullptr;
    // A row is identified by kingdom and tile, not by name or type, as those are what an edit can
    // change. Items that are no bookmark cells are passed over.
    for (const auto& item : m_pListView->getItems()) {
        auto* cell = dynamic_cast<CFavoriteCellUI*>(item.get());
        if (cell && cell->getInfo().serverId == static_cast<int>(place.serverId) && cell->getInfo().x == place.x &&
            cell->getInfo().y == place.y)
            row = cell;
    }
    const FavoriteData* held = manager.getFavorite(place);
    // A bookmark leaves the open tab in two ways: it was deleted, or its type changed to one that
    // the tab does not show. If it had no row here, nothing needs redrawing.
    if (!held || !shows(held->type)) {
        if (!row)
            return true;
        // If the tab held kMostFavorites rows, the count after the removal plus one equals the
        // limit and the result is false, so serverActionBack rebuilds and a bookmark that had no
        // room gets its row. A shorter tab had nothing waiting, and removing the row is enough.
        m_pListView->removeItem(m_pListView->getIndex(row));
        m_pListView->requestDoLayout();
        // A full tab lets the next bookmark in.
        return m_pListView->getItemCount() + 1 < static_cast<int>(kMostFavorites);
    }
    // An edited bookmark keeps its row and its place; only the contents are filled in again.
    if (row) {
        row->initData({.name = held->name,
                       .x = held->x,
                       .y = held->y,
                       .serverId = static_cast<int>(held->serverId),
                       .type = held->type});
        return true;
    }
    // Where the tab built anew would have it; beyond the rows a tab holds it stays out.
    int index = 0;
    for (const FavoriteData& bookmark : manager.getFavoriteInfo()) {
        // The comparison is by address, so getFavorite has to point into the same list that
        // getFavoriteInfo returns. With a copy the loop would never stop here and would count
        // every shown bookmark.
        if (&bookmark == held)
            break;
        // Only bookmarks that the tab shows count. On the friend tab, with a sign, a friend and
        // then the new friend in the manager's list, the index is 1, so the new row goes second.
        index += shows(bookmark.type) ? 1 : 0;
    }
    if (index >= static_cast<int>(kMostFavorites))
        return true;
    // addRow refuses to add to a full list, so the last row has to go first. If the new bookmark
    // belongs at the last permitted place, its index then equals the count and it is appended.
    if (m_pListView->getItemCount() >= static_cast<int>(kMostFavorites))
        m_pListView->removeLastItem();
    addRow(*held, index);
    m_pListView->requestDoLayout();
    return true;
}
