#pragma once

#include "config/enums/BuildingOpearteType.h"
#include "data/Manager.h"

#include <functional>
#include <map>

class CMainCityBuilding;

/// Turns an entry of a building's ring menu into its effect: a dialog, a confirmation or a request.
class COpeatorBuilding : public Manager<COpeatorBuilding> {
public:
    /// Does nothing for an empty slot, or for an operation that has no effect.
    void command(BuildingOpearteType operation, int slot) const;

private:
    using Handler = std::function<void(const CMainCityBuilding&)>;

    void init() override;
    void addDetailDialogs();
    void addFeatureDialogs();
    void addRequests();
    void addSpeedUps();

    std::map<BuildingOpearteType, Handler> m_handlers;
};
