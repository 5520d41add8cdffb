/*
 * Shows one source of a material as a row with a text and a button, and opens the matching screen
 * on a tap. initData stores the kind, item and position, and onClickGo looks the item's table row
 * up again from them. For a campaign source the stage's position links the two: it picks the
 * chapter and stage for the text and the stage id for the jump.
 */
#include "UI/equip/materials/HeroEquipMaterialPath.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HeroDrawUI.h"
#include "UI/pve/CPveMainUI.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "app/settings/CGlobalControl.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/pve/CPveManager.h"
#include "data/shop/CGiftPackManager.h"

namespace {

// An unknown item and an item without a table row both give null, so callers have one case to
// test.
const ItemCfgInfo* rowOf(int itemId)
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    return item ? item->info : nullptr;
}

} // namespace

HeroEquipMaterialPath* HeroEquipMaterialPath::createCell()
{
    return createFromFile<HeroEquipMaterialPath>(SC_UI_FILE_PATH);
}

void HeroEquipMaterialPath::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextLevel, "m_pTextLevel");
    find(m_pTextUnopened, "m_pTextUnopened");
    find(m_pBtnGo, "m_pBtnGo");
    // Hidden from the start, since initData changes it for campaign rows alone; other sources have
    // no locked state.
    safeVisible(m_pTextUnopened, false);
    onClick("m_pBtnGo", [this] { onClickGo(); });
}

void HeroEquipMaterialPath::initData(int kind, int itemId, int stageId, int position)
{
    m_kind = kind;
    m_itemId = itemId;
    m_position = position;
    const std::string textId = CClientGlobalConfig::singleton()->getEquipDropText(kind);
    if (kind != Campaign) {
        setText(m_pTextLevel, textId);
        return;
    }
    fillText(m_pTextUnopened);
    const ItemCfgInfo* const row = rowOf(itemId);
    if (!row)
        return;
    const bool passed = CPveManager::singleton()->isPassPoint(stageId);
    safeVisible(m_pTextUnopened, !passed);
    safeVisible(m_pBtnGo, passed);
    // The position indexes DropPVE here and DropPVEID in onClickGo, so the two lists must keep the
    // same order. Each use checks the bounds of its own list.
    if (position < 0 || static_cast<size_t>(position) >= row->DropPVE.size())
        return;
    const ItemCfgInfo::PveDrop& drop = row->DropPVE[static_cast<size_t>(position)];
    const std::string difficulty = CClientGlobalConfig::singleton()->getPveHardTid(drop.difficulty);
    setText(m_pTextLevel, textId, drop.chapter, drop.stage, TextConfigManager::singleton()->getText(difficulty));
}

void HeroEquipMaterialPath::onClickGo()
{
    const ItemCfgInfo* const row = rowOf(m_itemId);
    if (!row)
        return;
    switch (m_kind) {
    case Campaign:
        if (m_position >= 0 && static_cast<size_t>(m_position) < row->DropPVEID.size()) {
            const int stageId = row->DropPVEID[static_cast<size_t>(m_position)];
            CPveMainUI::selectPoint(stageId);
            CPveMainUI::selectPointAndOpen(stageId);
        }
        break;
    case DragonShop:
        AllBagShopUI::showUI(false, {.tab = BagShopType::DragonShop});
        break;
    case GiftPack: {
        const CGiftPackManager::ShopOrder& categories = CGiftPackManager::singleton()->getAllInfo();
        // The first category in the container's order is the one opened; with no categories the
        // tap does nothing.
        if (!categories.empty())
            CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(categories.begin()->second)});
        break;
    }
    default:
        // Kinds 2 to 4 share the event screen, and 7 and 8 the draw screen. A number outside the
        // named kinds opens nothing.
        if (m_kind >= FirstEvent && m_kind <= LastEvent)
            ActivityUI::showUI(false, {.activeFlag = CGlobalControl::singleton()->getActiveFlag() ? 1 : 0});
        else if (m_kind >= FirstDraw && m_kind <= LastDraw)
            HeroDrawUI::showUI(false);
        break;
    }
}
