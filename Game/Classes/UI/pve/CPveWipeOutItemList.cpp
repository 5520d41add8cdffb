/*
 * Shows one drop as an icon with its count and name, and offers a helper that works out how a list
 * of drops divides into rows. A drop cell has to be bound before initData, which puts the icon
 * into the bound layer.
 */
#include "UI/pve/CPveWipeOutItemList.h"

#include "Engine/widgets/Text.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/framework/WidgetUtils.h"
#include "net/messages/drop.h"

namespace {

constexpr unsigned kPerRow = 4;

} // namespace

CPveWipeOutItemList* CPveWipeOutItemList::createCell()
{
    return createFromFile<CPveWipeOutItemList>("ui/pve_map_9.csb");
}

void CPveWipeOutItemList::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerItme, "m_pLayerItme");
    find(m_pTextItems_box_one, "m_pTextItems_box_one");
    if (auto* area = find.get<engine::Widget>("m_pLayerItems_box_one"))
        area->setTouchEnabled(false);
}

void CPveWipeOutItemList::initData(int rewardId, int count)
{
    m_rewardId = rewardId;
    m_count = count;
    IbaseBagList* icon = createBagIcon(rewardId);
    // Without an icon there is no name to show either, so the cell keeps only the id and count.
    if (!icon)
        return;
    icon->setItemID(rewardId);
    icon->setItemCount(count);
    if (m_pLayerItme)
        addFitted(m_pLayerItme, icon);
    if (m_pTextItems_box_one)
        setText(m_pTextItems_box_one, ownTextId(m_pTextItems_box_one), SSString(icon->getName()));
}

unsigned getPveItemIndexInfo(const std::vector<SSimpleDropInfoEx>& drops, unsigned& rows, unsigned& last)
{
    const auto count = static_cast<unsigned>(drops.size());
    // Rounds up: 9 drops give (9 + 3) / 4 = 3 rows.
    rows = (count + kPerRow - 1) / kPerRow;
    // 9 drops leave 1 in the last row, and 8 leave a remainder of 0, which means a full row of 4.
    // An empty list gives 0 rows but still reports 4 here.
    last = count % kPerRow == 0 ? kPerRow : count % kPerRow;
    return rows;
}
