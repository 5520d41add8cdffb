/*
 * Keeps the refresh costs as one list, indexed by the number of refreshes already made.
 */
#include "config/shop/CSpecialStoreConfig.h"

#include "config/TableReader.h"

#include <algorithm>

void CSpecialStoreConfig::loadConifg()
{
    const TableFile file("resource/xml/special_store.xml");
    file.root().child("RefreshCost").read("value", m_refreshCosts);
}

int CSpecialStoreConfig::getRefreshCost(int refreshesMade) const
{
    if (refreshesMade < 0 || m_refreshCosts.empty()) {
        return 0;
    }
    // With costs 10, 20 and 50, no refreshes made gives 10 and four made gives 50.
    return m_refreshCosts[std::min(static_cast<size_t>(refreshesMade), m_refreshCosts.size() - 1)];
}
