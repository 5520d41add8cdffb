#pragma once

#include "config/Table.h"

#include <vector>

/// What it costs to refresh the token store's goods.
class CSpecialStoreConfig : public Table<CSpecialStoreConfig> {
public:
    CSpecialStoreConfig() { loadConifg(); }

    /// The cost after `refreshesMade` refreshes; beyond the list it stays at the last one.
    int getRefreshCost(int refreshesMade) const;

private:
    void loadConifg();

    std::vector<int> m_refreshCosts;
};
