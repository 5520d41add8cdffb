/*
 * Fills one map of rewards by lord level and one by city level while the table is constructed. A
 * repeated level replaces the earlier list.
 */
#include "config/quest/CUpRewardConfig.h"

#include "config/TableReader.h"

void CUpRewardConfig::init()
{
    const TableFile file("resource/xml/up_reward.xml");
    for (const TableRow row : file.root().child("LordUp").children()) {
        m_lordRewards[row.integer("LordLv")] = row.pairs("Reward");
    }
    const TableRow city = file.root().child("CityUp");
    city.read("icon", m_cityIcon);
    for (const TableRow row : city.children()) {
        m_cityRewards[row.integer("CityLv")] = row.pairs("Reward");
    }
}
