#pragma once

#include "config/Table.h"

#include <string>
#include <unordered_map>
#include <vector>

struct Stu_Banner_Info_Cfg {
    int Id = 0;
    std::string Icon;
    std::string TidName;
    int CostBanner = 0;
};

/// The banners that a player can pick, and the price of renaming the country.
class BannerInfoConfig : public Table<BannerInfoConfig> {
public:
    BannerInfoConfig() { loadConfig(); }

    const Stu_Banner_Info_Cfg* getBannerInfoCfg(int id) const { return findRow(m_bannersById, id); }
    /// One entry per row of the file.
    const std::vector<Stu_Banner_Info_Cfg>& getBannerInfo() const { return m_banners; }
    int getChangeCountryNameCost() const { return m_renameCost; }

private:
    void loadConfig();

    std::unordered_map<int, Stu_Banner_Info_Cfg> m_bannersById;
    std::vector<Stu_Banner_Info_Cfg> m_banners;
    int m_renameCost = 0;
};
