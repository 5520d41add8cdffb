/*
 * Computes how tiles of equal width pack into table rows and looks after the tiles of each row. A
 * tile's slot becomes its tag inside the row's holder, and that tag is how a surplus tile is found
 * and hidden. Hidden tiles remain children of the holder.
 */
#include "UI/hero/HeroGrid.h"

#include "Engine/widgets/TableView.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"

#include <cmath>

namespace {

constexpr int kHolderTag = 1024;

} // namespace

int tilesPerRow(float rowWidth, float tileWidth)
{
    if (tileWidth <= 0)
        return 1;
    return std::max(1, static_cast<int>(std::floor(rowWidth / tileWidth)));
}

int rowsFor(size_t count, int perRow)
{
    const size_t per = static_cast<size_t>(std::max(perRow, 1));
    // Rounds up without floating point: 7 tiles at 3 per row give (7 + 2) / 3 = 3 rows, and 0
    // tiles give 0.
    return static_cast<int>((count + per - 1) / per);
}

float tileX(int slot, float tileWidth, int perRow, float rowWidth)
{
    // Half of the unused width goes to the left. For a row of 640 with 3 tiles of 200, 40 is left
    // over, so slot 0 is centred at 120 and slot 2 at 520.
    return static_cast<float>(slot) * tileWidth + tileWidth * 0.5f +
           (rowWidth - tileWidth * static_cast<float>(perRow)) * 0.5f;
}

engine::Node* tileHolder(engine::TableView* table, engine::TableViewCell* row)
{
    if (!row)
        return nullptr;
    if (auto* const held = dynamic_cast<CUIScrollViewTouchWrapper*>(row->getChildByTag(kHolderTag)))
        return held;
    row->removeAllChildren();
    CUIScrollViewTouchWrapper* const holder = CUIScrollViewTouchWrapper::create(table);
    row->addChild(holder, kHolderTag, kHolderTag);
    return holder;
}

void placeTile(engine::Node* holder, engine::Node* tile, int slot, int perRow, float rowWidth)
{
    if (!holder || !tile)
        return;
    tile->setAnchorPoint({0.5f, 0});
    tile->setIgnoreAnchorPointForPosition(false);
    tile->setPosition(tileX(slot, tile->getContentSize().width, perRow, rowWidth), 0);
    holder->addChild(tile, slot, slot);
}

void hideTilesFrom(engine::Node* holder, int firstUnused, int perRow)
{
    if (!holder)
        return;
    for (int slot = firstUnused; slot < perRow; ++slot)
        if (engine::Node* const tile = holder->getChildByTag(slot))
            tile->setVisible(false);
}

void showTileRow(engine::TableView* table, size_t index, int perRow)
{
    if (!table || perRow < 1 || !table->getDataSource())
        return;
    const int row = static_cast<int>(index / static_cast<size_t>(perRow));
    if (row >= table->getRowCount())
        return;
    const float bottom = table->getContainer()->getPositionY() + table->offsetFromIndex(row).y;
    const float height = table->getDataSource()->tableCellSizeForIndex(table, row).height;
    constexpr float kSlack = 0.5F;
    // The slack keeps an overhang of up to half a unit from causing a scroll.
    if (bottom < -kSlack || bottom + height > table->getViewSize().height + kSlack)
        table->scrollToRow(row);
}
