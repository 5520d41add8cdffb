/*
 * Reads the revenge price, the buff limit, the boosts and the award points from one file.
 */
#include "config/expedition/CRevengeConfig.h"

#include "config/TableLists.h"

void CRevengeConfig::loadConfig()
{
    const TableFile file(REVENGE_PATH);
    const TableRow root = file.root();
    readLeadingPair(root, "revenge_cost", m_cost);
    root.read("max_buff", m_maxBuff);
    for (const TableRow row : root.child("buff").children()) {
        m_boosts[row.get<unsigned>("times")] = {row.integer("times"), row.integer("cost")};
    }
    for (const TableRow row : root.child("reward").children()) {
        // Appended in file order, so positions in the list follow the rows.
        m_awardPoints.push_back(row.integer("revenge_point"));
    }
}
