/*
 * Lists the entries of one item shop as rows and keeps those rows and the player's gold amount
 * current. The rows are first built when the layout is bound and are rebuilt from scratch after an
 * item use result, because that can change both the owned counts and which entries qualify; a
 * change of the gold attribute rewrites the gold label alone. The constructor registers both
 * callbacks and the destructor removes them, since they point at this dialog. Callers can also
 * reach a widget inside a row through a slash-separated path.
 */
#include "UI/shop/resource/CIndependentShopListUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "base/Formatting.h"
#include "data/city/CBuildingDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int kEnergyShop = static_cast<int>(ITEM_SHOP_TYPE::Energy);
constexpr int kCrystalShop = static_cast<int>(ITEM_SHOP_TYPE::Crystal);

// Empty parts are kept: "id/12/" gives "id", "12" and "", and an empty path gives one empty part.
std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        // After the last slash the count is npos minus start, which still exceeds what is left, so
        // substr stops at the end of the string.
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos)
            return parts;
        start = slash + 1;
    }
}

} // namespace

// Kinds other than energy and crystal share one general title.
const char* independentShopTitle(int shopKind)
{
    switch (shopKind) {
    case kEnergyShop:
        return "shop_spirit_title";
    case kCrystalShop:
        return "shop_resources_crystal";
    default:
        return "vip_use_item_title";
    }
}

CIndependentShopListUI::CIndependentShopListUI()
{
    ItemManager::singleton()->bindItemUseResultCallback(
        this, [this](const std::vector<int>&, const std::vector<int>&) { createCellList(); });
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
}

CIndependentShopListUI::~CIndependentShopListUI()
{
    ItemManager::singleton()->unBindCallback(this);
    CUserManager::singleton()->UnRegListener(this);
}

void CIndependentShopListUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    engine::Text* title = nullptr;
    find(title, "m_pTextInfo");
    // Reads m_shopKind, so the kind must be stored before the layout is bound.
    setText(title, independentShopTitle(m_shopKind));
    find(m_pListView, "m_pListView");
    find(m_pTextGoldnum, "m_pTextGoldnum");
    // The layout is shared with the city boosts, whose prompt says nothing of these items.
    safeVisible(find.optional<engine::Node>("m_pTextPrompt"), false);
    if (m_pListView)
        createCellList();
}

void CIndependentShopListUI::initControls()
{
    updateGoldNum();
}

void CIndependentShopListUI::createCellList()
{
    // The item callback is registered in the constructor, so it may come before the list is bound.
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    const auto type = static_cast<ITEM_SHOP_TYPE>(m_shopKind);
    const std::vector<ItemShopInfo>& entries = CItemShopManager::singleton()->getItemShopInfoByType(type);
    const int hall = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    for (size_t i = 0; i < entries.size(); ++i) {
        const ClientItem* item = ItemManager::singleton()->getItemByID(entries[i].Value.first);
        // An item the manager does not know counts as none owned, which leaves the entry's price
        // and the hall level to decide.
        const int owned = item ? item->count : 0;
        if (!isListedShopEntry(entries[i], owned, hall))
            continue;
        // The cell gets the entry's place in the full shop list, not its row number. If entry 0 is
        // skipped, entry 1 stands in row 0 but is still created with index 1.
        CBuyResourceTypeCell* cell = CBuyResourceTypeCell::createCell(type, static_cast<unsigned>(i));
        cell->initData(owned);
        m_pListView->pushBackItem(cell);
    }
}

void CIndependentShopListUI::updateGoldNum()
{
    if (const PlayerUser* player = GetMainPlayer())
        setText(m_pTextGoldnum, "main_currency_gold",
                SSString(FormatThousandsSeparator(player->getValue(AttributeNumber::Gold))));
}

void CIndependentShopListUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute == AttributeNumber::Gold)
        updateGoldNum();
}

// Accepts "idx/2/name" for a widget in the third row and "id/501/name" for one in a row of item
// 501; parts after the third are ignored. The callback runs before the return, and false means
// that it was not called for a row path.
bool CIndependentShopListUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    const std::vector<std::string> parts = splitPath(name);
    if (parts.size() >= 3 && m_pListView && (parts[0] == "idx" || parts[0] == "id")) {
        const auto& rows = m_pListView->getItems();
        if (parts[0] == "idx") {
            const int index = std::atoi(parts[1].c_str());
            if (index < 0 || index >= static_cast<int>(rows.size()))
                return false;
            if (auto* row = dynamic_cast<IBaseUIComponent*>(rows[static_cast<size_t>(index)].get())) {
                if (engine::Widget* widget = row->findWidget(parts[2])) {
                    callback(widget);
                    return true;
                }
            }
            return false;
        }
        const int itemId = std::atoi(parts[1].c_str());
        for (const auto& item : rows) {
            auto* row = dynamic_cast<CBuyResourceTypeCell*>(item.get());
            // The search goes on past a matching row that lacks the widget, so another row of the
            // same item can still supply it.
            if (!row || row->getItemId() != itemId)
                continue;
            if (engine::Widget* widget = row->findWidget(parts[2])) {
                callback(widget);
                return true;
            }
        }
        return false;
    }
    // A row path cut short, such as "id/12", is refused here instead of being looked up as a plain
    // widget name.
    if (parts.size() < 3 && (name.starts_with("idx/") || name.starts_with("id/")))
        return false;
    return IUniqueDialog::getWidgetAsync(name, callback);
}
