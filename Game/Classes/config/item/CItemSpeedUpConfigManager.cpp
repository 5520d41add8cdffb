/*
 * Loads the speed-up rows once, at construction, and tells by a linear search whether an item is
 * listed for a kind of job.
 */
#include "config/item/CItemSpeedUpConfigManager.h"

#include "config/TableReader.h"

#include <algorithm>

void CItemSpeedUpConfigManager::init()
{
    const TableFile file("resource/xml/item_speedup.xml");
    for (const TableRow row : file.rows()) {
        itemSpeedUpData job;
        row.read("SpeedType", job.SpeedType);
        row.read("ItemId", job.ItemId);
        row.read("TitleTid", job.TitleTid);
        row.read("TextTid", job.TextTid);
        // An entry that exists is left alone, so the first row of a SpeedType wins over later
        // ones.
        m_jobs.try_emplace(job.SpeedType, job);
    }
}

bool CItemSpeedUpConfigManager::speedsUp(itemSpeedUpType type, int itemId) const
{
    const itemSpeedUpData* job = getInfo(type);
    return job && std::ranges::find(job->ItemId, itemId) != job->ItemId.end();
}
