/*
 * Reads the city boosts into a list that keeps file order and repeated kinds. The lookup walks
 * that list from the back, so the last row of a kind wins, and hands out a pointer into the list,
 * which stays valid because only the load adds to it.
 */
#include "config/city/CCityPlusConfig.h"

#include "config/TableReader.h"

namespace {

std::vector<CityPlus::Item> readItems(TableRow row)
{
    const std::vector<int> itemIds = row.integers("ItemId");
    const std::vector<int> shopIds = row.integers("ShopId");
    std::vector<CityPlus::Item> items;
    // The two lists pair up by position. Items 11, 12, 13 with the single shop 5 give (11, 5),
    // (12, 0), (13, 0); more shops than items give an empty list.
    if (shopIds.size() <= itemIds.size()) {
        for (size_t i = 0; i < itemIds.size(); ++i) {
            items.push_back({itemIds[i], i < shopIds.size() ? shopIds[i] : 0});
        }
    }
    return items;
}

} // namespace

void CCityPlusConfig::init()
{
    const TableFile file("resource/xml/city_plus.xml");
    for (const TableRow row : file.rows()) {
        m_boosts.push_back({
            .PlusType = row.integer("PlusType"),
            .Cover = row.integer("Cover") > 0,
            .NameTid = row.text("NameTid"),
            .TextTid = row.text("TextTid"),
            .Icon = row.text("Icon"),
            .NoteTid = row.text("NoteTid"),
            .items = readItems(row),
        });
    }
}

const CityPlus* CCityPlusConfig::getCityPlusData(int kind) const
{
    for (auto boost = m_boosts.rbegin(); boost != m_boosts.rend(); ++boost) {
        if (boost->PlusType == kind) {
            return &*boost;
        }
    }
    return nullptr;
}
