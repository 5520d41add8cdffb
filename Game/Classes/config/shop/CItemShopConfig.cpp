/*
 * Reads the shipped shop list and its version number, keeping the entries in file order, with
 * repeated ids left in.
 */
#include "config/shop/CItemShopConfig.h"

#include "config/TableLists.h"

void CItemShopConfig::loadConfig()
{
    const TableFile file(XML_FILE_ITEM_SHOP_CFG);
    file.root().read("version", m_version);
    for (const TableRow row : file.root().childrenFrom("List")) {
        // Filled in place, so attributes left out keep the struct's defaults.
        ItemShopInfo& entry = m_entries.emplace_back();
        row.read("ID", entry.ID);
        row.read("Type", entry.Type);
        row.read("Castle", entry.Castle);
        entry.hot = row.integer("hot") > 0;
        readLeadingPair(row, "Price", entry.Price);
        readLeadingPair(row, "Value", entry.Value);
    }
}
