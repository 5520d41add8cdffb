/*
 * Runs the world trend dialog, with one tab for battles and one for the ranking of forces. showTab
 * swaps the layers and requests a list only while it is still empty; the replies arrive through
 * the listeners registered in the constructor, are stored in m_forces or m_battles, and reload the
 * matching table. Battles come in pages gathered in m_pages until the last one arrives.
 */
#include "UI/dominion/trend/CWorldTrendUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/trend/CWorldTrendDetailUI.h"
#include "UI/dominion/trend/CWorldTrendRankCell.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/CNoneCellText.h"
#include "UI/framework/lists/SimpleTable.h"
#include "app/windows/CLoadingManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "net/MessageSubject.h"

CWorldTrendUI::CWorldTrendUI()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CWorldTrendUI::onMsgReturn);
    hub->registerListener(this, &CWorldTrendUI::onWorldTrendMsgReturn);
}

void CWorldTrendUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextinfo, "m_pTextinfo");
    fillText(m_pTextinfo);
    find(m_pLayerIntelligence, "m_pLayerIntelligence");
    find(m_pLayerWorld, "m_pLayerWorld");
    find(m_pListView, "m_pListView");
    find(m_pBtnWorld, "m_pBtnWorld");
    find(m_pBtnTerritory, "m_pBtnTerritory");
    for (engine::Button* button : {m_pBtnWorld, m_pBtnTerritory}) {
        if (button)
            button->setPressedActionEnabled(false);
    }
    // The theme draws the chosen tab dull.
    static constexpr TabRow kTabs[] = {{"m_pBtnWorld", nullptr, Tab::World}, {"m_pBtnTerritory", nullptr, Tab::Forces}};
    m_tabs.bind(
        find, onClick, kTabs,
        [this](const TabRow& row) { row.tab == Tab::World ? onClickWorldTrend() : onClickThirdPartyForce(); },
        TabBar<TabRow>::Look::DullButton);
    safeVisible(m_pListView, false);

    // Both tables read their vector through these callbacks, so a change to m_forces or m_battles
    // has to be followed by a reload. Index 0 is shown as rank 1.
    m_forceTable = createTable(
        m_pLayerIntelligence, [] { return CWorldTrendRankCell::createCell({}, 1); }, [this] { return m_forces.size(); },
        [this](CWorldTrendRankCell& cell, int index) {
            cell.refreshUI(m_forces[static_cast<size_t>(index)], index + 1);
        });
    m_battleTable = createTable(
        m_pLayerWorld, [] { return CWorldTrendDetailUI::createCell(); }, [this] { return m_battles.size(); },
        [this](CWorldTrendDetailUI& cell, int index) { cell.initData(m_battles[static_cast<size_t>(index)]); });
}

void CWorldTrendUI::initControls()
{
    // A throwaway row is built just to measure its height, which jumpToCell needs later.
    m_forceCellHeight = CWorldTrendRankCell::createCell({}, 1)->getContentSize().height;
    showTab(m_tab);
}

void CWorldTrendUI::initData(const ShowData& data)
{
    // The callback is stored before the tab changes, because showTab may send the request whose
    // reply it waits for.
    if (data.onRankData)
        setOnRankDataReceived(data.onRankData);
    if (data.tab != m_tab)
        showTab(data.tab);
}

void CWorldTrendUI::onClose()
{
    // Drops pages of an unfinished list, so they cannot be joined to the next one received.
    m_pages.clear();
}

void CWorldTrendUI::onClickWorldTrend()
{
    showTab(Tab::World);
}

void CWorldTrendUI::onClickThirdPartyForce()
{
    showTab(Tab::Forces);
}

