/*
 * Builds a list in which each soldier type has a heading row followed by rows of portraits of the
 * heroes that lead it. A click on a heading flips its arrow and calls back into the dialog, which
 * inserts or removes the portrait rows right below it. Nothing records which portrait rows belong
 * to which heading; that rests on their position and on heroRowsOf giving the same number of rows
 * each time.
 */
#include "UI/march/HeroExpeditionHelpUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/NumberedName.h"
#include "config/display/CModelConfig.h"
#include "config/troop/SoldierConfig.h"
#include "data/hero/HeroDataManager.h"

#include <cstdio>

namespace {

// Divides a soldier's configured place down to the slot number shown to the player.
constexpr int kPlacesPerSlot = 5;

} // namespace

std::vector<std::vector<int>> heroRowsOf(const std::vector<int>& heroIds, int perRow)
{
    std::vector<std::vector<int>> rows;
    // A step of 0 would never advance the loop below, so such a width gives no rows.
    if (perRow <= 0)
        return rows;
    for (size_t start = 0; start < heroIds.size(); start += static_cast<size_t>(perRow)) {
        // The last row may be short: 7 heroes at 3 per row give the ranges 0-3, 3-6 and 6-7, where
        // the end is not included. No heroes give no rows.
        const size_t end = std::min(heroIds.size(), start + static_cast<size_t>(perRow));
        rows.emplace_back(heroIds.begin() + static_cast<std::ptrdiff_t>(start),
                          heroIds.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return rows;
}

SSString battlePlaceText(int place)
{
    char digits[16];
    // Whole-number division with two digits: places 10 to 14 all read "02", and 0 to 4 read "00".
    std::snprintf(digits, sizeof digits, "%02d", place / kPlacesPerSlot);
    return SSString(digits);
}

void ExpeditionHelpIconCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pTextPlace, "m_pTextPlace");
    find(m_pText_2, "Text_2");
    // The layout's texts are saved before setSoldierID overwrites them, so they can serve as
    // templates for the place.
    m_placeTextId = saveString(m_pTextPlace);
    m_placeCaptionTextId = saveString(m_pText_2);
    find(m_pImageBtn_up, "m_pImageBtn_up");
    find(m_pImageBtn, "m_pImageBtn");
    onClick("Image_1", [this] { onHeroShow(); });
}

void ExpeditionHelpIconCell::setSoldierID(int soldierId)
{
    const SoldierConfig& soldiers = *SoldierConfig::singleton();
    const SoldierLvCfg* first = soldiers.getSoldierLvCfgInfo(soldierId, 1);
    const SoldierCfgInfo* soldier = soldiers.getSoldierCfgInfo(soldierId);
    // Needs both the level 1 record, for the model's icon, and the soldier's own record, for its
    // place. If either is missing the row keeps what the layout shows.
    if (!first || !soldier)
        return;
    if (const SoldierModelInfo* model = CModelConfig::singleton()->getSoldierInfo(first->ModelID))
        setImageTexture(m_pImageIcon, model->IconSmall);
    const SSString place = battlePlaceText(soldier->Place);
    setText(m_pTextPlace, m_placeTextId, place);
    setText(m_pText_2, m_placeCaptionTextId, place);
    if (m_pTextPlace)
        engine::layOut(m_pTextPlace);
    showArrows();
}

void ExpeditionHelpIconCell::onHeroShow()
{
    // Flipped first, so that the arrows and the callback both see the new state.
    m_expanded = !m_expanded;
    showArrows();
    if (m_callback)
        engine::callCopyOf(m_callback, this, m_expanded);
}

void ExpeditionHelpIconCell::showArrows()
{
    safeVisible(m_pImageBtn_up, m_expanded);
    safeVisible(m_pImageBtn, !m_expanded);
}

void ExpeditionHelpCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // Cleared so that binding again does not list the same nodes twice. Nodes the layout lacks are
    // skipped, so a position in m_slots counts only those found.
    m_slots.clear();
    for (int slot = 1; slot <= SC_EATCH_CELL_HERO_COUNT; ++slot) {
        if (auto* node = find.optional<engine::Node>(numberedName("m_pNode_%d", slot)))
            m_slots.push_back(node);
    }
}

