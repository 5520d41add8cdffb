/*
 * Keeps one grid slot in step with the items held and the pick made on it. Presses go to m_count,
 * whose stop rule asks the owner through m_onAdd or m_onLess; the settled count comes back to
 * setSelectedCount, which redraws it. An m_itemId of 0 marks an empty slot, and the stop rule and
 * item updates then do nothing.
 */
#include "UI/hero/growth/HeroUpgreadItemCell.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/RepeatClick.h"
#include "UI/hero/growth/GrowthPreview.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"

#include <algorithm>

namespace {} // namespace

HeroUpgreadItemCell::~HeroUpgreadItemCell()
{
    // The registered callback captures this cell, so it has to be gone before the cell is.
    ItemManager::singleton()->unBindCallback(this);
}

bool HeroUpgreadItemCell::initialize()
{
    ItemManager::singleton()->bindItemUseResultCallback(
        this, [this](const std::vector<int>& storages, const std::vector<int>& itemIds) {
            onItemDataChanged(storages, itemIds);
        });
    return CellTemplate::initialize();
}

void HeroUpgreadItemCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_countTextId = findSavedText(find, m_pTextItem_Num, "m_pTextItem_Num");
    find(m_pImgItem, "m_pImgItem");
    find(m_pBtnLess, "m_pBtnLess");
    find(m_pImageEffect, "m_pImageEffect");
    find(m_pImgBest, "m_pImgBest");
    m_count.setHeldSteps(pickStep);
    // Returns the count the pick comes to rest at; returning from refuses the change, as does a
    // callback that was not set. Going from 3 to 8, an owner that lowers the count to 5 leaves the
    // pick at 5.
    m_count.setStopRule([this](int from, int wanted) {
        if (m_itemId == 0 || wanted == from)
            return from;
        if (wanted < from)
            return m_onLess && m_onLess(m_itemId, wanted) ? wanted : from;
        int count = wanted;
        return m_onAdd && m_onAdd(m_itemId, count) ? count : from;
    });
    m_count.bind(find, onClick, {nullptr, nullptr, "m_pLayerBtn", "m_pBtnLess"}, CountStepper::Style::Steps,
                 [this] { setSelectedCount(m_count.getCount()); });
}

int HeroUpgreadItemCell::heldCount() const
{
    return ItemManager::singleton()->getItemCount(m_itemId);
}

void HeroUpgreadItemCell::setItemID(int itemId, int heroId)
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    const bool held = item && item->isOwned() && item->info;
    for (engine::Node* part :
         std::initializer_list<engine::Node*>{m_pImgItem, m_pBtnLess, m_pImgBest, m_pImageEffect, m_pTextItem_Num})
        safeVisible(part, held);
    m_heroId = heroId;
    if (!held) {
        m_itemId = 0;
        m_selected = 0;
        m_count.setMost(0);
        m_count.setCount(0);
        return;
    }
    m_itemId = itemId;
    setImageTexture(m_pImgItem, item->info->IconFile);
    setImageTexture(m_pImageEffect, item->info->qualityImage);
    // Needs m_itemId to be set already, since heldCount looks the item up by it.
    setSelectedCount(0);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    safeVisible(m_pImgBest, hero && hero->pieceID == itemId);
}

void HeroUpgreadItemCell::setSelectedCount(int count)
{
    m_selected = count;
    m_count.setMost(m_itemId == 0 ? 0 : heldCount());
    m_count.setCount(count);
    if (m_itemId == 0 || heldCount() < 1)
        return;
    setText(m_pTextItem_Num, count != 0 ? SSString(SC_SELECT_COUNT_TID) : m_countTextId, heldCount(), count);
    safeVisible(m_pBtnLess, count > 0);
}

void HeroUpgreadItemCell::onItemDataChanged(const std::vector<int>&, const std::vector<int>& itemIds)
{
    // Starting over through setItemID drops the pick to 0, and empties the slot once the item is
    // used up.
    if (m_itemId != 0 && std::ranges::find(itemIds, m_itemId) != itemIds.end())
        setItemID(m_itemId, m_heroId);
}

void HeroUpgreadItemCell::onAddPressed(float held)
{
    m_count.stepBy(pickStep(held));
}

void HeroUpgreadItemCell::onLessPressed(float held)
{
    // The lower count makes the stop rule ask m_onLess instead of m_onAdd.
    m_count.stepBy(-pickStep(held));
}
