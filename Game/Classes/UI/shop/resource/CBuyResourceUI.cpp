/*
 * Runs the resource shop dialog: tabs for wood, food and iron, a list of shop entries and a panel
 * comparing the holding with a recorded need. Choosing a tab only sets flags and counters;
 * update() then empties the list and looks at one entry per frame until the type is done. A result
 * of item use takes the other path and rebuilds the list in one go, which also ends a running
 * fill. Both paths share m_fills, m_nextEntry, m_entryCount and m_resetPending, so a change to one
 * has to respect the other. The free functions hold the price and listing rules, some of which the
 * cells use too.
 */
#include "UI/shop/resource/CBuyResourceUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/science/ScienceTreeSkill_Second.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "data/city/CBuildingDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"

namespace {

// The last number of a row is its place in m_fills, so it must be unique and within that array.
constexpr CBuyResourceUI::Tab kTabs[] = {
    {"m_pButton_1", "m_pImageBtn_1", AttributeNumber::Wood, ITEM_SHOP_TYPE::Wood, 0},
    {"m_pButton_2", "m_pImageBtn_2", AttributeNumber::Food, ITEM_SHOP_TYPE::Food, 1},
    {"m_pButton_3", "m_pImageBtn_3", AttributeNumber::Iron, ITEM_SHOP_TYPE::Iron, 2},
};

// Null for a resource without a tab, such as gold; callers use that to leave the need panel alone.
const CBuyResourceUI::Tab* tabOf(AttributeNumber resource)
{
    for (const auto& tab : kTabs) {
        if (tab.resource == resource)
            return &tab;
    }
    return nullptr;
}

int hallLevel()
{
    return CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
}

int64_t playerValue(AttributeNumber attribute)
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(attribute) : 0;
}

} // namespace

// A held item is listed whatever its price or required level. Otherwise it needs a price and a
// high enough hall: with hall 5, an entry of Castle 6 is left out until the player holds one. The
// unsigned comparison turns a Castle of -1 into a huge number, so such an entry is listed only
// when held.
bool isListedShopEntry(const ItemShopInfo& entry, int ownedCount, int hallLevel)
{
    if (ownedCount != 0)
        return true;
    return entry.Price.second != 0 && static_cast<unsigned>(entry.Castle) <= static_cast<unsigned>(hallLevel);
}

// Rounds down, so 250 gold at 100 gives 2. A price of 0 counts as 1, which avoids a division by
// zero.
int64_t affordableCount(int64_t gold, int64_t price)
{
    return gold / std::max<int64_t>(price, 1);
}

void showShopPrice(engine::Node* label, AttributeNumber currency, int64_t price)
{
    showPriceText(label, currency, price, "shop_resources_gold", "shop_resources_gold_red");
}

int64_t shopCost(int count, int64_t price)
{
    return int64_t{count} * price;
}

// An exact match counts as enough: 500 of 500 takes the plain text, 499 of 500 the red one.
const char* currentAmountTextId(int64_t current, int64_t need)
{
    return current < need ? "shop_resources_now_red" : "shop_resources_now";
}

CBuyResourceUI::CBuyResourceUI()
{
    CUserManager::singleton()->RegListener(this);
    ItemManager::singleton()->bindItemUseResultCallback(
        this, [this](const std::vector<int>&, const std::vector<int>&) { onItemDataChanged(); });
}

// Undoes both registrations of the constructor; the item callback captures this dialog and must
// not outlive it.
CBuyResourceUI::~CBuyResourceUI()
{
    ItemManager::singleton()->unBindCallback(this);
    CUserManager::singleton()->UnRegListener(this);
}

void CBuyResourceUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The saved layout texts serve as formats for every later number, so they have to be taken
    // before the first setText() overwrites the labels.
    m_goldFormat = findSavedText(find, m_pTextGoldnum, "m_pTextGoldnum");
    m_woodFormat = findSavedText(find, m_pTextWood, "m_pTextWood");
    m_foodFormat = findSavedText(find, m_pTextFood, "m_pTextFood");
    m_ironFormat = findSavedText(find, m_pTextIron, "m_pTextIron");
    m_silverFormat = findSavedText(find, m_pTextSiliver, "m_pTextSiliver");
    find(m_pListViewAll, "m_pListViewAll");
    // The fourth button and its highlight belong to no resource.
    safeVisible(find.get("m_pImageBtn_4"), false);
    find(m_pPanelNeed, "Panel_7");
    find(m_pTextNeedText, "m_pTextNeedText");
    find(m_pTextNow, "m_pTextNow");
    m_needFormat = findSavedText(find, m_pTextNeed, "m_pTextNeed");
    for (int i = 1; i <= 4; ++i) {
        if (auto* button = find.get<engine::Button>("m_pButton_" + std::to_string(i)))
            button->setPressedActionEnabled(false);
    }
    m_tabs.bind(find, onClick, kTabs, [this](const Tab& tab) { selectTab(tab); });
    onClick.optional("m_pBtnClose", [this] { onClickBack(); });
}

void CBuyResourceUI::initControls()
{
    goldChange();
    reFreshUIData();
    scheduleUpdate();
    // The opening tab is the one whose resource equals m_kind, so m_kind has to be set before this
    // runs.
    m_tabs.select(m_tabs.find([this](const Tab& tab) { return tab.resource == m_kind; }));
}

// A change of type drops the old fill and asks update() to empty the list. Tapping the same tab
// again resets nothing: after 12 of 12 entries m_nextEntry is still 12, so the next frame just
// clears the flag and no cell is added twice.
void CBuyResourceUI::selectTab(const Tab& tab)
{
    if (m_shopType != tab.shopType) {
        m_resetPending = true;
        clearFills();
    }
    m_shopType = tab.shopType;
    m_fills[tab.index] = true;
    m_entryCount = CItemShopManager::singleton()->getItemShopInfoByType(tab.shopType).size();
    // Set before the refresh, which reads m_kind to choose the need it shows.
    m_kind = tab.resource;
    reFreshUIData();
}

void CBuyResourceUI::update(float)
{
    // The reset comes ahead of the fill, so the first entry of the new type is handled in the same
    // frame and lands in an emptied list.
    if (m_resetPending) {
        if (m_pListViewAll)
            m_pListViewAll->removeAllItems();
        m_resetPending = false;
        m_nextEntry = 0;
    }
    for (const Tab& tab : kTabs) {
        if (m_fills[tab.index]) {
            dealClickShopLogic(tab.shopType);
            // One entry per frame spreads the cost of creating cells: 12 entries take 12 frames,
            // and a 13th clears the flag.
            return;
        }
    }
}

void CBuyResourceUI::dealClickShopLogic(ITEM_SHOP_TYPE type)
{
    if (m_entryCount == 0)
        return;
    if (m_nextEntry >= m_entryCount) {
        clearFills();
        return;
    }
    const auto& entries = CItemShopManager::singleton()->getItemShopInfoByType(type);
    // m_entryCount dates from the tab's selection, so the index is tested again in case the shop
    // list has become shorter since.
    if (m_nextEntry < entries.size()) {
        const ItemShopInfo& entry = entries[m_nextEntry];
        const int owned = ItemManager::singleton()->getItemCount(entry.Value.first);
        if (isListedShopEntry(entry, owned, hallLevel()))
            appendCell(type, static_cast<unsigned>(m_nextEntry), owned);
    }
    // Entries that are not listed advance the position too. A cell's index thus stays its place in
    // the shop list: if entry 1 is left out, the cells carry 0 and 2.
    ++m_nextEntry;
}

void CBuyResourceUI::appendCell(ITEM_SHOP_TYPE type, unsigned index, int owned)
{
    if (!m_pListViewAll)
        return;
    CBuyResourceTypeCell* cell = CBuyResourceTypeCell::createCell(type, index);
    // The amount chosen in the cell's batch dialog comes back through this callback and previews
    // the holding.
    cell->setPreview(guarded([this](int64_t amount) { updateTempAttributeValue(amount); }));
    cell->initData(owned);
    m_pListViewAll->pushBackItem(cell);
}

