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
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
}

CBagItemShopUI::~CBagItemShopUI()
{
    CUserManager::singleton()->UnRegListener(this);
}

void CBagItemShopUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    constexpr std::pair<const char*, void (CBagItemShopUI::*)()> kTabs[] = {
        {"m_pButtonHot", &CBagItemShopUI::onClickHotSell}, {"m_pButtonResource", &CBagItemShopUI::onClickResource},
        {"m_pButtonWar", &CBagItemShopUI::onClickFight},   {"m_pButtonBuff", &CBagItemShopUI::onClickBuff},
        {"m_pButtonOther", &CBagItemShopUI::onClickOther},
    };
    for (const auto& [name, handler] : kTabs) {
        if (auto* button = find.get<engine::Button>(name))
            button->setPressedActionEnabled(false);
        onClick(name, [this, tab = handler] { (this->*tab)(); });
    }
    fillText(find.get<engine::Text>("m_pTextBagtitle_1"));
    fillText(find.get<engine::Text>("m_pTextTip"));
    for (int i = 0; i < 5; ++i)
        fillText(find.get<engine::Text>("Text_" + std::to_string(i)));
    find(m_pListViewItemshopcell, "m_pListViewItemshopcell");
    for (size_t i = 0; i < m_highlights.size(); ++i)
        find(m_highlights[i], "m_pImageBtn_" + std::to_string(i + 1));
    m_goldFormat = findSavedText(find, m_pTextGoldnum, "m_pTextGoldnum");
    showTab(ITEM_SHOP_TYPE::Resource, 0);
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
    if (const PlayerUser* player = GetMainPlayer())
        setText(m_pTextGoldnum, m_goldFormat,
                SSString(FormatThousandsSeparator(player->getValue(AttributeNumber::Gold))));
}

void CBagItemShopUI::onClickHotSell()
{
    createItemShopCell(ITEM_SHOP_TYPE::Hot);
    for (engine::Node* highlight : m_highlights)
        safeVisible(highlight, false);
}

void CBagItemShopUI::showTab(ITEM_SHOP_TYPE type, size_t highlight)
{
    createItemShopCell(type);
    for (size_t i = 0; i < m_highlights.size(); ++i)
        safeVisible(m_highlights[i], i == highlight);
}

void CBagItemShopUI::createItemShopCell(ITEM_SHOP_TYPE type)
{
    if (!m_pListViewItemshopcell)
        return;
    m_pListViewItemshopcell->removeAllItems();
    const CItemShopManager& shops = *CItemShopManager::singleton();
    const size_t entries = type == ITEM_SHOP_TYPE::Hot ? shops.getItemShopInfoByHotItem().size()
                                                       : shops.getItemShopInfoShowItem(type).size();
    const auto rows = static_cast<unsigned>((entries + 1) / 2);
    for (unsigned row = 1; row <= rows; ++row) {
        CBagItemShopTypeCellUI* cell = CBagItemShopTypeCellUI::createCell();
        cell->initData(type, row, AttributeNumber::Gold);
        m_pListViewItemshopcell->pushBackItem(cell);
    }
}
