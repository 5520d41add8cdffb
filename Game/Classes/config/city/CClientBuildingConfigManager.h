#pragma once

#include "config/Table.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/enums/BuildingType.h"
#include "config/enums/ModelType.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// How one level of a building looks and what its menu offers.
struct ClientBuildingInfo {
    BuildingType build_Type = BuildingType::None;
    int level = 0;
    /// The layout that stands in the city.
    std::string csb_path;
    /// The layout of a resource building with enough in stock to collect.
    std::string resource_full;
    std::string build_image;
    std::string tip_icon;
    /// The effect of the collect bubble.
    int tip_effect = 0;
    std::string small_icon;
    std::string name_tid;
    /// The layout of the construction fences.
    std::string building_csb;
    std::string descrip_tid;
    std::string detail_tid;
    std::string build_text_1;
    std::string queue_icon;
    std::string up_tid;
    float scale = 0;
    int offset_x = 0;
    int offset_y = 0;
    int pitch_effect_id = 0;
    std::string res_cue_icon;
    std::string res_cue_text;
    std::string res_cue_text_2;
    // The menu while idle, being built, upgraded and removed.
    std::vector<BuildingOpearteType> operate;
    std::vector<BuildingOpearteType> build_operate;
    std::vector<BuildingOpearteType> upgrade_operate;
    std::vector<BuildingOpearteType> remove_operate;
};

/// The column titles of the building detail dialog.
enum class E_DETAIL_TITLE : int32_t { First = 0, Second = 1, Third = 2, Fourth = 3, None = 4 };

/// The looks, sounds and menus of the city's buildings.
class CClientBuildingConfigManager : public Table<CClientBuildingConfigManager> {
public:
    CClientBuildingConfigManager() { init(); }

    const ClientBuildingInfo* getInfo(BuildingType type, int level) const { return rowAtLevel(m_levels, type, level); }
    /// Null for `None`. The text belongs to the text table.
    const char* getDetailText(E_DETAIL_TITLE title) const;
    ModelType getModelType(BuildingType type) const { return findValue(m_modelTypes, type); }
    int getSoundId(BuildingType type) const { return findValue(m_sounds, type); }

private:
    void init();
    void initTypeMap();

    std::map<BuildingType, std::vector<ClientBuildingInfo>> m_levels;
    std::map<BuildingType, int> m_sounds;
    std::array<std::string, 4> m_detailTitleIds;
    std::map<BuildingType, ModelType> m_modelTypes;
};
