/*
 * Reads the points sold by shop entries and the VIP levels from one file, each into its own map.
 */
#include "config/shop/CVipCfg.h"

#include "base/NumberValue.h"
#include "config/TableReader.h"

bool CVipCfg::loadConfig()
{
    const TableFile file("resource/xml/vip_lv.xml");
    for (const auto& [entry, points] : file.root().child("vip_point").child("PointList").pairs("Item")) {
        m_pointsByShopEntry[entry] = points;
    }
    for (const TableRow row : file.root().child("vip_lv").childrenFrom("List")) {
        const int level = row.integer("Lv");
        Vip_Cfg_Info& info = m_levels[level];
        info.Lv = level;
        row.read("VipPoint", info.VipPoint);
        row.read("GetPoint", info.GetPoint);
        row.read("status", info.status);
        // The same attribute is read a second time, here as a list of numbers.
        row.read("status", info.effectIds);
        row.read("Txt", info.Txt);
        row.read("Effect", info.Effect);
    }
    // Levels decide success; point entries alone do not count.
    return !m_levels.empty();
}
