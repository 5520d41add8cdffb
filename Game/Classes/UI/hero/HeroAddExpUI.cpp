/*
 * Shows the player's heroes as a table of tiles and sends the server a request to use one
 * experience item each time a tile is tapped or repeats while held. HeroAddExpUI takes the item's
 * id, lists the heroes and passes the id on to each HeroAddExpCell. Nothing is changed locally on
 * a tap: the tiles redraw when HeroDataManager reports changed heroes, and the count redraws when
 * ItemManager reports the used item. Both kinds of callback are registered under the object that
 * receives them.
 */
#include "UI/hero/HeroAddExpUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/framework/touch/RepeatClick.h"
#include "UI/hero/HeroGrid.h"
#include "base/core/DataStream.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>

namespace {

constexpr int kLevelUpSparkle = 1121;
constexpr float kFirstRepeat = 0.5f;
constexpr float kRepeatEvery = 0.1f;

/// Whether the hero's experience has filled its level while the town hall is too low for the next one.
bool waitsForTownHall(const ClientHeroInfo& hero)
{
    return !hero.canUpgreadLevel();
}

} // namespace

// The callback is registered only after the base has been initialized, so a tile that fails there
// leaves no callback behind.
bool HeroAddExpCell::initialize()
{
    if (!CellTemplate::initialize())
        return false;
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const HeroDataManager::HeroIds& heroIds) { onHeroDataChanged(heroIds); });
    return true;
}

void HeroAddExpCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pLoadingBar_1, "m_pLoadingBar_1");
    m_levelTextId = findSavedText(find, m_pTextLevel, "m_pTextLevel");
    m_nameTextId = findSavedText(find, m_pTextHeroName, "m_pTextHeroName");
    find(m_pPanelShadow, "m_pPanelShadow");
    AddRepeatClickEventTo(
        find.get<engine::Widget>("m_pLayerHero"), [this](float) { onCellClicked(); }, kFirstRepeat, kRepeatEvery);
}

// Called for a new tile, for a tile reused for another hero and after a change of the hero's data.
// An id without a record returns at once, and the tile keeps its old content and ids.
void HeroAddExpCell::setHeroID(int heroId, int itemId)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    if (m_pTextHeroName)
        hero->setNameLabel(m_pTextHeroName, m_nameTextId.AsStdString());
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    setText(m_pTextLevel, m_levelTextId, hero->level);
    if (m_pLoadingBar_1) {
        // getExpPercent is a fraction while the bar counts to 100: 0.25 becomes 25.
        m_pLoadingBar_1->setPercent(hero->getExpPercent() * 100);
        // A tile is reused as the table scrolls, so a sparkle started for one hero must not go on
        // over another's bar. onHeroDataChanged also comes through here before it adds a new one,
        // which keeps it to one sparkle per bar.
        m_pLoadingBar_1->removeChildByTag(kSparkleTag);
    }
    // The shadow lies over heroes that cannot take experience now; onCellClicked turns them away
    // by the same two conditions.
    safeVisible(m_pPanelShadow, hero->isMaxLevel() || waitsForTownHall(*hero));
    m_heroId = heroId;
    m_itemId = itemId;
}

// Each tile hears of all changed heroes and acts only if its own is among them. It redraws first
// and adds the sparkle afterwards, because setHeroID removes any sparkle on the bar.
void HeroAddExpCell::onHeroDataChanged(const std::vector<int>& heroIds)
{
    if (std::find(heroIds.begin(), heroIds.end(), m_heroId) == heroIds.end())
        return;
    setHeroID(m_heroId, m_itemId);
    if (!m_pLoadingBar_1)
        return;
    if (IEffect* const sparkle = IEffect::createFromID(kLevelUpSparkle)) {
        const engine::Size bar = m_pLoadingBar_1->getContentSize();
        // Half the bar's size puts the effect at its middle: (100, 10) on a bar of 200 by 20.
        sparkle->setPosition(bar.width / 2, bar.height / 2);
        m_pLoadingBar_1->addChild(sparkle, kSparkleTag, kSparkleTag);
    }
}

void HeroAddExpCell::onCellClicked()
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
    if (!hero)
        return;
    // A hero held back by the town hall gets a tip that says so; the checks below end the tap
    // silently.
    if (waitsForTownHall(*hero)) {
        CSystemTip::showTid("heroui_lvbag_case_fullcue");
        return;
    }
    // Once the last item is spent, taps and a held tile ask the server for nothing more.
    if (hero->isMaxLevel() || ItemManager::singleton()->getItemCount(m_itemId) < 1)
        return;
    // One request spends one item, so holding a tile sends a request per repeat. The tile itself
    // is redrawn later, through onHeroDataChanged.
    CMSG_HERO_USE_EXP_BALL request;
    request.heroId = m_heroId;
    request.items.push_back({.itemId = m_itemId, .count = 1});
    sendMessage(request);
}

void HeroAddExpUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (const char* caption : {"m_pTextExplanation", "m_pTextInfo"})
        fillText(find.get<engine::Text>(caption));
    if (engine::Node* const list = find.get<engine::Node>("m_pListView")) {
        auto* const table = engine::create<engine::TableView>(list->getContentSize(), this);
        table->setDirection(engine::ScrollDirection::Vertical);
        table->setPosition(0, 0);
        list->addChild(table);
        // m_table is a weak reference, as the list node holds the table as its child; code that
        // uses it checks it first.
        m_table = table;
        // The width stays as the width of a row. The height is only a first value, which initData
        // replaces with that of a tile.
        m_cellSize = list->getContentSize();
    }
    find(m_pNodeItem, "m_pNodeItem");
    m_quantityTextId = findSavedText(find, m_pTextProps_Quantity, "m_pTextProps_Quantity");
}

void HeroAddExpUI::initData(const Core::DataStream& stream)
{
    initData(ShowData{.itemId = stream.Next<int32_t>()});
}

void HeroAddExpUI::initData(const ShowData& data)
{
    ItemManager::singleton()->bindItemUseResultCallback(
        this, [this](const std::vector<int>& storages, const std::vector<int>& itemIds) {
            onItemDataChanged(storages, itemIds);
        });
    // The order is taken once, when the dialog gets its data. A hero that gains levels keeps its
    // place, so the tile under a held finger does not change to another hero.
    m_heroIds = HeroDataManager::singleton()->getHeroIDSortByLevel();
    m_itemId = data.itemId;
    // This tile only serves to measure: its height becomes the row's height and its width gives
    // the number per row. Both must be set before reloadData, since the table asks for them
    // through the methods below.
    const HeroAddExpCell* const tile = HeroAddExpCell::create();
    m_cellSize.height = tile->getContentSize().height;
    m_perRow = tilesPerRow(m_cellSize.width, tile->getContentSize().width);
    if (m_table)
        m_table->reloadData();
    showItem();
}

void HeroAddExpUI::showItem()
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(m_itemId);
    if (!item || !item->isOwned() || !item->info)
        return;
    setText(m_pTextProps_Quantity, m_quantityTextId, item->count);
    if (m_pNodeItem) {
        m_pNodeItem->removeAllChildren();
        ItemCellUI* const icon = ItemCellUI::createItemCell();
        icon->setItemID(m_itemId);
        // The icon's own count is hidden because m_pTextProps_Quantity shows the number.
        icon->hideItemCount();
        addFitted(m_pNodeItem, icon);
    }
}

// Only the count is rewritten, and only if the chosen item was used. showItem would not do here:
// it returns without writing for an item that is no longer owned.
void HeroAddExpUI::onItemDataChanged(const std::vector<int>&, const std::vector<int>& itemIds)
{
    if (std::find(itemIds.begin(), itemIds.end(), m_itemId) == itemIds.end())
        return;
    // The count shows what is left, down to 0 when the last one is spent.
    setText(m_pTextProps_Quantity, m_quantityTextId, ItemManager::singleton()->getItemCount(m_itemId));
}

void HeroAddExpUI::onClose()
{
    // The callback bound in initData holds a plain pointer to this dialog, so it has to be
    // released before the dialog goes.
    ItemManager::singleton()->unBindCallback(this);
}

int HeroAddExpUI::numberOfCellsInTableView(engine::TableView*)
{
    return rowsFor(m_heroIds.size(), m_perRow);
}

engine::Size HeroAddExpUI::tableCellSizeForIndex(engine::TableView*, int)
{
    return m_cellSize;
}

// Rows are reused with their tiles, which are found again by slot number as tag. With 7 heroes and
// 3 per row, row 2 starts at index 6, fills slot 0 and hides slots 1 and 2, which may still hold
// heroes of the row shown before.
engine::TableViewCell* HeroAddExpUI::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* const row = table->dequeueOrCreateCell();
    engine::Node* const holder = tileHolder(table, row);
    const size_t first = static_cast<size_t>(index) * static_cast<size_t>(m_perRow);
    int slot = 0;
    for (; slot < m_perRow && first + static_cast<size_t>(slot) < m_heroIds.size(); ++slot) {
        auto* tile = dynamic_cast<HeroAddExpCell*>(holder->getChildByTag(slot));
        if (!tile) {
            tile = HeroAddExpCell::create();
            placeTile(holder, tile, slot, m_perRow, m_cellSize.width);
        }
        tile->setVisible(true);
        tile->setHeroID(m_heroIds[first + static_cast<size_t>(slot)], m_itemId);
    }
    hideTilesFrom(holder, slot, m_perRow);
    return row;
}
