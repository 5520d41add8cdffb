/*
 * Builds one row of a comparison grid and the arithmetic that maps places in a list to rows and
 * columns. initEquipData and initHeroData both start with beginRow, which empties the row and says
 * how many slots to fill, then put an icon or a head into each slot and light the chosen one. The
 * tap handlers carry the 0-based row and column into reportTap, which passes them to the callback
 * set by the row's maker. Places in the list count from 1, rows and slots from 0.
 */
#include "UI/equip/wear/HeroEquipCompareCell.h"

#include "Engine/widgets/ImageView.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/wear/HeroHeadIconCell.h"
#include "UI/framework/WidgetUtils.h"

#include <string>

// Rounds up, so a partly filled last row counts as a row: 11 candidates give (11 + 4) / 5 = 3, and
// none give 0.
unsigned compareRowCount(size_t count)
{
    return static_cast<unsigned>((count + kCompareRowWidth - 1) / kCompareRowWidth);
}

void getEquipCompareIndex(unsigned position, unsigned& row, unsigned& column)
{
    if (position >= 1 && position <= kCompareRowWidth) {
        row = 1;
        column = position;
        return;
    }
    // A multiple of five ends its row instead of opening the next: 10 gives row 2, column 5, while
    // 11 gives row 3, column 1.
    row = position / kCompareRowWidth + (position % kCompareRowWidth != 0 ? 1 : 0);
    column = position % kCompareRowWidth == 0 ? kCompareRowWidth : position % kCompareRowWidth;
}

void HeroEquipCompareCell::reportTap(unsigned row, unsigned column) const
{
    if (m_onTap)
        engine::callCopyOf(m_onTap, static_cast<int>(row), static_cast<int>(column));
}

HeroEquipCompareCell* HeroEquipCompareCell::createCell()
{
    return createFromFile<HeroEquipCompareCell>(SC_UI_FILE_PATH);
}

void HeroEquipCompareCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (unsigned i = 0; i < kCompareRowWidth; ++i) {
        const std::string number = std::to_string(i + 1);
        find(m_slots[i], "m_pPanel_" + number);
        find(m_highlights[i], "m_pImgEffect_" + number);
    }
    closeChoiceEffectAll();
}

void HeroEquipCompareCell::closeChoiceEffectAll()
{
    for (engine::ImageView* highlight : m_highlights)
        safeVisible(highlight, false);
}

void HeroEquipCompareCell::showChoiceEffect(unsigned index)
{
    // An index past the row leaves the present highlight as it is, because the check comes before
    // the clearing.
    if (index >= kCompareRowWidth)
        return;
    closeChoiceEffectAll();
    safeVisible(m_highlights[index], true);
}

engine::Node* HeroEquipCompareCell::getNodeEquip(unsigned index) const
{
    return index < kCompareRowWidth ? m_slots[index] : nullptr;
}

// The slots and highlights are cleared before the range check, so a reused row past the end of the
// list stays empty and returns 0. With 12 candidates row 1 fills 5 slots and row 2 fills 2; with
// 10, row 1 is the last and still fills 5, since no rest remains.
unsigned HeroEquipCompareCell::beginRow(size_t count, unsigned row)
{
    for (engine::Node* slot : m_slots)
        if (slot)
            slot->removeAllChildren();
    closeChoiceEffectAll();
    m_row = static_cast<int>(row);
    const unsigned rows = compareRowCount(count);
    if (row >= rows)
        return 0;
    const auto rest = static_cast<unsigned>(count % kCompareRowWidth);
    return row + 1 == rows && rest != 0 ? rest : kCompareRowWidth;
}

void HeroEquipCompareCell::initEquipData(const std::vector<EquipData>& pieces, unsigned row, int selected)
{
    const unsigned filled = beginRow(pieces.size(), row);
    for (unsigned i = 0; i < filled; ++i) {
        // The 1-based place in the whole list, to compare with `selected`: slot 1 of row 2 is 2 *
        // 5 + 1 + 1 = 12, read from pieces[11]. A `selected` of 0 therefore lights nothing.
        const unsigned position = row * kCompareRowWidth + i + 1;
        const EquipData& piece = pieces[position - 1];
        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        if (!icon)
            continue;
        icon->setItemID(piece.configID);
        icon->setShowEquipLv(piece.level);
        if (static_cast<int>(position) == selected)
            showChoiceEffect(i);
        icon->setClickedFun([this, row, i](int) { reportTap(row, i); });
        if (m_slots[i])
            addFitted(m_slots[i], icon);
    }
}

void HeroEquipCompareCell::initHeroData(const std::vector<int>& heroIds, unsigned row, int selected)
{
    const unsigned filled = beginRow(heroIds.size(), row);
    for (unsigned i = 0; i < filled; ++i) {
        const unsigned position = row * kCompareRowWidth + i + 1;
        HeroHeadIconCell* const head = HeroHeadIconCell::createCell();
        if (!head)
            continue;
        head->setHeroID(heroIds[position - 1], [this, row, i] { reportTap(row, i); });
        if (static_cast<int>(position) == selected)
            showChoiceEffect(i);
        if (m_slots[i])
            addFitted(m_slots[i], head);
    }
}
