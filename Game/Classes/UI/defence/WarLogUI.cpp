/*
 * Fills the war log dialog and its rows. On opening, the dialog copies the watch tower's records
 * and builds a table whose callbacks create rows and fill them from that copy. Each row turns one
 * record into two coloured names, two result marks and an age. Binding must come first, since both
 * classes write through the widget pointers it sets.
 */
#include "UI/defence/WarLogUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/SimpleTable.h"
#include "base/Formatting.h"
#include "data/defence/CWatchTowerManager.h"

using namespace engine;

namespace {

// A side without a league shows its bare name; league "AB" and name "Bo" give "(AB)Bo".
SSString sideText(const std::string& league, const std::string& name)
{
    return league.empty() ? SSString(name) : SSString("(" + league + ")" + name);
}

} // namespace

std::pair<const char*, const char*> warLogResults(const FightRecordInfo& record)
{
    // Comparing against zero first lets any nonzero flag count as true. With isWin 0 and isAttack
    // 0 the two sides are equal, so the attacker gets the win mark.
    const bool attackerWon = (record.isWin != 0) == (record.isAttack != 0);
    return attackerWon ? std::pair{"guild_warnote_win", "guild_warnote_fail"}
                       : std::pair{"guild_warnote_fail", "guild_warnote_win"};
}

WarLogCellUI* WarLogCellUI::createCell()
{
    return createFromFile<WarLogCellUI>(kLayout);
}

void WarLogCellUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextAtkName, "m_pTextAtkName");
    find(m_pTextAtkWin, "m_pTextAtkWin");
    find(m_pTextDefName, "m_pTextDefName");
    find(m_pTextDefWin, "m_pTextDefWin");
    m_pTextTime = find.optional<Text>("m_pTextTime");
}

void WarLogCellUI::initData(const FightRecordInfo& record)
{
    setText(m_pTextAtkName, "guild_warnote_atk_color", sideText(record.attackerLeague, record.attackerName));
    setText(m_pTextDefName, "guild_warnote_def_color", sideText(record.defenderLeague, record.defenderName));
    const auto [attacker, defender] = warLogResults(record);
    setText(m_pTextAtkWin, "guild_warnote_atk_color", tableText(attacker));
    setText(m_pTextDefWin, "guild_warnote_def_color", tableText(defender));
    // The time label is optional, so a layout without it still shows the names and results.
    if (m_pTextTime) {
        const TextInfo& style = TextConfigManager::singleton()->getConfig(ownTextId(m_pTextTime).AsStdString());
        setStyledText(m_pTextTime, style, FormateDateFromNow(static_cast<uint32_t>(record.fightTime)));
    }
}

void WarLogUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListView, "m_pListView");
    for (const char* name : {"m_pTextInfo", "m_pTextDesc1", "m_pTextDesc2", "m_pTextDesc3", "m_pTextDesc4"})
        fillText(find.optional<Text>(name));
}

void WarLogUI::initControls()
{
    // Without the list no table is made, and rowAt then returns null.
    if (!m_pListView)
        return;
    // The row callback reads this member from the back: with three records, row 0 shows index 2
    // and row 2 shows index 0.
    m_records = CWatchTowerManager::singleton()->getWarLog();
    // The message lists the fights oldest first; the newest is the top row.
    m_table = createTable(
        m_pListView, [] { return WarLogCellUI::createCell(); }, [this] { return m_records.size(); },
        [this](WarLogCellUI& row, int index) { row.initData(m_records[m_records.size() - 1 - index]); });
    m_table->setRowGap(6);
    m_table->reloadData();
}

WarLogCellUI* WarLogUI::rowAt(int index) const
{
    return m_table ? m_table->itemAt<WarLogCellUI>(index) : nullptr;
}
