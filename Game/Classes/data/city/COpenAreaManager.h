#pragma once

#include "base/CallbackList.h"
#include "config/enums/BuildingType.h"
#include "data/Manager.h"

#include <functional>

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
    /// Called with the area that the server has just opened, before the city redraws its open areas.
    void bindAreaOpened(const CallbackOwner* owner, std::function<void(int)> callback)
    {
        m_areaOpened.bind(owner, std::move(callback));
    }

private:
    static constexpr int kUnknown = -1;

    void init() override;
    void setAreaOpened(int highestArea);
    void onSynAreaOpend(int area);

    int m_highestArea = kUnknown;
    CallbackList<int> m_areaOpened;
};
