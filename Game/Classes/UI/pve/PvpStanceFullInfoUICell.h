#pragma once

#include "Engine/widgets/Widget.h"
#include "UI/pve/StancePlayerInfo.h"

#include <vector>

/// A row of the rally formation's full view: one or two players side by side.
class PvpStanceFullInfoUICell : public engine::Widget {
public:
    /// As wide as two players.
    static PvpStanceFullInfoUICell* createCell();
    /// Shows the first one or two.
    void setPlayerInfo(const std::vector<StancePlayerInfo>& players);

private:
    engine::Size m_nodeSize;
};
