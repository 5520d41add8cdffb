/*
 * Shows the token store as a dialog with one cell for each entry of goods. Prices and the refresh
 * cost stay in the store manager: a cell remembers just its place and item id, and looks the goods
 * up again when its buy button is tapped. bindController has to find the labels and their text ids
 * before the fill methods can write to them. While it exists, the dialog listens to the player's
 * attributes and redraws the token balance when that changes.
 */
#include "UI/shop/token/CTokenShopItemUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/token/CTokenHeroExChange.h"
#include "config/item/ItemConfig.h"
#include "config/shop/CSpecialStoreConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CTokenShopManager.h"

#include <algorithm>
#include <string>

namespace {

constexpr AttributeNumber kTokens = AttributeNumber::DragonTokens;
constexpr float kTipSeconds = 2.0f;

CTokenShopManager& store()
{
    return *CTokenShopManager::singleton();
}

} // namespace

CTokenItem* CTokenItem::createCell(int index, int itemId)
{
    CTokenItem* cell = create();
    cell->initData(index, itemId);
    return cell;
}

void CTokenItem::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick.optional("m_pBtnProps", [this] { onClickBuy(); });
    for (const char* hidden : {"m_pImgEffect_Props", "m_pTextValue_Wood", "m_pImgValue_Wood"})
        safeVisible(find.optional<engine::Node>(hidden), false);
}

int CTokenItem::initData(int index, int itemId)
{
    m_index = index;
    m_itemId = itemId;
    initControls();
    return 1;
}

void CTokenItem::initControls()
{
    const ItemCfgInfo* row = ItemConfig::singleton()->getItemInofByID(m_itemId);
    // An item without a config row leaves the whole cell as laid out, the price included, because
    // the price is filled further down.
    if (!row)
        return;
    fillText(findController<engine::Text>("m_pTextExplanation_Props"),
             TextConfigManager::singleton()->getText(row->NameID));
    setPicture(findController<engine::ImageView>("m_pImgProps"), row->IconFile);
    setPicture(findController<engine::ImageView>("m_pImgEffect"), row->qualityImage);
    // The price is found by place, not by item id, so m_index must match the goods' position in
    // the manager's list.
    if (const MSG_SPECIAL_STORE_INFO* goods = store().getTokenShopStoreInfo(m_index))
        fillText(findController<engine::Text>("m_pTextProps_num"), goods->price);
}

void CTokenItem::onClickBuy()
{
    const MSG_SPECIAL_STORE_INFO* goods = store().getTokenShopStoreInfo(m_index);
    const PlayerUser* player = GetMainPlayer();
    if (!goods || !player)
        return;
    // Exactly enough tokens will do: with 100 tokens a price of 100 goes through, while a price of
    // 101 brings up the tip.
    if (player->getValue(kTokens) >= int64_t{goods->price}) {
        store().buyShopItem(m_index);
        return;
    }
    // The tip is passed by address, so the text needs a named local that lives through the call.
    const SSString tip = TextConfigManager::singleton()->getText("ui_msg_nocost");
    CSystemTip::show({.secondLine = &tip, .duration = kTipSeconds});
}

CTokenShopItemUI::CTokenShopItemUI()
{
    // The check keeps the dialog registered once, which the single removal in the destructor
    // relies on.
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
}

CTokenShopItemUI::~CTokenShopItemUI()
{
    CUserManager::singleton()->UnRegListener(this);
}

void CTokenShopItemUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnResearch", [this] { onClickResearch(); });
    onClick("m_pBtnBag", [this] { onClickItemExchange(); });
    onClick("Button_9", [this] { onClickBack(); });
    // The text ids are kept because the balance and the cost are written again later, each time
    // from the same text.
    m_goldNumTextId = findSavedText(find, m_pTextGoldnum, "m_pTextGoldnum");
    m_goldTextId = findSavedText(find, m_pTextGold, "m_pTextGold");
    find(m_pTextOff, "m_pTextOff");
    find(m_pTextOff_time, "m_pTextOff_time");
    find(m_pListView, "m_pListView");
}

void CTokenShopItemUI::initControls()
{
    if (!GetMainPlayer())
        return;
    setGoldNumDataText();
    for (const char* label : {"m_pTextGet", "m_pTextGet_num", "m_pTextResearch"})
        fillText(m_reader.FindController(label));
    fillText(m_pTextOff);
    if (m_pTextOff_time && m_pTextOff) {
        // A countdown from an earlier fill is stopped first, or two of them would write to the
        // same label.
        m_pTextOff_time->stopAllActions();
        const int left = store().getOpenEndingTimeLeft();
        // A negative time is raised to 0 before the cast, since -5 as an unsigned number would be
        // over four billion.
        m_pTextOff_time->runAction(CTimeTextCounterAction::create(left, 0, static_cast<unsigned>(std::max(left, 0))));
    }
}

void CTokenShopItemUI::initData()
{
    updateUIInfo();
    if (!m_pListView)
        return;
    // Emptying the list first lets this run on each show without doubling the goods.
    m_pListView->removeAllItems();
    const TokenShopServerInfo& state = *store().getTokenShopServerInfo();
    for (size_t i = 0; i < state.goods.size(); ++i) {
        const int index = static_cast<int>(i);
        m_pListView->insertItem(CTokenItem::createCell(index, static_cast<int>(state.goods[i].itemId)), index);
    }
}

void CTokenShopItemUI::setGoldNumDataText()
{
    const PlayerUser* player = GetMainPlayer();
    if (!m_pTextGoldnum || !player)
        return;
    setText(m_pTextGoldnum, m_goldNumTextId, std::to_string(player->getValue(kTokens)));
}

void CTokenShopItemUI::updateUIInfo()
{
    if (!m_pTextGold)
        return;
    const TokenShopServerInfo& state = *store().getTokenShopServerInfo();
    // Any free refresh left makes the cost 0; otherwise it is looked up by refreshNumber.
    const int cost = state.freeRefreshes != 0
                         ? 0
                         : CSpecialStoreConfig::singleton()->getRefreshCost(static_cast<int>(state.refreshNumber));
    setText(m_pTextGold, m_goldTextId, cost);
}

void CTokenShopItemUI::onClickResearch()
{
    store().refreshShopItem();
}

void CTokenShopItemUI::onClickItemExchange()
{
    CTokenHeroExChange::showUI();
}

void CTokenShopItemUI::onClickBack()
{
    _doClose(false);
}

void CTokenShopItemUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    // Of what the dialog shows, the balance alone depends on the player's tokens, so nothing else
    // is redrawn.
    if (attribute == kTokens)
        setGoldNumDataText();
}
