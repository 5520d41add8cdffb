#pragma once

#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

/// How one object of the city, the world map or a battle is drawn.
struct SceneModelInfo {
    struct Item {
        /// The type of a model given as the row's only one.
        static constexpr int kMainModel = -1;

        int type = 0;
        std::string file;
        float offset_x = 0;
        float offset_y = 0;
    };

    /// The model of that type, else the first one; null for an object without any.
    const Item* getModelByType(int type) const;

    std::vector<Item> models;
    int Effect = 0;
    float Scale = 1;
    float ProjSpeed = 1;
    std::string ImageFile;
};

struct HeroModelInfo : SceneModelInfo {
    std::string DataFile;
    std::string AtlasFile;
    bool HasModel = false;
    std::string IconSmall;
    std::string IconBody;
    std::string Iconhalf;
    std::string EffectIcon;
};

struct SoldierModelInfo : SceneModelInfo {
    bool HasModel = false;
    std::string IconSmall;
    std::string IconBody;
    std::string march_icon;
    std::string EffectIcon;
};

struct DominionModelInfo : SceneModelInfo {
    int Grid = 4;
};

/// Model files, offsets, scales and icons by object id. Every look-up gives null for an unknown id.
class CModelConfig : public Table<CModelConfig> {
public:
    CModelConfig() { loadConfig(); }

    const HeroModelInfo* getHeroInfo(int id) const { return findRow(m_heroes, id); }
    const SoldierModelInfo* getSoldierInfo(int id) const { return findRow(m_soldiers, id); }
    const SceneModelInfo* getMonsterInfo(int id) const { return getInfo(m_monsters, id); }
    const SceneModelInfo* getResourceInfo(int id) const { return getInfo(m_resources, id); }
    const SceneModelInfo* getCastleInfo(int level) const { return getInfo(m_castles, level); }
    const DominionModelInfo* getDominionInfo(int id) const { return findRow(m_dominions, id); }
    const SceneModelInfo* getNPCInfo(int id) const { return getInfo(m_npcs, id); }

private:
    using SceneModels = std::map<int, SceneModelInfo>;

    static const SceneModelInfo* getInfo(const SceneModels& models, int id) { return findRow(models, id); }
    void loadConfig();

    std::map<int, HeroModelInfo> m_heroes;
    std::map<int, SoldierModelInfo> m_soldiers;
    SceneModels m_monsters;
    SceneModels m_resources;
    SceneModels m_castles;
    std::map<int, DominionModelInfo> m_dominions;
    SceneModels m_npcs;
};