void ExpeditionHelpCell::setHeroID(const std::vector<int>& heroIds)
{
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        engine::Node* holder = m_slots[slot];
        // Emptied first so that a cell filled again does not stack portraits. Slots beyond the
        // last hero are hidden: with 2 heroes only the first two show.
        holder->removeAllChildren();
        holder->setVisible(slot < heroIds.size());
        if (slot >= heroIds.size())
            continue;
        HeroSelectCell* portrait = HeroSelectCell::create();
        // A portrait without children has nothing to show, so its slot is left empty.
        if (portrait->getChildren().empty())
            continue;
        portrait->setHeroID(heroIds[slot], false);
        portrait->setLvVisible(false);
        addFitted(holder, portrait);
    }
}

void HeroExpeditionHelpUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The title, captions and help lines take their texts from the layout as it loads.
    find(m_pListViewAll, "m_pListViewAll");
}

std::vector<int> HeroExpeditionHelpUI::heroesLeading(int soldierId)
{
    std::vector<int> heroIds;
    HeroDataManager::singleton()->getHeroIDsBySoldierID(soldierId, heroIds);
    return heroIds;
}

void HeroExpeditionHelpUI::initData()
{
    if (!m_pListViewAll)
        return;
    // The list is rebuilt from scratch, so showing the dialog again does not double its rows.
    m_pListViewAll->removeAllItems();
    // A soldier type that no hero leads still has its row; the types after it are listed too.
    for (const auto& [place, soldier] : SoldierConfig::singleton()->getSoldiersByPlace()) {
        ExpeditionHelpIconCell* row = ExpeditionHelpIconCell::create();
        row->setSoldierID(soldier->ID);
        // Kept on the row because a later click has only the row from which to find its heroes.
        row->setSoldierIdOfRow(soldier->ID);
        // The callback holds a bare pointer to the dialog, so the rows must not outlive it.
        row->registerCallback([this](engine::Widget* clicked, bool expanded) { onTypeCellClicked(clicked, expanded); });
        m_pListViewAll->pushBackItem(row);
        // The portraits follow their heading directly; onTypeCellClicked relies on this when it
        // removes them.
        for (const std::vector<int>& run : heroRowsOf(heroesLeading(soldier->ID), SC_EATCH_CELL_HERO_COUNT)) {
            ExpeditionHelpCell* portraits = ExpeditionHelpCell::create();
            portraits->setHeroID(run);
            m_pListViewAll->pushBackItem(portraits);
        }
    }
}

void HeroExpeditionHelpUI::onTypeCellClicked(engine::Widget* clicked, bool expanded)
{
    if (!clicked || !m_pListViewAll)
        return;
    // Looked up at each click, since opening or closing a heading above shifts the ones below it.
    const int index = m_pListViewAll->getIndex(clicked);
    auto* row = dynamic_cast<ExpeditionHelpIconCell*>(clicked);
    if (index < 0 || !row)
        return;
    // Worked out again rather than remembered; when closing, its size says how many rows to take
    // out.
    const std::vector<std::vector<int>> runs = heroRowsOf(heroesLeading(row->getSoldierId()), SC_EATCH_CELL_HERO_COUNT);
    if (expanded) {
        // Counting up keeps the runs in order: a heading at 4 with three runs gets them at 5, 6
        // and 7.
        int at = index + 1;
        for (const std::vector<int>& run : runs) {
            ExpeditionHelpCell* portraits = ExpeditionHelpCell::create();
            portraits->setHeroID(run);
            m_pListViewAll->insertItem(portraits, at++);
        }
        return;
    }
    // The same index is removed each time because the rows behind move up: a heading at 4 with two
    // runs removes index 5 twice. The count check stops at the end of the list.
    for (size_t removed = 0; removed < runs.size() && index + 1 < m_pListViewAll->getItemCount(); ++removed)
        m_pListViewAll->removeItem(index + 1);
}
