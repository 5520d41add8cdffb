/*
 * Lays item cells out as a table with several cells to a row, and adds up what has been picked
 * from them. create comes first because measure takes the row width from it, and setItems pads by
 * the column count that measure found; the table shows new slots after reload or reloadInPlace.
 * The slot index ties the rest together: fillRow turns a row into slots, and findInCell turns a
 * slot back into a row and a column. The free functions work on a selection map that the caller
 * owns, and drive the bar that previews the outcome.
 */
#include "UI/hero/growth/ItemFeedGrid.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/TableView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/hero/HeroGrid.h"
#include "base/SSString.h"
#include "data/item/ItemManager.h"

#include <algorithm>

namespace {

// findInCell reaches a row's tiles through the child with this tag, so the holder that tileHolder
// gives a cell has to carry it.
constexpr int kHolderTag = 1024;
constexpr double kBarMoveSeconds = 0.1;
constexpr size_t kPathParts = 3;

/// The slot of the grid that a cell's path ("idx/SLOT/NAME") names, or -1 where it names none; `parts` gets its parts.
int slotOfPath(const std::string& path, std::vector<SSString>& parts)
{
    // "idx/7/NAME" gives 7. A path of two parts gives -1, so a caller that got a slot of 0 or more
    // may read parts[2].
    SSString(path).splitTo(parts, '/');
    return parts.size() < kPathParts ? -1 : parts[1].toInteger();
}

} // namespace

void ItemFeedGrid::create(engine::Node* holder, engine::TableViewDataSource* source)
{
    if (!holder)
        return;
    auto* const table = engine::create<engine::TableView>(holder->getContentSize(), source);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setPosition(0, 0);
    holder->addChild(table);
    m_table = table;
    // The width stays as it is here, while measure replaces the height with that of a cell.
    m_rowSize = holder->getContentSize();
}

void ItemFeedGrid::measure()
{
    const HeroUpgreadItemCell* const cell = HeroUpgreadItemCell::create();
    m_rowSize.height = cell->getContentSize().height;
    // A cell wider than the list still gets a row of its own: the count is a divisor below.
    m_columns = tilesPerRow(m_rowSize.width, cell->getContentSize().width);
}

void ItemFeedGrid::setItems(const std::vector<int>& itemIds)
{
    m_itemIds = itemIds;
    m_itemCount = itemIds.size();
    const size_t columns = static_cast<size_t>(m_columns);
    // The zeros fill up the last row and add a blank one: with 4 columns, 6 items become 6 + 8 - 2
    // = 12 slots in 3 rows. A count that divides evenly gets two blank rows, so 8 items become 16
    // slots.
    m_itemIds.resize(m_itemIds.size() + 2 * columns - m_itemCount % columns, 0);
    m_rows = rowsFor(m_itemIds.size(), m_columns);
}

void ItemFeedGrid::clear()
{
    m_itemIds.clear();
    m_itemCount = 0;
    m_rows = 0;
}

void ItemFeedGrid::reload()
{
    if (m_table)
        m_table->reloadData();
}

void ItemFeedGrid::reloadInPlace()
{
    if (m_table)
        m_table->reloadDataInPlace();
}

bool ItemFeedGrid::contains(int itemId) const
{
    // The search stops at m_itemCount, as the padding behind it would otherwise make the id 0 look
    // like an item of the grid.
    return std::ranges::find(m_itemIds.begin(), m_itemIds.begin() + static_cast<long>(m_itemCount), itemId) !=
           m_itemIds.begin() + static_cast<long>(m_itemCount);
}

bool ItemFeedGrid::anyUsedUp(const std::vector<int>& changedIds) const
{
    return std::ranges::any_of(changedIds, [this](int itemId) {
        return contains(itemId) && ItemManager::singleton()->getItemCount(itemId) == 0;
    });
}

engine::TableViewCell* ItemFeedGrid::fillRow(engine::TableView* table, int row, int heroId, const Selection& selection,
                                             const HeroUpgreadItemCell::AddCallback& onAdd,
                                             const HeroUpgreadItemCell::LessCallback& onLess)
{
    engine::TableViewCell* const cell = table->dequeueOrCreateCell();
    engine::Node* const holder = tileHolder(table, cell);
    // A negative row is raised to 0 before the cast, which would turn it into a huge index; the
    // test below then turns that row away.
    const size_t first = static_cast<size_t>(std::max(row, 0)) * static_cast<size_t>(m_columns);
    if (row < 0 || first >= m_itemIds.size())
        return cell;
    int column = 0;
    for (; column < m_columns && first + static_cast<size_t>(column) < m_itemIds.size(); ++column) {
        auto* item = dynamic_cast<HeroUpgreadItemCell*>(holder->getChildByTag(column));
        if (!item) {
            item = HeroUpgreadItemCell::create();
            placeTile(holder, item, column, m_columns, m_rowSize.width);
            // The callbacks are set when a tile is made and not when it is reused, so they must
            // not depend on the row or on the item shown at the time.
            item->setCellClickedCallback(onAdd);
            item->setLessButtonClickedCallback(onLess);
        }
        const int itemId = m_itemIds[first + static_cast<size_t>(column)];
        item->setVisible(true);
        item->setItemID(itemId, heroId);
        const auto picked = selection.find(itemId);
        item->setSelectedCount(picked == selection.end() ? 0 : picked->second);
    }
    hideTilesFrom(holder, column, m_columns);
    return cell;
}

