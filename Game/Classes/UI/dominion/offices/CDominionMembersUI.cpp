/*
 * Lists the offices of the current territory and keeps one detail panel that moves between the
 * rows. showInfo() rebuilds the list; as each cell shows its office it reports itself through
 * placeShown, which fills the map that later updates by office id rely on. A tap arrives through
 * menuAsked at setMenu(), which places the panel below the cell's row and fills it. The dialog
 * owns the panel by a strong reference, so it survives being taken out of the list, while cells
 * are only watched weakly.
 */
#include "UI/dominion/offices/CDominionMembersUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/offices/CDominionPlaceCell.h"
#include "UI/dominion/offices/CDominionPlaceDetailUI.h"
#include "UI/dominion/offices/CDominionPlaceLayer.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/LeagueDominionInfoCell.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "data/dominion/CDominionMemberManager.h"
#include "net/messages/dominion.h"

CDominionMembersUI::CDominionMembersUI() = default;

CDominionMembersUI::~CDominionMembersUI() = default;

void CDominionMembersUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pTextName, "m_pTextName");
    fillText(m_pTextTitle);
    fillText(m_pTextName);
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pNodeInfo, "m_pNodeInfo");
    find(m_pTextNumber, "m_pTextNumber");
    // The label's text id is kept because updatePlaceChange() fills that text with new numbers on
    // each call.
    m_numberFormat = ownTextId(m_pTextNumber);
    m_detail = CDominionPlaceDetailUI::create();
}

void CDominionMembersUI::showInfo()
{
    if (m_pNodeInfo) {
        // The territory's row is made once and reused by later rebuilds, which only refresh its
        // data.
        if (!m_infoRow) {
            m_infoRow = LeagueDominionInfoCell::create();
            m_infoRow->setNextButtonVisible(false);
            m_pNodeInfo->addChild(m_infoRow);
        }
        updateBaseUI();
    }
    if (!m_pListViewAll)
        return;
    // The cells go with the rows: nothing may point at them any more.
    m_pListViewAll->removeAllItems();
    m_cells.clear();
    m_selected = nullptr;
    if (m_detail)
        m_detail->showInfo(nullptr);
    const auto* places = CDominionPlaceConfig::singleton()->getPlaceInfoMap(
        static_cast<int>(CDominionMemberManager::singleton()->getCurDominionID()));
    if (!places)
        return;
    std::array<const DominionPlace*, CDominionPlaceLayer::kSlots> pair{};
    size_t filled = 0;
    // Turns the collected offices into one row. The owner is set before the row shows its offices,
    // since a cell reports itself while showing and would otherwise miss the map. Clearing the
    // pair afterwards leaves empty slots null: five offices make two full rows and a third with
    // one office and a null.
    const auto flush = [&] {
        CDominionPlaceLayer* row = CDominionPlaceLayer::create();
        row->setCellOwner(
            {.placeShown = guarded([this](unsigned placeId, CDominionPlaceCell* cell) { addCell(placeId, cell); }),
             .menuAsked = guarded([this](CDominionPlaceCell* cell) { setMenu(cell); })});
        row->showInfo(pair);
        m_pListViewAll->pushBackItem(row);
        pair = {};
        filled = 0;
    };
    for (const auto& [placeId, place] : *places) {
        pair[filled++] = &place;
        if (filled == pair.size())
            flush();
    }
    if (filled > 0)
        flush();
}

void CDominionMembersUI::updateBaseUI()
{
    if (m_infoRow) {
        const DominionSimpleInfo& info = CDominionMemberManager::singleton()->getDominionSimpleInfo();
        const auto dominionId = static_cast<uint32_t>(info.dominionId);
        SDominionInfoBase record;
        record.dominionId = dominionId;
        // Free offices are the configured number less the occupied ones: 12 configured and 5
        // occupied leave 7.
        record.freePlaces = static_cast<int16_t>(
            CDominionPlaceConfig::singleton()->getPlaceNum(static_cast<int>(dominionId)) - info.occupiedPlaces);
        record.garrisonLimit = info.heroLimit;
        record.garrisonCount = info.heroCount;
        m_infoRow->initJobsInfo(record);
    }
    updatePlaceChange();
}

void CDominionMembersUI::updatePlaceChange()
{
    const CDominionMemberManager& manager = *CDominionMemberManager::singleton();
    setText(m_pTextNumber, m_numberFormat, manager.getDominionSimpleInfo().occupiedPlaces,
            CDominionPlaceConfig::singleton()->getPlaceNum(static_cast<int>(manager.getCurDominionID())));
}

bool CDominionMembersUI::isDetailShown() const
{
    return m_pListViewAll && m_detail && m_pListViewAll->getIndex(m_detail.get()) >= 0;
}

// Moves, refills or removes the panel. Asking again for the selected cell does not close it but
// fills it anew, which is how the panel follows a recall.
void CDominionMembersUI::setMenu(CDominionPlaceCell* cell)
{
    if (!cell && !m_selected)
        return;
    CDominionPlaceDetailUI* panel = m_detail.get();
    if (!m_pListViewAll || !panel)
        return;
    // Read before the selection changes, as it tells whether the panel already stands below the
    // right row. For another cell of the same row the panel stays and only its content changes.
    const CDominionPlaceLayer* before = m_selected ? m_selected->getLayer() : nullptr;
    m_selected = cell;
    if (!cell) {
        if (isDetailShown())
            m_pListViewAll->removeItem(m_pListViewAll->getIndex(panel));
        return;
    }
    CDominionPlaceLayer* row = cell->getLayer();
    const bool shown = isDetailShown();
    if (!shown || before != row) {
        if (shown)
            m_pListViewAll->removeItem(m_pListViewAll->getIndex(panel));
        // Looked up after the panel is out, because the removal shifts the rows behind it. With
        // the panel at 1 and the wanted row at 3, the row drops to 2 and the panel goes in at 3;
        // the earlier index would put it one row too low.
        const int rowIndex = m_pListViewAll->getIndex(row);
        if (rowIndex < 0)
            return;
        m_pListViewAll->insertItem(panel, rowIndex + 1);
    }
    panel->showInfo(cell);
    // The positions read below are only right once the list has placed the panel.
    m_pListViewAll->forceDoLayout();
    // Bring the panel's bottom edge into view.
    const float bottom = panel->getPosition().y + m_pListViewAll->getContainer()->getPosition().y;
    // A bottom of -40 lies 40 below the view's lower edge; subtracting it raises the container by
    // 40.
    if (bottom < 0) {
        const engine::Vec2 offset = m_pListViewAll->getContentOffset();
        m_pListViewAll->setInnerContainerPosition({offset.x, offset.y - bottom});
    }
}

void CDominionMembersUI::addCell(unsigned placeId, CDominionPlaceCell* cell)
{
    m_cells[placeId] = cell;
}

CDominionPlaceCell* CDominionMembersUI::getCell(unsigned placeId) const
{
    // An unknown office and a cell that has since gone both give null, so callers need one test.
    const auto found = m_cells.find(placeId);
    return found == m_cells.end() ? nullptr : found->second.get();
}

void CDominionMembersUI::updateCellByPlaceID(unsigned placeId)
{
    if (CDominionPlaceCell* cell = getCell(placeId))
        cell->updateSelf();
}

void CDominionMembersUI::updateCellByPlaceIDEx(unsigned placeId)
{
    CDominionPlaceCell* cell = getCell(placeId);
    if (!cell)
        return;
    // The cell goes first, since the panel takes the holder from the cell.
    cell->updateSelf();
    if (isDetailShown() && m_detail->getShowCell() == cell)
        setMenu(cell);
}
