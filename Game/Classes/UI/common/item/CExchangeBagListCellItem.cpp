/*
 * Shows an item row with a count that switches between two wordings. Binding must come first, as
 * it saves the layout's own count text; initData then draws the row, and setMineItemNum can be
 * called again whenever the choice changes.
 */
#include "UI/common/item/CExchangeBagListCellItem.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "config/item/ItemConfig.h"
#include "data/item/ItemManager.h"

CExchangeBagListCellItem* CExchangeBagListCellItem::createCell()
{
    return createFromFile<CExchangeBagListCellItem>(SC_UI_FILE_PATH);
}

void CExchangeBagListCellItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    m_view.bind(find);
    // Saved before the first setText overwrites the control, since setMineItemNum needs this text
    // again each time the choice returns to 0.
    m_countTextId = saveString(m_view.count());
    if (engine::Widget* const touch = m_view.touchArea())
        touch->setTouchEnabled(false);
}

void CExchangeBagListCellItem::initData(const ItemCfgInfo& row)
{
    m_view.showRow(row, ItemManager::singleton()->getItemByID(row.Id));
}

void CExchangeBagListCellItem::setMineItemNum(unsigned chosen, unsigned owned, const std::string& textId)
{
    engine::Text* const count = m_view.count();
    if (!count)
        return;
    // With 12 owned, a choice of 0 puts 12 into the layout's text, while a choice of 3 passes 3
    // and then 12 to `textId`.
    if (chosen == 0)
        setText(count, m_countTextId, owned);
    else
        setText(count, textId, chosen, owned);
    safeVisible(count, true);
}

void CExchangeBagListCellItem::showClickEffect()
{
    engine::Node* const icon = m_view.icon();
    if (!icon)
        return;
    if (IEffect* const effect = IEffect::createFromID(kClickEffect, icon)) {
        const engine::Size size = icon->getContentSize();
        // Half the icon's size on each axis: an icon of 80 by 60 puts the effect at 40, 30.
        effect->setPosition(size.width / 2, size.height / 2);
    }
}