// Held counts decide which entries are listed and what their buttons do, so the cells are made
// anew instead of being updated.
void CBuyResourceUI::onItemDataChanged()
{
    clearFills();
    const auto& entries = CItemShopManager::singleton()->getItemShopInfoByType(m_shopType);
    // The list is whole after this, so a click on the chosen tab has nothing more to add to it.
    m_entryCount = entries.size();
    m_nextEntry = entries.size();
    // A reset left pending would make the next update() empty the list just built, with no fill
    // flag left to refill it.
    m_resetPending = false;
    if (!m_pListViewAll)
        return;
    m_pListViewAll->removeAllItems();
    const int hall = hallLevel();
    for (unsigned i = 0; i < entries.size(); ++i) {
        const int owned = ItemManager::singleton()->getItemCount(entries[i].Value.first);
        if (isListedShopEntry(entries[i], owned, hall))
            appendCell(m_shopType, i, owned);
    }
}

void CBuyResourceUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IBaseDialog::onMainPlayerAttrChange(attribute);
    // The range test relies on the resource attributes lying together in the enum, from Food to
    // Silver; gold has its own label and branch.
    if (attribute == AttributeNumber::Gold)
        goldChange();
    else if (attribute >= AttributeNumber::Food && attribute <= AttributeNumber::Silver)
        reFreshUIData();
}

void CBuyResourceUI::goldChange()
{
    // Without a player playerValue() gives 0, so the label is left as it is instead of showing a
    // false 0.
    if (GetMainPlayer())
        setText(m_pTextGoldnum, m_goldFormat, playerValue(AttributeNumber::Gold));
}

void CBuyResourceUI::reFreshUIData()
{
    if (!GetMainPlayer())
        return;
    setText(m_pTextWood, m_woodFormat, playerValue(AttributeNumber::Wood));
    setText(m_pTextFood, m_foodFormat, playerValue(AttributeNumber::Food));
    setText(m_pTextIron, m_ironFormat, playerValue(AttributeNumber::Iron));
    // The numbers may have changed width, so the container two levels above the wood label is laid
    // out again.
    if (m_pTextWood)
        engine::layOut(m_pTextWood->getParent()->getParent());
    if (!tabOf(m_kind))
        return;
    const int64_t need = recordedResourceNeed(m_kind);
    // No recorded need means there is nothing to compare, and the whole panel goes.
    if (need == 0) {
        safeVisible(m_pPanelNeed, false);
        return;
    }
    safeVisible(m_pPanelNeed, true);
    showPriceText(m_pTextNow, m_kind, need, "shop_resources_now", "shop_resources_now_red", PriceShown::Holding);
    setText(m_pTextNeed, m_needFormat, need);
    engine::layOut(m_pPanelNeed);
}

// Previews a purchase without changing any data: holding 300 with a need of 500, an extra of 100
// shows 400 in red and an extra of 200 shows 500 in the plain text. The next reFreshUIData()
// writes the real holding back.
void CBuyResourceUI::updateTempAttributeValue(long long extra)
{
    if (!GetMainPlayer() || !tabOf(m_kind) || !m_pTextNow)
        return;
    const int64_t need = recordedResourceNeed(m_kind);
    // What he would hold after the purchase, not what he holds: shown as it stands until the purchase settles.
    const int64_t shown = playerValue(m_kind) + extra;
    clearPriceColour(m_pTextNow);
    setText(m_pTextNow, currentAmountTextId(shown, need), shown);
    // The caption's row places the amount again, which may be longer now.
    if (m_pTextNeedText)
        engine::layOut(m_pTextNeedText->getParent());
}

void CBuyResourceUI::onClickBack()
{
    close();
    // The research dialog may be open behind this one; if so, it is told to update, since the
    // resources may have changed here.
    if (ScienceTreeSkill_Second* research = ScienceTreeSkill_Second::_getDialog())
        research->setUpdateUI(true);
}
