#pragma once

#include "map/menu/MenuInfo_CoordOnly.h"

#include <cstdint>

/// The panel of a dominion's menu; its share names the dominion.
class MenuInfo_Dominion : public MenuInfo_CoordOnly {
public:
    static MenuInfo_Dominion* create();

    void setDominion(const std::string& name, uint32_t dominionId);
    /// Empty when the dominion table has no row for it.
    std::string shareText() const override;

protected:
    void onShare() override;

private:
    std::string m_dominionName;
    uint32_t m_dominionId = 0;
};
