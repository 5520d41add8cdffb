/*
 * Fills the table from xml/league_war.xml on construction and answers phase and price queries from
 * memory. Loading depends on row order, since an incomplete row takes over values from the row
 * before it. Expedition prices are bands searched by count; declaration prices are found by key,
 * with the last row as fallback.
 */
#include "config/league/LeagueWarConfigManager.h"

#include "config/TableLists.h"

namespace {

/// An absent price stays that of the row before; a malformed one becomes nothing.
void readPrice(TableRow row, const char* name, NumberValue& price)
{
    if (row.has(name) && !readLeadingPair(row, name, price)) {
        price = {};
    }
}

} // namespace

void LeagueWarConfigManager::initialize()
{
    const TableFile file("xml/league_war.xml");
    const TableRow root = file.root();
    const TableRow base = root.child("Base");
    cycle = LeagueCycle::read(base, "Battle_Time", "Peace_Time");
    base.read("GuildAnabasis_Ratio", GuildAnabasis_Ratio);
    base.read("Plunder_Ratio", Plunder_Ratio);
    base.read("Defend_Ratio", Defend_Ratio);
    base.read("Gain_time", Gain_time);
    base.read("Protect_time", Protect_time);
    base.read("Battle_Time_Def", Battle_Time_Def);
    base.read("Peace_Time_Def", Peace_Time_Def);

    // What a row leaves out is carried over from the row before, even from one list into the other.
    CostBand band;
    // The attack list has to be read first: an incomplete first row of the reset list starts from
    // the last attack band.
    readBands(root.child("GuildAnabasis_Cost"), band, m_attackCosts);
    readBands(root.child("GuildAnabasis_Reset"), band, m_searchCosts);
    loadDeclarationCosts(root.child("Attack_Cost"));
}

void LeagueWarConfigManager::readBands(TableRow section, CostBand& band, std::vector<CostBand>& out)
{
    for (const TableRow row : section.childrenFrom("List")) {
        row.read("ID", band.threshold);
        readLeadingPair(row, "Resource", band.cost);
        out.push_back(band);
    }
}

void LeagueWarConfigManager::loadDeclarationCosts(TableRow section)
{
    uint32_t id = 0;
    // The reference makes the member itself the carry-over row, so after the loop it holds the
    // last row's prices for getDomAttackCost.
    DomAttackCost& cost = m_lastDeclarationCost;
    for (const TableRow row : section.childrenFrom("List")) {
        row.read("ID", id);
        readPrice(row, "Battle_Time", cost.Battle_Time);
        readPrice(row, "Battle_Time_NoDominion", cost.Battle_Time_NoDominion);
        readPrice(row, "Peace_Time", cost.Peace_Time);
        readPrice(row, "Peace_Time_NoDominion", cost.Peace_Time_NoDominion);
        // Id 1 is stored under key 0. A later row without an id replaces the entry of the row
        // before it.
        m_declarationCosts[id - 1] = cost;
    }
}

// Walks from the back, so the last band whose threshold is reached wins, which requires ascending
// thresholds in the file. With 0, 5 and 10, a count of 7 skips 10 and gets the price of 5.
NumberValue LeagueWarConfigManager::findCost(const std::vector<CostBand>& bands, int count)
{
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        if (band->threshold <= count) {
            return band->cost;
        }
    }
    return {};
}

bool LeagueWarConfigManager::getActiveRemainTime(uint32_t time, uint32_t& remaining) const
{
    const LeagueCycle::Phase phase = cycle.phaseAt(time);
    remaining = phase.remaining;
    return phase.active;
}

const LeagueWarConfigManager::DomAttackCost* LeagueWarConfigManager::getDomAttackCost(uint32_t key) const
{
    const DomAttackCost* cost = findRow(m_declarationCosts, key);
    return cost ? cost : &m_lastDeclarationCost;
}
