/*
 * Asks the server for one territory's detail and turns the first matching reply into a table of
 * collapsible sections. The request goes out when the controls are set up, and onSync fills
 * m_sections, wires the header taps and reloads the table. From then on the table view pulls
 * everything through the data source methods, which all derive their answer from m_sections and
 * each section's expanded state. A tap changes only that state and reloads the table, so row
 * indices have a meaning only until the next toggle.
 */
#include "UI/dominion/detail/DominionInfoUI.h"

#include "Engine/widgets/Text.h"
#include "UI/dominion/detail/DominionBasicInfoCell.h"
#include "UI/dominion/detail/DominionDetailSections.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/dominion/CDominionConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/dominionDetail.h"

#include <cmath>

namespace {

/// The tag of a row that belongs to no section, the headers having their section's index.
constexpr int kNoSection = -1;

} // namespace

// The listener is in place from construction, before initControls sends the query, so the reply
// cannot arrive unheard. The destructor has to undo this, or the subject would keep a pointer to a
// dead dialog.
DominionInfoUI::DominionInfoUI()
{
    MessageSubject::singleton()->registerListener(this, &DominionInfoUI::onSync);
}

DominionInfoUI::~DominionInfoUI()
{
    MessageSubject::singleton()->unregisterListener(this);
}

void DominionInfoUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    fillText(find.get<engine::Text>("m_pTextTitle"));
    find(m_pTextCity, "m_pTextCity");
    find(m_pTextCity_time, "m_pTextCity_time");
    fillText(m_pTextCity_time);
    // Both labels stay hidden until a detail arrives, so the layout's placeholder texts are not
    // seen.
    safeVisible(m_pTextCity, false);
    safeVisible(m_pTextCity_time, false);
    if (auto* holder = find.get<engine::Node>("m_pListView")) {
        m_table = engine::create<engine::TableView>(holder->getContentSize(), this);
        holder->addChild(m_table);
    }
}

void DominionInfoUI::initControls()
{
    CMSG_QUERY_DOMINION_DETAIL_INFO query;
    query.dominionId = m_dominionId;
    sendMessage(query);
}

// Reads the territory's config row without a null check: onSync calls it only after it has found
// that row.
void DominionInfoUI::showTitle(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(m_dominionId));
    const SSString name = tableText(dominion->TID);
    if (!detail.leagueName.empty())
        setText(m_pTextCity, "guild_dominioninfo_city1", name, detail.level, detail.leagueName);
    else
        setText(m_pTextCity, "guild_dominioninfo_city", name, detail.level);
    safeVisible(m_pTextCity, true);
}

void DominionInfoUI::showCountdown(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    if (!m_pTextCity_time)
        return;
    m_pTextCity_time->setVisible(true);
    setString(m_pTextCity_time, "");
    const auto end = static_cast<uint32_t>(detail.buildEndTime);
    // The subtraction is done in signed 64 bits. With an end of 990 and a server time of 1000 it
    // gives -10 and the method stops, while in uint32_t it would wrap to more than four billion
    // seconds. The label was emptied before, so a finished building shows no text.
    const int64_t left = int64_t{end} - int64_t{SSTimer::getServerTime()};
    if (detail.buildEndTime == 0 || left < 1)
        return;
    const auto remaining = static_cast<uint32_t>(left);
    setText(m_pTextCity_time, "guild_dominioninfo_build", FormateDateTime(remaining));
    const TextInfo& format = TextConfigManager::singleton()->getConfig("guild_dominioninfo_build");
    // The action gets its own copies of the duration and the text format, as it outlives this
    // call.
    m_pTextCity_time->runAction(CCustomTextAction::create(remaining, [remaining, format](float elapsed) {
        // Counts down in whole seconds: with 90 remaining and 0.4 elapsed, 89.6 is floored to 89.
        // The clamp to 0 matters on the last step, where 10 - 10.2 would otherwise be negative and
        // be cast to an unsigned value.
        const auto shown = static_cast<uint32_t>(std::max(0.0, std::floor(remaining - double{elapsed})));
        return format.filled(FormateDateTime(shown));
    }));
}

