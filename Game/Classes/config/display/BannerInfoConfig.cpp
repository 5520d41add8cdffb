/*
 * Loads the banners twice, into a map for lookups by id and into a list that keeps file order,
 * along with the renaming price from the root element.
 */
#include "config/display/BannerInfoConfig.h"

#include "config/TableReader.h"

namespace {
constexpr const char* banner_Info_xml = "resource/xml/banner_info.xml";
}

void BannerInfoConfig::loadConfig()
{
    const TableFile file(banner_Info_xml);
    file.root().read("CostName", m_renameCost);
    for (const TableRow row : file.rows()) {
        const int id = row.integer("Id");
        Stu_Banner_Info_Cfg& banner = m_bannersById[id];
        banner.Id = id;
        row.read("Icon", banner.Icon);
        row.read("TidName", banner.TidName);
        row.read("CostBanner", banner.CostBanner);
        // The copy has to come last, once the fields are filled. A repeated id overwrites its map
        // entry but adds another list element.
        m_banners.push_back(banner);
    }
}
