/*
 * Shows received rewards in a dialog, either as a list of rows or as one reward with its
 * description. Both views read one queue: new rewards join its end, and the oldest leave from its
 * front. The list's rows follow the queue's order, so trimming rows from the top keeps the two in
 * step. The list's height follows from the queue's length and the sizes that the layout had when
 * it was bound. The optional texts and the button start hidden, so the setters that show them must
 * run after the controls are set up.
 */
#include "UI/common/reward/CAwardItemUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/item/ItemManager.h"

#include <algorithm>

namespace {

constexpr const char* kNameTemplate = "item_msg_02";
constexpr const char* kAmountTemplate = "item_msg_03";

/// The item icon in `holder`, made on first use.
ItemCellUI* iconIn(engine::Node* holder, ItemCellUI*& icon)
{
    // The caller's pointer is set here, so later calls reuse the same icon. Without a holder it
    // stays null, which callers must check.
    if (!icon && holder) {
        icon = ItemCellUI::createItemCell();
        icon->setAnchorPoint({0.5f, 0.5f});
        holder->addChild(icon);
    }
    return icon;
}

} // namespace

float awardListHeight(size_t rows, float panelHeight, float rowHeight, float layoutHeight)
{
    // Eight rows count as five: a panel height of 100 and a row height of 80 give 100 + 4 * 80 =
    // 420.
    const size_t shown = std::min(rows, CAwardItemUI::kVisibleRows);
    if (shown < 2)
        return layoutHeight;
    return panelHeight + static_cast<float>(shown - 1) * rowHeight;
}

CAwardItemCell* CAwardItemCell::create()
{
    return createFromFile<CAwardItemCell>("ui/march_item_num.csb");
}

void CAwardItemCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pNodeCoin, "m_pNodeCoin");
    find(m_pImgCoin, "m_pImgCoin");
    find(m_pTextname, "m_pTextname");
    find(m_pTextNum, "m_pTextNum");
}

void CAwardItemCell::setInfo(const AwardUIItemInfo& reward)
{
    SSString name;
    bool named = false;
    // Only one of the two pictures may show: a resource uses the plain image, anything else the
    // icon cell.
    if (reward.kind == AwardUIItemInfo::kResource) {
        safeVisible(m_pImgCoin, true);
        safeVisible(m_pNodeCoin, false);
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(reward.id)) {
            setPicture(m_pImgCoin, icon->Icon);
            name = TextConfigManager::singleton()->getText(icon->tid);
            named = true;
        }
    } else {
        safeVisible(m_pImgCoin, false);
        safeVisible(m_pNodeCoin, true);
        if (ItemCellUI* icon = iconIn(m_pNodeCoin, m_icon)) {
            icon->setItemID(reward.id);
            // The amount has its own text in the row, so the icon's count would show it twice.
            icon->hideItemCount();
        }
        const ClientItem* item = ItemManager::singleton()->getItemByID(reward.id);
        if (!item || !item->info)
            return;
        name = TextConfigManager::singleton()->getText(item->info->NameID);
        named = true;
    }
    // A resource without a common icon has no name to write, but its amount is still shown.
    if (named)
        setText(m_pTextname, kNameTemplate, name);
    setText(m_pTextNum, kAmountTemplate, reward.count);
}

void CAwardItemUI::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickPtr)
{
    find(m_pTextOne, "m_pTextOne");
    find(m_pList, "ListView_1");
    find(m_pPanelList, "Panel_1");
    find(m_pPanelSingle, "Panel_2");
    find(m_pTextVip, "m_pTextVip");
    find(m_pTextVip_help, "m_pTextVip_help");
    find(m_pTextName, "m_pTextName");
    find(m_pTextNum, "m_pTextNum");
    find(m_pTextDescription, "m_pTextDescription");
    find(m_pImgCoin, "m_pImgCoin");
    find(m_pBtmAward, "m_pBtmAward");
    // The text id found here supplies the caption's style later, in setBottonCall.
    m_buttonTextId = findSavedText(find, m_pTextButton, "Text_1");
    find(m_pNodeItem, "m_pNodeItem");
    // Both sizes are taken before showList resizes anything; measured later, they would already
    // include the growth and the height would be wrong.
    if (m_pList)
        m_listSize = m_pList->getContentSize();
    if (m_pPanelList)
        m_panelSize = m_pPanelList->getContentSize();
    onClickPtr(m_pBtmAward, [this] { onClick(); });
}

void CAwardItemUI::initControls()
{
    safeVisible(m_pTextVip, false);
    safeVisible(m_pTextVip_help, false);
    safeVisible(m_pTextDescription, false);
    safeVisible(m_pBtmAward, false);
}

void CAwardItemUI::pushItemInfo(const AwardUIItemInfo& reward)
{
    m_rewards.push_back(reward);
    // One push adds one reward, so dropping one is enough: the 51st push removes the first.
    if (m_rewards.size() > kMostRows)
        m_rewards.pop_front();
}

