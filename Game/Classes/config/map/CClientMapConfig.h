#pragma once

#include "Engine/core/Color.h"
#include "config/Table.h"
#include "config/enums/MapEnums.h"
#include "config/enums/MarchType.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class TableRow;

struct ClientMapOperateInfo {
    std::string tid;
    std::string icon_path;
};

struct ClientMapCastleInfo {
    int lv = 0;
    /// A castle of the model table.
    int model = 0;
};

struct ClientMapColorInfo {
    int type = 0;
    engine::Color colour;
};

/// How the world map looks: zoom, clouds, menu entries, march lines and their icons.
class CClientMapConfig : public Table<CClientMapConfig> {
public:
    CClientMapConfig() { init(); }

    const ClientMapOperateInfo* getOperateInfo(eMapOperation operation) const;
    const ClientMapCastleInfo* getCastleInfo(int level) const { return findRow(m_castles, level); }
    const ClientMapColorInfo* getMarchLineColorInfo(eMapMarchType type) const;
    const ClientMapColorInfo* getMarchStatInfo(int state) const { return findRow(m_stateColors, state); }
    /// The model of a march that shows no army: scouts, gatherers and traders. 0 for the others.
    int getMarchModelID(EMarchType type) const;
    std::string getMarchLine(eMapMarchLine kind) const { return findValue(m_fightLines, kind); }
    /// Null when there is none.
    const char* getMarchIcon(EMarchType type) const;
    const char* getMarchOperationIcon(eMapMarchOperation operation) const;

    /// In the order of the file, and already chosen for a pad or a phone.
    std::array<float, 4> zoom{1.4F, 1.2F, 0.8F, 0.6F};
    /// The starting zoom, and the factor of one zoom step.
    std::array<float, 2> init_zoom{0.45F, 1.2F};
    struct {
        float Zoom = 16;
        float LoopDuration = 60;
        std::string FilePath = "ui/image/tw_mainplist_1.plist>tw_main_110.png";
        bool EnableLightEff = true;
    } CloudEffect;
    /// How long a player is protected after moving to another server.
    int ProtectionDay = 90;
    std::vector<std::string> attackMusic;

private:
    void init();
    void readMarches(TableRow root);

    std::map<eMapOperation, ClientMapOperateInfo> m_operations;
    std::map<int, ClientMapCastleInfo> m_castles;
    std::map<int, ClientMapColorInfo> m_lineColors;
    std::map<int, ClientMapColorInfo> m_stateColors;
    std::map<int, int> m_marchModels;
    std::map<eMapMarchLine, std::string> m_fightLines;
    std::map<EMarchType, std::string> m_marchIcons;
    std::map<eMapMarchOperation, std::string> m_operationIcons;
};
