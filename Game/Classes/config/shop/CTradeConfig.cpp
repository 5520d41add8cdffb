/*
 * Reads two lists from the market file: limits and tax by level, and unit weights by resource
 * type.
 */
#include "config/shop/CTradeConfig.h"

#include "config/TableReader.h"

void CTradeConfig::loadConfig()
{
    const TableFile file("resource/xml/market.xml");
    const TableRow levels = file.root().child("Level");
    if (!levels) {
        // Without the level section the weights are not read either.
        return;
    }
    for (const TableRow row : levels.childrenFrom("List")) {
        const int level = row.integer("lv");
        // A repeated level updates the same entry.
        Trade_Config_Info& info = m_levels[level];
        info.lv = level;
        row.read("weight", info.weight);
        row.read("cess", info.cess);
    }
    for (const TableRow row : file.root().child("Weight").childrenFrom("List")) {
        m_weights[row.integer("type")] = row.integer("weight");
    }
}
