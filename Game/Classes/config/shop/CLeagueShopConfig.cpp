/*
 * Fills the league shop's goods, keyed by id, so that a later row with the same id replaces the
 * earlier one whole.
 */
#include "config/shop/CLeagueShopConfig.h"

#include "config/TableReader.h"

void CLeagueShopConfig::init()
{
    const TableFile file("resource/xml/league_shop.xml");
    for (const TableRow row : file.root().childrenFrom("List")) {
        LeagueShop entry;
        row.read("ID", entry.ID);
        row.read("Item", entry.Item);
        row.read("Price", entry.Price);
        row.read("Science", entry.Science);
        m_entries[entry.ID] = entry;
    }
}
