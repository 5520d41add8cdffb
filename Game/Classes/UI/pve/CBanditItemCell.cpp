/*
 * Puts the icon and count of one reward into a cell of the win dialog's list, replacing what the
 * cell showed before.
 */
#include "UI/pve/CBanditItemCell.h"

#include "Engine/widgets/Panel.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/framework/WidgetUtils.h"

#include <algorithm>
#include <limits>

CBanditItemCell* CBanditItemCell::create()
{
    return createFromFile<CBanditItemCell>(SC_UI_FILE_PATH);
}

void CBanditItemCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerBaglistback_1, "m_pLayerBaglistback_1");
}

void CBanditItemCell::initData(const std::vector<MonsterExBattleReport::Resource>& list, unsigned index)
{
    if (list.empty() || !m_pLayerBaglistback_1)
        return;
    // Cleared before the index is checked, so an index past the end empties the cell instead of
    // leaving the old icon.
    m_pLayerBaglistback_1->removeAllChildren();
    if (index >= list.size())
        return;
    // The amount is wider than the icon's count: 3000000000 is cut to 2147483647 below rather than
    // wrapping to a negative number.
    const MonsterExBattleReport::Resource& reward = list[index];
    IbaseBagList* const icon = createBagIcon(reward.key);
    if (!icon)
        return;
    // The icons count in 32 bits; a larger amount shows as the most they can.
    icon->setItemCount(static_cast<int>(
        std::clamp<int64_t>(reward.value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    addFitted(m_pLayerBaglistback_1, icon);
}
