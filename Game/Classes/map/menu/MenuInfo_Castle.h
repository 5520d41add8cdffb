#pragma once

#include "map/menu/MenuInfo_CoordOnly.h"

/// The panel of a castle's menu; its share names the castle.
class MenuInfo_Castle : public MenuInfo_CoordOnly {
public:
    static MenuInfo_Castle* create();

    /// Keeps the castle's name for the share; what the panel shows stays as it is.
    void setName(std::string_view name) override;
    const std::string& getCastleName() const { return m_castleName; }
    std::string shareText() const override;

protected:
    void onShare() override;

private:
    std::string m_castleName;
};
