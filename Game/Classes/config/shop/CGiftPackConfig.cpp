/*
 * Loads the display rows of the gift packs, keyed by category, and answers a lookup for an
 * unlisted category with the row of category 99.
 */
#include "config/shop/CGiftPackConfig.h"

#include "config/TableReader.h"

namespace {

constexpr unsigned kGeneralCategory = 99;

} // namespace

void CGiftPackConfig::init()
{
    const TableFile file("resource/xml/package_show.xml");
    for (const TableRow row : file.rows()) {
        // A new object for each row, so an attribute left out gets its default and not the
        // previous row's value.
        GiftPackConfigInfo pack;
        // The attribute's presence alone counts, whatever its value.
        pack.Month = row.has("Month");
        row.read("Type", pack.Type);
        row.read("EffectID", pack.EffectID);
        row.read("Gold", pack.Gold);
        row.read("Time", pack.Time);
        row.read("Interface", pack.Interface);
        row.read("Img", pack.Img);
        row.read("Icon", pack.Icon);
        row.read("Tid", pack.Tid);
        row.read("CellTid", pack.CellTid);
        row.read("BuyDetailTid", pack.BuyDetailTid);
        row.read("BuySuccessTid", pack.BuySuccessTid);
        // A later row of the same type replaces the earlier one.
        m_categories[static_cast<unsigned>(pack.Type)] = pack;
    }
}

const GiftPackConfigInfo* CGiftPackConfig::getInfo(unsigned id) const
{
    const GiftPackConfigInfo* pack = findRow(m_categories, id);
    return pack ? pack : findRow(m_categories, kGeneralCategory);
}
