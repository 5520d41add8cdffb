/*
 * Stores search costs under the count at which each begins, and picks the last one already
 * reached.
 */
#include "config/expedition/CAnabasisResetConfig.h"

#include "config/TableLists.h"

void CAnabasisResetConfig::loadConfig()
{
    const TableFile file(ANABASIS_CONFIG_PATH);
    int threshold = 0;
    for (const TableRow row : file.rows()) {
        row.read("ID", threshold);
        readLeadingPair(row, "Resource", m_costsByThreshold[threshold]);
    }
}

const NumberValue* CAnabasisResetConfig::getSearchCost(int count) const
{
    // With thresholds 1, 5 and 10, a count of 7 finds 10 and steps back to 5.
    const auto above = m_costsByThreshold.upper_bound(count);
    return above == m_costsByThreshold.begin() ? nullptr : &std::prev(above)->second;
}
