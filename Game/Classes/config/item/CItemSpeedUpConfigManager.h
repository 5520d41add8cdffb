#pragma once

#include "config/Table.h"
#include "config/enums/ItemSpeedUpType.h"

#include <map>
#include <string>
#include <vector>

struct itemSpeedUpData {
    itemSpeedUpType SpeedType = itemSpeedUpType::None;
    std::vector<int> ItemId;
    std::string TitleTid;
    /// Asks whether to use items that save more time than is left.
    std::string TextTid;
};

/// Which items shorten each kind of timed job.
class CItemSpeedUpConfigManager : public Table<CItemSpeedUpConfigManager> {
public:
    CItemSpeedUpConfigManager() { init(); }

    const itemSpeedUpData* getInfo(itemSpeedUpType type) const { return findRow(m_jobs, type); }
    /// Whether the item is one of those that shorten the job, as the speed-up dialog offers them.
    bool speedsUp(itemSpeedUpType type, int itemId) const;

private:
    void init();

    std::map<itemSpeedUpType, itemSpeedUpData> m_jobs;
};
