/*
 * Loads the territories and then their profits from two files, and joins them on request.
 * loadDominion fills one territory and, only once its row proves complete, enters it in the
 * position index. getConfigByPos goes from that index to an id and from there to the territory,
 * while getProfitInfo goes through the territory's grade. The end of the code registers a check
 * that tells whether a territory id exists.
 */
#include "config/dominion/CDominionConfig.h"

#include "base/IdTables.h"

#include "config/TableLists.h"
#include "config/map/MapPosition.h"

void CDominionConfig::loadConfig()
{
    const TableFile file("xml/dominion.xml");
    // Without the territory file the profits aren't read either.
    if (!file.root()) {
        return;
    }
    const std::string commonIcon = file.root().text("Icon");
    for (const TableRow row : file.rows()) {
        if (row.has("ID")) {
            loadDominion(row, commonIcon);
        }
    }
    loadProfits();
}

void CDominionConfig::loadDominion(TableRow row, const std::string& commonIcon)
{
    // A row without a position or neighbours keeps what was read up to there, and is not on the map.
    DominionInfo& dominion = m_dominions[row.integer("ID")];
    row.read("ID", dominion.ID);
    NumberValue position{};
    // "120:45" gives x 120 and y 45. After this return getConfig still finds the territory, but
    // getConfigByPos doesn't.
    if (!readLeadingPair(row, "Pos", position, ':')) {
        return;
    }
    dominion.x = position.first;
    dominion.y = position.second;
    // Read before the check for neighbours, so a territory without them still has its grade for
    // getProfitInfo.
    row.read("Lv", dominion.Lv);
    if (!row.has("Connect")) {
        return;
    }
    appendAll(dominion.Connect, row.integers("Connect"));
    row.read("TID", dominion.TID);
    row.read("Icon", dominion.Icon);
    row.read("MapIcon", dominion.MapIcon);
    row.read("IconWorldtrend", dominion.IconWorldtrend);
    dominion.MapIconScale = row.get("MapIconScale", 1.0F);
    row.read("Model", dominion.Model);
    row.read("Grid", dominion.Grid);
    row.read("Attack_Cost", dominion.Attack_Cost);
    row.read("Investigation_Cost", dominion.Investigation_Cost);
    row.read("ResType", dominion.ResType);
    dominion.commonIcon = commonIcon;
    dominion.secondCommonIcon = commonIcon;
    appendAll(dominion.Specialty, readRewardThings(row, "Specialty"));
    // Has to use the same packing as getConfigByPos. If two territories share a position, the
    // later row takes it.
    m_idsByPosition[packMapPosition(dominion.x, dominion.y)] = dominion.ID;
}

void CDominionConfig::loadProfits()
{
    const TableFile file("xml/dominion_profit_configure.xml");
    for (const TableRow row : file.rows("DominionProfit")) {
        int grade = 0;
        if (!row.read("ID", grade) || !row.has("Profit")) {
            continue;
        }
        // A repeated grade adds to the Profit list, but replaces the profit of a level that it
        // gives again.
        ProfitInfo& info = m_profits[grade];
        for (const std::vector<int>& profit : row.groups("Profit")) {
            // Shorter groups are dropped, and numbers after the second are ignored.
            if (profit.size() >= 2) {
                info.Profit.push_back({profit[0], profit[1]});
            }
        }
        for (const TableRow levelRow : row.children("List")) {
            int level = 0;
            NumberValue profit{};
            if (levelRow.read("LV", level) && readLeadingPair(levelRow, "Profit", profit)) {
                info.profitByLevel[level] = profit;
            }
        }
    }
}

const DominionInfo* CDominionConfig::getConfigByPos(int x, int y) const
{
    const int* id = findRow(m_idsByPosition, packMapPosition(x, y));
    return id ? getConfig(*id) : nullptr;
}

const CDominionConfig::ProfitInfo* CDominionConfig::getProfitInfo(int dominionId) const
{
    const DominionInfo* dominion = getConfig(dominionId);
    // The profit table's ID is a grade, not a territory id: a territory 12 with Lv 3 uses the row
    // with ID 3.
    return dominion ? findRow(m_profits, dominion->Lv) : nullptr;
}

namespace {

const IdTables::Registration territoryIds({
    .kind = IdKind::Territory,
    .name = "the territory table",
    .holds = [](int id) { return CDominionConfig::singleton()->getConfig(id) != nullptr; },
});

} // namespace
