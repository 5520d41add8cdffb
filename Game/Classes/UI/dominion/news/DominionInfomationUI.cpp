/*
 * Shows a territory's news as a table whose rows differ in height. The entries are copied into
 * m_entries, each is measured in advance into m_heights, and the table then reads both by row
 * index. The two lists must therefore keep the same length and order for as long as the table
 * lives.
 */
#include "UI/dominion/news/DominionInfomationUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/news/DominionInfomationDetailUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/SimpleTable.h"
#include "data/dominion/DominionInfomationManager.h"

namespace {

/// The space between two reports, as the layout's list gives it.
constexpr float kReportGap = 6;

} // namespace

void DominionInfomationUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    fillText(m_pTextInfo);
    find(m_pListView, "m_pListView");
}

void DominionInfomationUI::initControls()
{
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    m_entries = DominionInfomationManager::singleton()->getDominionInfo()->getNews();
    // With no news a single quiet entry stands in, so the player sees a sentence instead of an
    // empty list.
    if (m_entries.empty()) {
        DominionLatestInfo quiet;
        quiet.type = DominionLatestType::NotUnderAttack;
        m_entries.push_back(quiet);
    }
    // A report's height follows its sentence: one cell, filled with each in turn, measures them all.
    m_heights.clear();
    m_heights.reserve(m_entries.size());
    // One cell is enough because measure restores its layout's look before each entry, so no
    // height carries over into the next.
    DominionInfomationDetailUI* measure = DominionInfomationDetailUI::createCell();
    for (const DominionLatestInfo& entry : m_entries) {
        m_heights.push_back(measure->measure(entry));
    }
    m_table = createTable(
        m_pListView, [] { return DominionInfomationDetailUI::createCell(); }, [this] { return m_entries.size(); },
        [this](DominionInfomationDetailUI& report, int index) {
            report.initData(m_entries[static_cast<size_t>(index)]);
        });
    if (!m_table)
        return;
    m_table->setRowGap(kReportGap);
    // Gap and row lengths are set before the reload, which lays the rows out by them.
    m_table->setRowLength([this](int row) { return m_heights[static_cast<size_t>(row)]; });
    m_table->reloadData();
}

DominionInfomationDetailUI* DominionInfomationUI::reportAt(int index) const
{
    // Null as long as no table has been made, for example when the layout lacks the list.
    return m_table ? m_table->itemAt<DominionInfomationDetailUI>(index) : nullptr;
}