engine::Widget* ItemFeedGrid::findInCell(const std::string& path) const
{
    std::vector<SSString> parts;
    const int slot = slotOfPath(path, parts);
    if (slot < 0 || !m_table)
        return nullptr;
    // With 4 columns, slot 7 is row 1, column 3. This must stay the inverse of the index that
    // fillRow computes.
    engine::TableViewCell* const row = m_table->cellAtIndex(slot / m_columns);
    engine::Node* const holder = row ? row->getChildByTag(kHolderTag) : nullptr;
    auto* const cell = holder ? dynamic_cast<HeroUpgreadItemCell*>(holder->getChildByTag(slot % m_columns)) : nullptr;
    return cell ? cell->findWidget(parts[2].AsStdString()) : nullptr;
}

engine::Widget* ItemFeedGrid::showInCell(const std::string& path)
{
    std::vector<SSString> parts;
    const int slot = slotOfPath(path, parts);
    if (slot < 0 || !m_table)
        return nullptr;
    // The row has to be in view before the search, which sees built cells and nothing else.
    m_table->bringRowIntoSight(slot / m_columns);
    return findInCell(path);
}

int64_t selectionTotal(const ItemFeedGrid::Selection& selection, const ItemWorth& worth)
{
    int64_t total = 0;
    for (const auto& [itemId, count] : selection) {
        const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
        // Picks of 0, which totalWithPick can leave behind, are skipped here along with items that
        // are not held or have no table row.
        if (count != 0 && item && item->isOwned() && item->info)
            total += worth(itemId) * count;
    }
    return total;
}

int64_t totalWithPick(ItemFeedGrid::Selection& selection, int itemId, int count, const ItemWorth& worth)
{
    const auto before = selection.find(itemId);
    // The old count is copied before the write, because inserting a new id may rehash the map and
    // make the iterator invalid. With 3 picked and a count of 5, the total is taken at 5 and the
    // entry goes back to 3.
    const int kept = before == selection.end() ? 0 : before->second;
    selection[itemId] = count;
    const int64_t total = selectionTotal(selection, worth);
    selection[itemId] = kept;
    return total;
}

// `count` is what remains picked, not what is taken off: a pick of 5 with a count of 2 becomes 2.
bool reducePick(ItemFeedGrid::Selection& selection, int itemId, int count)
{
    const auto picked = selection.find(itemId);
    if (picked == selection.end() || picked->second <= 0)
        return false;
    if (count == 0)
        selection.erase(picked);
    else
        picked->second = count;
    return true;
}

void runPreviewBar(engine::LoadingBar* preview, engine::LoadingBar* real, const std::vector<BarStep>& steps,
                   const std::function<void(GrowthPoint)>& redraw, bool selectionEmpty)
{
    using namespace engine::act;
    // The steps play one after another. Each move takes a tenth of a second, and each text step
    // holds its own copy of `redraw` and of the values to show, since it runs after this function
    // has returned.
    std::vector<engine::Action*> actions;
    for (const BarStep& step : steps) {
        if (step.kind == BarStep::Kind::Move)
            actions.push_back(CLoadingBarProgressAction::create(static_cast<float>(step.from),
                                                                static_cast<float>(step.to), kBarMoveSeconds));
        else
            actions.push_back(call([redraw, shown = step.shown] { redraw(shown); }));
    }
    if (selectionEmpty) {
        // Weak references, because either bar may be gone by the time the sequence gets here.
        actions.push_back(call([preview = engine::WeakRef(preview), real = engine::WeakRef(real)] {
            safeVisible(preview.get(), false);
            safeVisible(real.get(), true);
        }));
    }
    if (actions.empty() || !preview)
        return;
    safeVisible(preview, true);
    safeVisible(real, false);
    // An earlier run is stopped first, or its remaining moves and its closing swap of the bars
    // would mix with the new one.
    preview->stopAllActions();
    preview->runAction(sequence(actions));
}
