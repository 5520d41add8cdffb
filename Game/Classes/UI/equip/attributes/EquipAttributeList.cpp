/*
 * Builds the attribute list of a piece by appending cells to a list view in a fixed order:
 * exclusive, base, extra. A helper object carries the levels and the chosen form, makes the
 * matching heading and row cells, and adds up their heights as they go in. The list is not cleared
 * first, so the new cells follow what it already holds. The sum is returned, while a failure
 * returns 0 and leaves the cells appended so far in the list.
 */
#include "UI/equip/attributes/EquipAttributeList.h"

#include "Engine/widgets/ListView.h"
#include "UI/equip/attributes/EquipAttributeHeading.h"
#include "UI/equip/attributes/HeroEquipAttributeDescribe.h"
#include "UI/equip/attributes/HeroEquipAttributeSecond.h"
#include "UI/equip/attributes/HeroEquipPowerCell.h"
#include "UI/equip/attributes/HeroEquipPowerCellSecond.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "config/equip/HeroEquipConfig.h"

#include <optional>

namespace {

/// Appends cells and adds up their heights.
class AttributeList {
public:
    // Keeps a reference to the list, which must outlive this object.
    AttributeList(engine::ListView& list, bool twoValues, int level, int nextLevel)
        : m_list(list), m_twoValues(twoValues), m_level(level), m_nextLevel(nextLevel)
    {}

    bool heading(const char* textId, int heroId, std::optional<int> otherHero = std::nullopt)
    {
        if (m_twoValues)
            return heading(HeroEquipAttributeDescribe::createCell(), textId, heroId, otherHero);
        return heading(HeroEquipAttributeSecond::createCell(), textId, heroId, otherHero);
    }

    // An exclusive row is given next level 0 and so shows no increase: with levels 3 and 4 a base
    // row gets 3 and 4, an exclusive one 3 and 0.
    bool row(int extraBuffId, bool inactive, bool extra, bool isExclusive = false)
    {
        if (m_twoValues) {
            HeroEquipPowerCellSecond* const cell = HeroEquipPowerCellSecond::createCell();
            if (cell)
                cell->initData(extraBuffId, m_level, isExclusive ? 0 : m_nextLevel, inactive, extra);
            return append(cell);
        }
        HeroEquipPowerCell* const cell = HeroEquipPowerCell::createCell();
        if (cell)
            cell->initData(extraBuffId, m_level, inactive, extra);
        return append(cell);
    }

    float height() const { return m_height; }

private:
    template <class Heading>
    bool heading(Heading* cell, const char* textId, int heroId, std::optional<int> otherHero)
    {
        if (cell) {
            cell->initData(textId, heroId);
            // After initData, because both write the same label and the mark has to win.
            if (otherHero)
                cell->setOnlyHeroColor(*otherHero);
        }
        return append(cell);
    }

    bool append(engine::Node* cell)
    {
        if (!cell)
            return false;
        // A row wider than the list, as in the side-by-side panels of the comparison, is laid out to its width.
        const float width = m_list.getContentSize().width;
        // Only a component that is too wide is narrowed; a list whose width is still 0 gives no
        // measure and changes nothing.
        if (auto* const row = dynamic_cast<IBaseUIComponent*>(cell);
            row && width > 0 && row->getContentSize().width > width) {
            row->setContentSize({width, row->getContentSize().height});
            row->layoutUI();
        }
        m_list.pushBackItem(cell);
        // Read after filling and narrowing, so the sum uses the cell's final height.
        m_height += cell->getContentSize().height;
        return true;
    }

    engine::ListView& m_list;
    bool m_twoValues;
    int m_level;
    int m_nextLevel;
    float m_height = 0;
};

} // namespace

float initEquipAttribute(engine::ListView* list, const Stu_Equip_Cfg* piece, const std::vector<unsigned>& extras,
                         int heroId, int level, int nextLevel, bool twoValues, bool rerolledHeading)
{
    if (!list || !piece)
        return 0;
    AttributeList cells(*list, twoValues, level, nextLevel);

    if (piece->Exclusive_ID > 0) {
        // For a piece of hero 7, viewing as hero 7 or as 0 shows the attribute active; viewing as
        // hero 9 makes it inactive and marks the heading with hero 7.
        const bool othersPiece = heroId != 0 && heroId != piece->HeroOnly;
        std::optional<int> owner;
        if (othersPiece)
            owner.emplace(piece->HeroOnly);
        // The heading goes in before its row, and a failed heading skips the row.
        if (!cells.heading(kExclusiveHeading, piece->HeroOnly, owner) ||
            !cells.row(piece->Exclusive_ID, othersPiece, false, true))
            return 0;
    }
    if (!piece->Attrib_ID.empty()) {
        if (!cells.heading(kBaseHeading, heroId))
            return 0;
        // A base row that cannot be made is left out.
        for (const int attribute : piece->Attrib_ID)
            cells.row(attribute, false, false);
    }
    if (!extras.empty()) {
        // The rerolled heading exists in the one-value form only; with two values the flag has no
        // effect.
        if (!cells.heading(!twoValues && rerolledHeading ? kRerolledHeading : kExtraHeading, heroId))
            return 0;
        for (const unsigned attribute : extras) {
            // Unlike a base row, an extra row that cannot be made ends the whole call with 0.
            if (!cells.row(static_cast<int>(attribute), false, true))
                return 0;
        }
    }
    return cells.height();
}
