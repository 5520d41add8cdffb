#pragma once

#include <cstdint>
#include <map>

/// The gift packs on offer.
class CGiftPackManager {
public:
    static CGiftPackManager* singleton();

    /// The ids of the categories on offer, by their sort key.
    const std::multimap<uint32_t, uint32_t>& getAllInfo();
    /// The town hall has reached a level.
    void onUpdateLvl(int level);
};