void CWorldTrendUI::showTab(Tab tab)
{
    m_tab = tab;
    const bool world = tab == Tab::World;
    safeVisible(m_pLayerWorld, world);
    safeVisible(m_pLayerIntelligence, !world);
    m_tabs.light(m_tabs.find([tab](const TabRow& row) { return row.tab == tab; }));
    safeVisible(m_pListView, false);
    // A list already received is shown again without a request, so switching tabs back and forth
    // does not refresh it.
    if (world && m_battles.empty()) {
        requestBattles();
    } else if (!world && m_forces.empty()) {
        if (m_pLayerIntelligence)
            CLoadingManager::singleton()->addListener(m_pLayerIntelligence, CMSG_LEAGUE_RANK_RETURN::kId);
        sendMessage(CMSG_LEAGUE_FORCE_REQUEST{});
    }
}

// Static, so that a battle row's delayed step can call it without holding the dialog; with no
// dialog open it does nothing.
void CWorldTrendUI::requestBattles()
{
    CWorldTrendUI* open = _getDialog();
    if (!open)
        return;
    if (open->m_pLayerWorld)
        CLoadingManager::singleton()->addListener(open->m_pLayerWorld, CMSG_SYNC_ALL_DOMINION_BATTLE::kId);
    CWorldTrendManager::singleton()->sendMsgToRequstWorldTrendInfo();
}

void CWorldTrendUI::onMsgReturn(const CMSG_LEAGUE_RANK_RETURN& message)
{
    m_forces = message.forces;
    if (m_forceTable)
        m_forceTable->reloadDataInPlace();
    // Called after the table has reloaded, so the callback can use jumpToCell on the new rows.
    if (m_onRankData) {
        // The callback may replace itself.
        const RankCallback callback = m_onRankData;
        callback(*this, m_forces);
    }
}

void CWorldTrendUI::onWorldTrendMsgReturn(const CMSG_SYNC_ALL_DOMINION_BATTLE& message)
{
    // Pages of 20, 20 and 5 battles, with only the third marked last, leave the table unchanged
    // twice and then show 45.
    m_pages.insert(m_pages.end(), message.battles.begin(), message.battles.end());
    if (message.lastPage != 0) {
        // Every last page replaces the list, an empty one too: battles that have ended leave it.
        m_battles = std::move(m_pages);
        // A moved-from vector has unspecified contents, so it is cleared before the next list is
        // collected.
        m_pages.clear();
        if (m_battleTable)
            m_battleTable->reloadDataInPlace();
    }
    // The notice waits while pages are pending, since battles are then known to exist.
    if (m_battles.empty() && m_pages.empty())
        showEmptyBattles();
    else
        safeVisible(m_pListView, false);
    // The reply may come while the forces tab is open, where the battle notice must not appear.
    if (m_tab == Tab::Forces)
        safeVisible(m_pListView, false);
}

void CWorldTrendUI::showEmptyBattles()
{
    if (!m_pListView)
        return;
    // Clearing first keeps repeated empty replies from stacking up notices.
    m_pListView->removeAllItems();
    const engine::Size size = m_pListView->getContentSize();
    if (CNoneCellText* cell = CNoneCellText::createCell({size.width / 2, size.height / 2}, "war_info_unfight_text",
                                                        "ui/ui5_world_trend_2.csb", false))
        m_pListView->pushBackItem(cell);
    safeVisible(m_pListView, true);
}

void CWorldTrendUI::jumpToCell(unsigned index)
{
    if (!m_forceTable || index >= m_forces.size())
        return;
    const engine::Vec2 row = m_forceTable->offsetFromIndex(static_cast<int>(index));
    const float rowHeight = m_forceCellHeight;
    const float viewHeight = m_forceTable->getViewSize().height;
    const bool bounces = m_forceTable->isBounceEnabled();
    // Without bouncing the table keeps the offset within what it can scroll.
    m_forceTable->setBounceEnabled(false);
    // Brings the row to the top of the view. With a view height of 500, a row height of 100 and
    // row.y of 300, the offset is 100; the row then starts at 400 and its upper edge meets 500.
    m_forceTable->setContentOffset({-row.x, viewHeight - rowHeight - row.y});
    m_forceTable->setBounceEnabled(bounces);
}