void CAwardItemUI::initData(const ShowData& data)
{
    for (const AwardUIItemInfo& reward : data.rewards)
        pushItemInfo(reward);
    showList();
    // Only the newest rows are made: those of rewards that are no longer kept would leave at once.
    const size_t made = std::min(data.rewards.size(), m_rewards.size());
    // With 60 rewards sent and 50 kept, the rows start at the eleventh reward.
    for (auto reward = data.rewards.end() - static_cast<ptrdiff_t>(made); reward != data.rewards.end(); ++reward)
        addRow(*reward);
    // The list holds a row per reward kept, the oldest first.
    while (m_pList && m_pList->getItemCount() > static_cast<int>(m_rewards.size()))
        m_pList->removeItem(0);
    if (m_pList)
        m_pList->requestDoLayout();
}

void CAwardItemUI::updateDlg()
{
    showList();
    if (!m_pList)
        return;
    // Rewards pushed one by one have no rows yet, so the whole list is made again from the queue.
    m_pList->removeAllItems();
    for (const AwardUIItemInfo& reward : m_rewards)
        addRow(reward);
    m_pList->forceDoLayout();
}

void CAwardItemUI::showList()
{
    safeVisible(m_pPanelSingle, false);
    safeVisible(m_pPanelList, true);
    if (!m_pList || std::min(m_rewards.size(), kVisibleRows) < 2)
        return;
    // The list's height in the layout is that of one row, so it serves as the row height too.
    const float height = awardListHeight(m_rewards.size(), m_panelSize.height, m_listSize.height, m_listSize.height);
    // From the fifth reward on the height stays the same, and this check spares a new layout of
    // the whole dialog.
    if (m_pList->getContentSize().height == height)
        return;
    m_pList->setContentSize({m_panelSize.width, height});
    // The panel, and with it the frame, grows with the list.
    if (m_pPanelList) {
        m_pPanelList->setContentSize({m_panelSize.width, height});
        engine::layOut(getRootNode());
    }
}

void CAwardItemUI::addRow(const AwardUIItemInfo& reward)
{
    if (!m_pList)
        return;
    CAwardItemCell* row = CAwardItemCell::create();
    // A row whose layout did not load has nothing to fill and stays out of the list.
    if (!row->getRootNode())
        return;
    row->setInfo(reward);
    m_pList->pushBackItem(row);
}

void CAwardItemUI::updateItemDlg()
{
    if (m_rewards.empty())
        return;
    // Only the front of the queue is shown here, so rewards left from earlier pushes would take
    // precedence over a new one.
    const AwardUIItemInfo& reward = m_rewards.front();
    const TextConfigManager& texts = *TextConfigManager::singleton();
    safeVisible(m_pPanelList, false);
    safeVisible(m_pPanelSingle, true);
    SSString name;
    if (reward.kind == AwardUIItemInfo::kResource) {
        safeVisible(m_pImgCoin, true);
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(reward.id)) {
            setPicture(m_pImgCoin, icon->Icon);
            name = texts.getText(icon->tid);
        }
    } else {
        safeVisible(m_pImgCoin, false);
        if (ItemCellUI* icon = iconIn(m_pNodeItem, m_icon)) {
            icon->setItemID(reward.id);
            icon->hideItemCount();
        }
        const ClientItem* item = ItemManager::singleton()->getItemByID(reward.id);
        if (!item || !item->info)
            return;
        name = texts.getText(item->info->NameID);
        setText(m_pTextDescription, "sign_in_item_info_text", SSString(item->info->getDepictText()));
        safeVisible(m_pTextDescription, true);
    }
    setText(m_pTextName, "sign_in_item_info_name", name);
    setText(m_pTextNum, "sign_in_item_value", reward.count);
}

void CAwardItemUI::setTitle(const TextInfo* title)
{
    if (!title)
        return;
    // The title goes to the description as well, which stays hidden until updateItemDlg shows it.
    // For an item that method writes the item's own description there, replacing this text.
    title->applyTo(m_pTextOne);
    title->applyTo(m_pTextDescription);
}

void CAwardItemUI::setVipParamOne(const TextInfo* text)
{
    if (!text)
        return;
    safeVisible(m_pTextVip, true);
    text->applyTo(m_pTextVip);
}

void CAwardItemUI::setVipParamTwo(const TextInfo* text)
{
    if (!text)
        return;
    safeVisible(m_pTextVip_help, true);
    text->applyTo(m_pTextVip_help);
}

void CAwardItemUI::setBottonCall(std::function<void()> action, const TextInfo& caption)
{
    safeVisible(m_pBtmAward, true);
    m_action = std::move(action);
    // The style comes from the button's saved text id and only the words from `caption`, so a new
    // caption keeps the button's look.
    TextConfigManager::singleton()->getConfig(m_buttonTextId.AsStdString()).applyTo(m_pTextButton, caption.text);
}

void CAwardItemUI::onClick()
{
    engine::callCopyOf(m_action);
}