void DominionInfoUI::onSync(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    // The first detail of this territory builds the dialog; any later one changes nothing.
    if (!m_sections.empty() || detail.dominionId != m_dominionId)
        return;
    auto* effects = DominionInfoCellBase::create<DominionInfoCellWithOneSubCell<DominionBasicInfoCell>>(
        "guild_dominioninfo_effect");
    effects->setRow(DominionBasicInfoCell::create(detail));
    m_sections.emplace_back(effects);
    auto* profit = DominionInfoCellBase::create<DominionInfoCellWithOneSubCell<DominionExtraBasicInfoCell>>(
        "dominion_profit_details_title");
    profit->setRow(DominionExtraBasicInfoCell::create(detail));
    m_sections.emplace_back(profit);
    if (!CDominionConfig::singleton()->getConfig(static_cast<int>(m_dominionId)))
        return;
    showTitle(detail);
    showCountdown(detail);
    if (LeagueDataManager::singleton()->isOwnedDominion(static_cast<int>(m_dominionId))) {
        DominionJobInfoCell* offices = DominionJobInfoCell::create(m_dominionId, detail.offices);
        offices->setInterceptScrollView(m_table);
        m_sections.emplace_back(offices);
        DominionPlayerHeroInfoCell* garrison = DominionPlayerHeroInfoCell::create(detail);
        garrison->setHostTableView(m_table);
        m_sections.emplace_back(garrison);
        m_sections.emplace_back(DominionNPCHeroInfoCell::create(detail));
    }
    for (size_t i = 0; i < m_sections.size(); ++i) {
        DominionInfoCellBase* section = m_sections[i].get();
        section->setTag(static_cast<int>(i));
        section->setInterceptScrollView(m_table);
        // The captured index stays valid because sections are only ever appended, and it equals
        // the tag set above.
        section->onClick([this, i] { toggleSection(i); });
    }
    if (m_table)
        m_table->reloadData();
}

void DominionInfoUI::toggleSection(size_t section)
{
    if (section >= m_sections.size())
        return;
    m_sections[section]->toggle();
    reloadTableViewAndKeepPos(m_table);
}

// Walks the sections and uses up the index: one for each header, then the rows of an expanded
// section. With a collapsed first section and an expanded second one, index 2 becomes 1 after the
// first header and 0 after the second, which is the second section's row 0. The section index is
// written before each test, so it names the right section on return and keeps the caller's value
// when there are no sections.
engine::Node* DominionInfoUI::rowAt(int index, bool fill, int* sectionIndex)
{
    int n = index;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        DominionInfoCellBase* section = m_sections[i].get();
        if (sectionIndex)
            *sectionIndex = static_cast<int>(i);
        if (n == 0)
            return section;
        n -= 1;
        if (!section->isExpanded())
            continue;
        if (engine::Node* row = section->getSubCell(n, fill))
            return row;
    }
    return nullptr;
}

int DominionInfoUI::numberOfCellsInTableView(engine::TableView*)
{
    int rows = 0;
    for (const auto& section : m_sections)
        rows += 1 + (section->isExpanded() ? section->getCellCount() : 0);
    return rows;
}

engine::Size DominionInfoUI::tableCellSizeForIndex(engine::TableView*, int index)
{
    // Only the size is wanted here, so the row is asked for with fill off; tableCellAtIndex asks
    // with fill on.
    const engine::Node* row = rowAt(index, false);
    return row ? row->getContentSize() : engine::Size{};
}

engine::TableViewCell* DominionInfoUI::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* cell = table->dequeueOrCreateCell();
    // Works on a copy of the child list, so the loop stays valid if recycling detaches a child.
    const engine::Node::Children children = cell->getChildren();
    for (const engine::Ref<engine::Node>& child : children) {
        const int owner = child->getTag();
        const bool header = dynamic_cast<DominionInfoCellBase*>(child.get()) != nullptr;
        // A row left from the cell's earlier use goes back to the section that its tag names.
        // Headers are left out, since m_sections holds them for the dialog's lifetime.
        if (!header && owner >= 0 && owner < static_cast<int>(m_sections.size()))
            m_sections[static_cast<size_t>(owner)]->recycleSubCell(child.get());
    }
    cell->removeAllChildren(false);
    int section = kNoSection;
    engine::Node* row = rowAt(index, true, &section);
    if (!row)
        return cell;
    // The tag lets a later reuse of the cell find the owner of this row. Headers already carry
    // their index from onSync.
    if (!dynamic_cast<DominionInfoCellBase*>(row))
        row->setTag(section);
    // The row may still hang in another cell whose reference is the only one, so this one keeps it
    // alive between leaving the old parent and joining the new.
    engine::Ref<engine::Node> keep(row);
    row->removeFromParent(false);
    cell->setContentSize(row->getContentSize());
    cell->addChild(row);
    return cell;
}
