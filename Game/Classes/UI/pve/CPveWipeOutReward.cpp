/*
 * Reveals the fights of a sweep one row at a time and shows the total reward once the player
 * confirms. initControls takes the fight results and starts a timer. Each reveal reloads the table
 * with the current number of rows, then raises that number and starts the timer again until all
 * fights are out. The table asks this object for the row count, sizes and cells, so m_shownRows
 * decides what a reload draws.
 */
#include "UI/pve/CPveWipeOutReward.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "UI/pve/CPveWipeOutCellItem.h"
#include "UI/pve/PveLineUpRules.h"
#include "data/dominion/CWorldTrendManager.h"

namespace {

constexpr int kFirstRowMs = 500;
constexpr int kNextRowMs = 400;

} // namespace

CPveWipeOutReward::CPveWipeOutReward()
{
    // The callback looks up the open dialog instead of capturing this, so a tick that comes when
    // no dialog is open does nothing.
    m_revealTimer = DelayCaller::create([](int) {
        if (CPveWipeOutReward* open = _getDialog())
            open->reveal();
    });
}

void CPveWipeOutReward::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.get<engine::Text>("m_pTextInfo"));
    fillText(find.get<engine::Text>("m_pTextSure"));
    if (find(m_pListView, "m_pListView"))
        m_pListView->setVisible(false);
    find(m_pBtnSure, "m_pBtnSure");
    find(m_pLayoutTemp, "m_pLayoutTemp");
    find(m_touchClose, "touchclose");
    if (find(m_pPanelLayer, "m_pPanelLayer")) {
        auto* table = new engine::TableView(m_pPanelLayer->getContentSize(), this);
        engine::ReleasePool::add(table);
        table->setDirection(engine::ScrollDirection::Vertical);
        table->setPosition({0, 0});
        m_pPanelLayer->addChild(table);
        m_table = table;
        m_cellSize.width = m_pPanelLayer->getContentSize().width;
    }
    onClick("m_pBtnSure", [this] { onBtnSure(); });
}

void CPveWipeOutReward::initControls()
{
    if (m_touchClose)
        m_touchClose->setTouchEnabled(false);
    m_cellSize.height = CMostFivePveWipeOutCellItem::createCell()->getContentSize().height;
    m_fights = CWorldTrendManager::singleton()->getPveFightResult();
    // With no fights the method leaves before the confirm button is hidden and before the timer
    // starts.
    if (m_fights.empty())
        return;
    safeVisible(m_pBtnSure, false);
    if (m_pListView)
        m_pListView->removeAllItems();
    // This layer takes touches while the rows appear; reveal turns that off after the last one.
    if (m_pLayoutTemp)
        m_pLayoutTemp->setTouchEnabled(true);
    m_revealTimer->start(kFirstRowMs);
}

void CPveWipeOutReward::reveal()
{
    const int fights = static_cast<int>(CWorldTrendManager::singleton()->getPveFightResult().size());
    if (m_shownRows > fights)
        return;
    if (m_table) {
        m_table->reloadData();
        // To the bottom end, where the newest row is; rows that do not fill the panel stay at its top.
        if (fights >= 2)
            m_table->setContentOffset(m_table->clampContentOffset({m_table->getContentOffset().x, 0}));
    }
    // The count is raised after the reload, for the next run. With 3 fights and a count of 2, this
    // run draws two rows, sets the count to 3 and waits 400 ms. The next run draws three, finds
    // the numbers equal and goes on to the end below.
    if (m_shownRows != fights) {
        ++m_shownRows;
        m_revealTimer->start(kNextRowMs);
        return;
    }
    if (m_pLayoutTemp)
        m_pLayoutTemp->setTouchEnabled(false);
    safeVisible(m_pBtnSure, true);
    m_revealTimer->pause();
}

int CPveWipeOutReward::numberOfCellsInTableView(engine::TableView*)
{
    // Returns the rows revealed so far, not the number of fights, which is what makes the list
    // grow.
    return m_shownRows;
}

engine::Size CPveWipeOutReward::tableCellSizeForIndex(engine::TableView*, int index)
{
    // Rows differ in height by kind, so a row is built just to measure it. An index outside the
    // fights gets the height measured last. The width stays the panel's.
    if (index >= 0 && index < static_cast<int>(m_fights.size()))
        m_cellSize.height = createWipeOutRow(m_fights[index].size())->getContentSize().height;
    return m_cellSize;
}

engine::TableViewCell* CPveWipeOutReward::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* cell = table->dequeueOrCreateCell();
    auto* wrapper = dynamic_cast<CUIScrollViewTouchWrapper*>(cell->getChildByTag(SC_CELL_CHILD_TAG));
    // A reused cell already holds its wrapper under this tag; anything else in it is cleared
    // before a new one is added.
    if (!wrapper) {
        cell->removeAllChildren();
        wrapper = CUIScrollViewTouchWrapper::create(table);
        cell->addChild(wrapper, SC_CELL_CHILD_TAG, SC_CELL_CHILD_TAG);
    }
    if (index < 0 || index >= static_cast<int>(m_fights.size()))
        return cell;
    const std::vector<SSimpleDropInfoEx>& drops = m_fights[index];
    auto* row = dynamic_cast<CPveWipeOutCellItem*>(wrapper->getChildByTag(SC_CELL_CHILD_TAG));
    // A row is reused only for the same kind. One built for 4 drops can take 5, but 8 drops need a
    // layout with more slots, so the old row is replaced.
    if (!row || row->getKind() != CPveWipeOutCellItem::kindFor(drops.size())) {
        wrapper->removeAllChildren();
        row = createWipeOutRow(drops.size());
        wrapper->addChild(row, SC_CELL_CHILD_TAG, SC_CELL_CHILD_TAG);
    }
    row->initData(static_cast<unsigned>(index), drops);
    return cell;
}

void CPveWipeOutReward::onBtnSure()
{
    closeUI();
    // The results come from the manager and not from this dialog's members, so they can be read
    // after closeUI.
    RewardEffect::showReward(sweepRewards(CWorldTrendManager::singleton()->getPveFightResult()));
}
