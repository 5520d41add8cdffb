#pragma once

#include "config/enums/BuildingType.h"
#include "data/Manager.h"

/// How far the city's ground has been opened. Areas open in order.
class COpenAreaManager : public Manager<COpenAreaManager>, public IGameReloaded {
public:
    bool isAreaOpened(int area) const { return area <= m_highestArea; }
    /// -1 until the server has told.
    int getHighestArea() const { return m_highestArea; }
    /// How many buildings of a type may stand now.
    int getBuildMaxNum(BuildingType type) const;

    void sendOpenAreaOpen(int area);
    void sendGoldOpenArea(int area);

    void OnGameReloaded() override { m_highestArea = kUnknown; }

private:
    static constexpr int kUnknown = -1;

    void init() override;
    void setAreaOpened(int highestArea);
    void onSynAreaOpend(int area);

    int m_highestArea = kUnknown;
};
