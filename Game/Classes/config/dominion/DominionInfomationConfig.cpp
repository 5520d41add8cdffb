/*
 * Loads three lists from one XML file: news icons, share channels and level icons. The first two
 * go into maps, where a repeated id updates its entry, while the level icons stay a list in file
 * order.
 */
#include "config/dominion/DominionInfomationConfig.h"

#include "config/TableReader.h"

void DominionInfomationConfig::loadConfig()
{
    const TableFile file(Str_Xml_File_DominionInfomationIcon);
    const TableRow root = file.root();
    for (const TableRow row : root.child("dominion_infomation_icon").childrenFrom("List")) {
        Stu_DominionInfomationConfig& news = m_news[row.get<unsigned>("Type")];
        row.read("Type", news.Type);
        row.read("Icon", news.Icon);
    }
    for (const TableRow row : root.child("dominion_infomation_id_share").childrenFrom("List")) {
        Stu_DominionInfoMationShareConfig& share = m_shares[row.integer("Id")];
        row.read("Id", share.Id);
        row.read("Tid", share.Tid);
    }
    for (const TableRow row : root.child("dominion_lv_icon").childrenFrom("List")) {
        // A row that lacks either value is left out.
        if (LvIcon icon; row.read("Lv", icon.Lv) && row.read("Icon", icon.Icon)) {
            m_levelIcons.push_back(icon);
        }
    }
}

const char* DominionInfomationConfig::getIconFile(unsigned type) const
{
    // A known type without an icon gives an empty string, not null. The pointer belongs to the
    // table's string, so callers mustn't free it.
    const Stu_DominionInfomationConfig* news = findRow(m_news, type);
    return news ? news->Icon.c_str() : nullptr;
}

const char* DominionInfomationConfig::getLvIcon(int level) const
{
    // The first entry wins if a level is repeated.
    for (const LvIcon& icon : m_levelIcons) {
        if (icon.Lv == level) {
            return icon.Icon.c_str();
        }
    }
    return nullptr;
}
