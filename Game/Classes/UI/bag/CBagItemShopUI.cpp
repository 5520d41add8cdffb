/*
 * Lists shop entries two to a row and shows the player's gold above them. Choosing a tab goes
 * through showTab and the tab bar to createItemShopCell, which empties the list and fills it again
 * for that shop type. Each row is told its shop type, its number and gold as the currency, and
 * handles its own entries from there. The gold text is refreshed on its own path, at opening and
 * at each change of the gold attribute, without rebuilding the list.
 */
#include "UI/bag/CBagItemShopUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/bag/CBagItemShopTypeCellUI.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"

CBagItemShopUI::CBagItemShopUI()
{
    // The check keeps one dialog from being registered twice; the destructor takes the
    // registration back.
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
}

CBagItemShopUI::~CBagItemShopUI()
{
    CUserManager::singleton()->UnRegListener(this);
}

void CBagItemShopUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The hot entries have no highlight of their own: their tab puts out the others'.
    static constexpr Tab kTabs[] = {
        {"m_pButtonHot", nullptr, ITEM_SHOP_TYPE::Hot},
        {"m_pButtonResource", "m_pImageBtn_1", ITEM_SHOP_TYPE::Resource},
        {"m_pButtonWar", "m_pImageBtn_2", ITEM_SHOP_TYPE::War},
        {"m_pButtonBuff", "m_pImageBtn_3", ITEM_SHOP_TYPE::Buff},
        {"m_pButtonOther", "m_pImageBtn_4", ITEM_SHOP_TYPE::Other},
    };
    for (const Tab& tab : kTabs) {
        if (auto* button = find.get<engine::Button>(tab.button))
            button->setPressedActionEnabled(false);
    }
    m_tabs.bind(find, onClick, kTabs, [this](const Tab& tab) { createItemShopCell(tab.type); });
    fillText(find.get<engine::Text>("m_pTextBagtitle_1"));
    fillText(find.get<engine::Text>("m_pTextTip"));
    for (int i = 0; i < 5; ++i)
        fillText(find.get<engine::Text>("Text_" + std::to_string(i)));
    find(m_pListViewItemshopcell, "m_pListViewItemshopcell");
    m_goldFormat = findSavedText(find, m_pTextGoldnum, "m_pTextGoldnum");
    // This comes last because selecting a tab fills the list: before the list view is found,
    // createItemShopCell would return with nothing built.
    showTab(ITEM_SHOP_TYPE::Resource);
}

void CBagItemShopUI::initControls()
{
    showGold();
}

void CBagItemShopUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute == AttributeNumber::Gold)
        showGold();
}

void CBagItemShopUI::showGold()
{
    // With no main player the text stays as it was. The saved format is kept in a member because
    // each change of gold fills it anew.
    if (const PlayerUser* player = GetMainPlayer())
        setText(m_pTextGoldnum, m_goldFormat,
                SSString(FormatThousandsSeparator(player->getValue(AttributeNumber::Gold))));
}

void CBagItemShopUI::showTab(ITEM_SHOP_TYPE type)
{
    m_tabs.select(m_tabs.find([type](const Tab& tab) { return tab.type == type; }));
}

void CBagItemShopUI::createItemShopCell(ITEM_SHOP_TYPE type)
{
    if (!m_pListViewItemshopcell)
        return;
    m_pListViewItemshopcell->removeAllItems();
    const CItemShopManager& shops = *CItemShopManager::singleton();
    const size_t entries = type == ITEM_SHOP_TYPE::Hot ? shops.getItemShopInfoByHotItem().size()
                                                       : shops.getItemShopInfoShowItem(type).size();
    // Rounds up, so an odd last entry gets a row of its own: 5 entries give (5 + 1) / 2 = 3 rows,
    // and none give no row.
    const auto rows = static_cast<unsigned>((entries + 1) / 2);
    for (unsigned row = 1; row <= rows; ++row) {
        CBagItemShopTypeCellUI* cell = CBagItemShopTypeCellUI::createCell();
        cell->initData(type, row, AttributeNumber::Gold);
        m_pListViewItemshopcell->pushBackItem(cell);
    }
}
