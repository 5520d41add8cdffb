/*
 * Fills one row of an equipment or hero grid and finds a given icon among a table's visible rows.
 * initData and initHeroData follow the same path: clear the highlight, stop if the row lies past
 * the list, empty the holders, then place an icon or head in each one needed. Each is given its
 * row and column at that time, and a tap hands them to the grid's callback through reportTap.
 */
#include "UI/equip/wear/HeroEquipWearCell.h"

#include "Engine/widgets/ImageView.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/wear/HeroHeadIconCell.h"
#include "UI/framework/WidgetUtils.h"

#include <string>

HeroEquipWearCell* HeroEquipWearCell::createCell()
{
    return createFromFile<HeroEquipWearCell>(SC_UI_FILE_PATH);
}

void HeroEquipWearCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The layout's names count from 1, the arrays from 0: holder 0 is m_pNodeEquipment_1.
    for (unsigned i = 0; i < kEquipRowWidth; ++i) {
        const std::string number = std::to_string(i + 1);
        find(m_holders[i], "m_pNodeEquipment_" + number);
        find(m_highlights[i], "m_pImgEffect_" + number);
    }
    closeChoiceEffectAll();
}

void HeroEquipWearCell::reportTap(int row, int column) const
{
    if (m_onTap)
        engine::callCopyOf(m_onTap, row, column);
}

engine::Node* HeroEquipWearCell::getNodeEquip(unsigned index) const
{
    return index < kEquipRowWidth ? m_holders[index] : nullptr;
}

void HeroEquipWearCell::closeChoiceEffectAll()
{
    for (engine::ImageView* highlight : m_highlights)
        safeVisible(highlight, false);
}

void HeroEquipWearCell::showChoiceEffect(unsigned index)
{
    if (index >= kEquipRowWidth)
        return;
    closeChoiceEffectAll();
    safeVisible(m_highlights[index], true);
}

void HeroEquipWearCell::initData(const std::vector<EquipData>& pieces, unsigned row, int selected, bool catalogue,
                                 bool store)
{
    closeChoiceEffectAll();
    m_row = static_cast<int>(row);
    // A row past the end returns before the holders are emptied, so a reused row keeps its former
    // icons, though its highlight is off and m_row is already the new number.
    if (row + 1 > equipGridRows(pieces.size()))
        return;
    for (engine::Node* holder : m_holders)
        if (holder)
            holder->removeAllChildren();
    const unsigned filled = equipGridRowLength(pieces.size(), row);
    for (unsigned p = 0; p < filled; ++p) {
        const unsigned entry = row * kEquipRowWidth + p;
        const EquipData& piece = pieces[entry];
        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        if (!icon)
            continue;
        // `selected` counts from 1 over the whole list. At four to a row, column 2 of row 1 is
        // entry 6 and lights up when `selected` is 7; 0 lights nothing.
        if (static_cast<int>(entry) + 1 == selected)
            showChoiceEffect(p);
        icon->setItemID(piece.configID);
        if (catalogue) {
            icon->setShowEquipLv(1);
            icon->isShowRedPoint(piece.configID);
        }
        // Comes after the catalogue's level 1, so the piece's own level wins if both flags are
        // set. With neither, no level is set here.
        if (store)
            icon->setShowEquipLv(piece.level);
        const int tappedRow = static_cast<int>(row);
        const int column = static_cast<int>(p);
        icon->setClickedFun([this, tappedRow, column](int) { reportTap(tappedRow, column); });
        if (m_holders[p])
            addFitted(m_holders[p], icon);
    }
}

// Takes the same steps as initData, with the same 1-based `selected`, but a head gets its tap
// handler together with its hero id.
void HeroEquipWearCell::initHeroData(const std::vector<int>& heroIds, unsigned row, int selected)
{
    closeChoiceEffectAll();
    m_row = static_cast<int>(row);
    if (row + 1 > equipGridRows(heroIds.size()))
        return;
    for (engine::Node* holder : m_holders)
        if (holder)
            holder->removeAllChildren();
    const unsigned filled = equipGridRowLength(heroIds.size(), row);
    for (unsigned p = 0; p < filled; ++p) {
        const unsigned entry = row * kEquipRowWidth + p;
        HeroHeadIconCell* const head = HeroHeadIconCell::createCell();
        if (!head)
            continue;
        if (static_cast<int>(entry) + 1 == selected)
            showChoiceEffect(p);
        const int tappedRow = static_cast<int>(row);
        const int column = static_cast<int>(p);
        head->setHeroID(heroIds[entry], [this, tappedRow, column] { reportTap(tappedRow, column); });
        if (m_holders[p])
            addFitted(m_holders[p], head);
    }
}

// Walks from each visible cell to its wrapper and on to the row, both found under the same tag.
// The casts pass over whatever is not an equipment row or icon, such as hero heads. Rows out of
// view are not searched, and of several icons with the same id the first one met is returned, or
// null when none matches.
HeroEquipIcon* findGridIcon(const engine::TableView* table, int configId)
{
    if (!table)
        return nullptr;
    for (const auto& cell : table->getVisibleCells()) {
        engine::Node* const wrapper = cell->getChildByTag(kGridHolderTag);
        auto* const row = wrapper ? dynamic_cast<HeroEquipWearCell*>(wrapper->getChildByTag(kGridHolderTag)) : nullptr;
        for (unsigned i = 0; row && i < kEquipRowWidth; ++i) {
            engine::Node* const holder = row->getNodeEquip(i);
            // Looking at the first child is enough, because initData empties a holder before it
            // adds the icon.
            auto* const icon = holder && !holder->getChildren().empty()
                                   ? dynamic_cast<HeroEquipIcon*>(holder->getChildren().front().get())
                                   : nullptr;
            if (icon && icon->getShownId() == configId)
                return icon;
        }
    }
    return nullptr;
}
